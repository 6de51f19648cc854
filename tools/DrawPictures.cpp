// Draws Stavello's pictures: the two staffs, the 38 notes and two staff stretches as JPEG files,
// and the toolbar glyph and program icons as PNG files. Clefs, the common-time sign, note heads
// and flags come from the Emmentaler engraving font; staff lines, ledger lines and stems are
// drawn on whole pixels so they stay crisp.
//
//   DrawPictures <font.otf> <repository root>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Colour {
  float red = 0, green = 0, blue = 0;
};

constexpr Colour Black{0, 0, 0};
constexpr Colour White{1, 1, 1};
constexpr Colour Crimson{220 / 255.f, 20 / 255.f, 60 / 255.f};
constexpr Colour DiscBlue{30 / 255.f, 80 / 255.f, 160 / 255.f};

// A picture under construction, with straight (not premultiplied) alpha.
class Canvas {
 public:
  Canvas(int width, int height, Colour background, float alpha)
      : FWidth(width), FHeight(height), FPixels(std::size_t(width) * height * 4) {
    for (std::size_t at = 0; at < FPixels.size(); at += 4) {
      FPixels[at] = background.red;
      FPixels[at + 1] = background.green;
      FPixels[at + 2] = background.blue;
      FPixels[at + 3] = alpha;
    }
  }

  int width() const { return FWidth; }
  int height() const { return FHeight; }

  // Lays colour over the pixel with the given coverage, 0 to 1.
  void paint(int x, int y, float coverage, Colour colour) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight || coverage <= 0) {
      return;
    }
    coverage = std::min(coverage, 1.f);
    float* p = &FPixels[(std::size_t(y) * FWidth + x) * 4];
    const float alpha = coverage + p[3] * (1 - coverage);
    const auto blend = [&](float under, float over) {
      return (over * coverage + under * p[3] * (1 - coverage)) / alpha;
    };
    p[0] = blend(p[0], colour.red);
    p[1] = blend(p[1], colour.green);
    p[2] = blend(p[2], colour.blue);
    p[3] = alpha;
  }

  // Fills the pixels of columns left..right and rows top..bottom, all inclusive.
  void fill(int left, int top, int right, int bottom, Colour colour) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        paint(x, y, 1, colour);
      }
    }
  }

  // A disc with smooth edges, sampled 4 x 4 times a pixel.
  void disc(double centreX, double centreY, double radius, Colour colour) {
    for (int y = 0; y < FHeight; ++y) {
      for (int x = 0; x < FWidth; ++x) {
        int inside = 0;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            const double dx = x + (sx + 0.5) / 4 - centreX;
            const double dy = y + (sy + 0.5) / 4 - centreY;
            inside += dx * dx + dy * dy <= radius * radius;
          }
        }
        paint(x, y, inside / 16.f, colour);
      }
    }
  }

  Canvas croppedToHeight(int height) const {
    Canvas cropped = *this;
    cropped.FHeight = height;
    cropped.FPixels.resize(std::size_t(FWidth) * height * 4);
    return cropped;
  }

  std::vector<unsigned char> bytes(int channels) const {
    std::vector<unsigned char> out;
    out.reserve(std::size_t(FWidth) * FHeight * channels);
    for (std::size_t at = 0; at < FPixels.size(); at += 4) {
      for (int c = 0; c < channels; ++c) {
        out.push_back(static_cast<unsigned char>(std::lround(FPixels[at + c] * 255)));
      }
    }
    return out;
  }

 private:
  int FWidth;
  int FHeight;
  std::vector<float> FPixels;
};

// The engraving font, open for as long as this lives.
class EngravingFont {
 public:
  explicit EngravingFont(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
      throw std::runtime_error("cannot start FreeType");
    }
    FLibrary.reset(library);  // released however the face fares
    FT_Face face = nullptr;
    if (FT_New_Face(FLibrary.get(), path.c_str(), 0, &face) != 0) {
      throw std::runtime_error("cannot open the font " + path);
    }
    FFace.reset(face);
  }

  // Draws a glyph, found by its name, with its origin at (x, y): continuous picture
  // coordinates, y growing downwards, whole numbers on pixel corners.
  void draw(Canvas& canvas, const char* name, double pixelSize, double x, double y,
            Colour colour) const {
    const double baseX = std::floor(x);
    const double baseY = std::floor(y);
    FT_Vector shift{std::lround((x - baseX) * 64), -std::lround((y - baseY) * 64)};
    const FT_GlyphSlot slot = load(name, pixelSize, &shift, FT_LOAD_NO_HINTING | FT_LOAD_RENDER);
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned column = 0; column < bitmap.width; ++column) {
        const float coverage = bitmap.buffer[row * bitmap.pitch + column] / 255.f;
        canvas.paint(int(baseX) + slot->bitmap_left + int(column),
                     int(baseY) - slot->bitmap_top + int(row), coverage, colour);
      }
    }
  }

 private:
  struct LibraryRelease {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  };
  struct FaceRelease {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
  };

  FT_GlyphSlot load(const char* name, double pixelSize, FT_Vector* shift, FT_Int32 flags) const {
    const FT_UInt index = FT_Get_Name_Index(FFace.get(), const_cast<FT_String*>(name));
    if (index == 0) {
      throw std::runtime_error(std::string("the font has no glyph ") + name);
    }
    FT_Set_Char_Size(FFace.get(), 0, std::lround(pixelSize * 64), 72, 72);
    FT_Set_Transform(FFace.get(), nullptr, shift);
    if (FT_Load_Glyph(FFace.get(), index, flags) != 0) {
      throw std::runtime_error(std::string("cannot render ") + name);
    }
    return FFace->glyph;
  }

  // The face goes before the library it came from.
  std::unique_ptr<FT_LibraryRec_, LibraryRelease> FLibrary;
  std::unique_ptr<FT_FaceRec_, FaceRelease> FFace;
};

// libjpeg's default error handler ends the process. This one jumps back to compressInto with
// the library's message, for writeJpeg to throw once the compressor is destroyed.
struct CompressErrors {
  jpeg_error_mgr library;  // first, so the library's pointer to it is a pointer to us
  std::jmp_buf recovery;
  char message[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void leaveCompressor(j_common_ptr info) {
  auto* errors = reinterpret_cast<CompressErrors*>(info->err);
  errors->library.format_message(info, errors->message);
  std::longjmp(errors->recovery, 1);
}

// Every library call sits behind the setjmp here, and nothing in this frame needs destroying,
// so the jump back over it is safe. Returns whether the file was written.
bool compressInto(jpeg_compress_struct& info, CompressErrors& errors, FILE* file, int width,
                  int height, std::vector<unsigned char>& rgb) {
  if (setjmp(errors.recovery) != 0) {
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 92, TRUE);
  info.optimize_coding = TRUE;
  for (int c = 0; c < 3; ++c) {  // 4:4:4, so thin black lines keep clean edges
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = &rgb[std::size_t(info.next_scanline) * width * 3];
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

void writeJpeg(const Canvas& canvas, const std::filesystem::path& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    throw std::runtime_error("cannot write " + path.string());
  }
  std::vector<unsigned char> rgb = canvas.bytes(3);
  CompressErrors errors;
  jpeg_compress_struct info{};
  info.err = jpeg_std_error(&errors.library);
  errors.library.error_exit = leaveCompressor;
  const bool written =
      compressInto(info, errors, file.get(), canvas.width(), canvas.height(), rgb);
  jpeg_destroy_compress(&info);  // safe on a compressor that was never created
  if (!written) {
    throw std::runtime_error("cannot write " + path.string() + ": " + errors.message);
  }
}

void writePng(const Canvas& canvas, const std::filesystem::path& path) {
  std::vector<unsigned char> rgba = canvas.bytes(4);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = canvas.width();
  image.height = canvas.height();
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
  }
}

// ---- The staff -------------------------------------------------------------------------------

constexpr double StaffSpace = 9.0;
constexpr double FontPixelSize = 4 * StaffSpace;  // the font's em is four staff spaces
constexpr int PictureHeight = 100;
constexpr int NoteWidth = 29;
constexpr int StaffWidth = 73;
constexpr int StretchWidth = 13;
constexpr int MiddleLineRow = 50;

// One staff's rows, as pixel row indices from the top. Ledger lines are two pixels thick, and
// the row given is the upper of the two.
struct StaffRows {
  int lines[5];            // top to bottom
  int ledgersAbove[2];     // nearer the staff first
  int ledgersBelow[2];     // nearer the staff first
  const char* clef;        // the clef glyph
  int clefLineFromBottom;  // the line the clef marks: 2 for G (treble), 4 for F (bass)
  char bottomLineLetter;   // E for treble, G for bass
  int bottomLineOctave;
};

constexpr StaffRows Treble{{32, 41, 50, 59, 68}, {22, 13}, {76, 85}, "clefs.G", 2, 'e', 4};
constexpr StaffRows Bass{{33, 42, 50, 59, 68}, {23, 14}, {77, 86}, "clefs.F", 4, 'g', 2};

// Steps of the scale from the staff's bottom line to the note; positive is higher.
int stepsAboveBottomLine(const StaffRows& staff, char letter, int octave) {
  const auto diatonic = [](char l, int o) { return o * 7 + (l - 'c' + 7) % 7; };
  return diatonic(letter, octave) - diatonic(staff.bottomLineLetter, staff.bottomLineOctave);
}

// The vertical centre of a line or ledger line at an even step, in continuous coordinates.
double centreOfLineAtStep(const StaffRows& staff, int step) {
  if (step >= 0 && step <= 8) {
    return staff.lines[4 - step / 2] + 0.5;
  }
  if (step > 8) {
    return staff.ledgersAbove[(step - 10) / 2] + 1.0;
  }
  return staff.ledgersBelow[(-step - 2) / 2] + 1.0;
}

double centreOfStep(const StaffRows& staff, int step) {
  if (step % 2 == 0) {
    return centreOfLineAtStep(staff, step);
  }
  // A space: halfway between its two lines, or half a space beyond the outermost ledger line.
  if (step == 13 || step == -5) {
    const int outer = step > 0 ? 12 : -4;
    return centreOfLineAtStep(staff, outer) + (step > 0 ? -StaffSpace / 2 : StaffSpace / 2);
  }
  return (centreOfLineAtStep(staff, step - 1) + centreOfLineAtStep(staff, step + 1)) / 2;
}

void drawStaffLines(Canvas& canvas, const StaffRows& staff, int fromColumn, int toColumn) {
  for (const int row : staff.lines) {
    canvas.fill(fromColumn, row, toColumn, row, Black);
  }
}

Canvas staffPicture(const EngravingFont& font, const StaffRows& staff) {
  Canvas canvas(StaffWidth, PictureHeight, White, 1);
  constexpr int firstColumn = 5;
  drawStaffLines(canvas, staff, firstColumn, StaffWidth - 1);
  canvas.fill(firstColumn, staff.lines[0], firstColumn, staff.lines[4], Black);
  const double clefLine = staff.lines[5 - staff.clefLineFromBottom] + 0.5;
  font.draw(canvas, staff.clef, FontPixelSize, firstColumn + 3.5, clefLine, Black);
  font.draw(canvas, "timesig.C44", FontPixelSize, firstColumn + 33.5, MiddleLineRow + 0.5, Black);
  return canvas;
}

Canvas notePicture(const EngravingFont& font, const StaffRows& staff, char letter, int octave) {
  Canvas canvas(NoteWidth, PictureHeight, White, 1);
  drawStaffLines(canvas, staff, 0, NoteWidth - 1);

  const int step = stepsAboveBottomLine(staff, letter, octave);
  constexpr double headCentreX = 14.0;
  constexpr int ledgerLeft = 5;  // 18 pixels centred on the head
  for (int ledger = 10; ledger <= step; ledger += 2) {
    const int row = staff.ledgersAbove[(ledger - 10) / 2];
    canvas.fill(ledgerLeft, row, ledgerLeft + 17, row + 1, Black);
  }
  for (int ledger = -2; ledger >= step; ledger -= 2) {
    const int row = staff.ledgersBelow[(-ledger - 2) / 2];
    canvas.fill(ledgerLeft, row, ledgerLeft + 17, row + 1, Black);
  }

  // Stems of notes below the middle line rise on the right, the rest fall on the left. A stem
  // is three and a half spaces long, and reaches at least to the middle line.
  const double centreY = centreOfStep(staff, step);
  constexpr double headWidth = 11.73;
  constexpr double stemLength = 3.5 * StaffSpace;
  const double headLeft = headCentreX - headWidth / 2;
  const int centreRow = int(std::floor(centreY));
  if (step < 4) {
    const int right = int(std::lround(headLeft + headWidth)) - 1;
    const int top = std::min(int(std::lround(centreY - stemLength)), MiddleLineRow);
    canvas.fill(right - 1, top, right, centreRow - 1, Black);
  } else {
    const int left = int(std::lround(headLeft));
    const int bottom = std::max(int(std::lround(centreY + stemLength)) - 1, MiddleLineRow);
    canvas.fill(left, centreRow + 1, left + 1, bottom, Black);
  }
  font.draw(canvas, "noteheads.s2", FontPixelSize, headLeft, centreY, Black);
  return canvas;
}

Canvas barLinePicture() {
  Canvas canvas(StretchWidth, PictureHeight, White, 1);
  drawStaffLines(canvas, Treble, 0, StretchWidth - 1);
  canvas.fill(6, 31, 7, 68, Black);
  return canvas;
}

Canvas finishOpenPicture() {
  Canvas canvas(StretchWidth, PictureHeight, White, 1);
  drawStaffLines(canvas, Treble, 0, StretchWidth - 3);
  return canvas;
}

// ---- The glyph and the icons -----------------------------------------------------------------

// A crimson semiquaver, stem up, on a transparent ground.
Canvas toolbarGlyph(const EngravingFont& font) {
  constexpr int size = 64;
  constexpr double space = 12.0;
  Canvas canvas(size, size, White, 0);
  const double headWidth = 11.73 / 9.0 * space;
  const double headLeft = (size - headWidth - 0.6 * space) / 2;
  const double centreY = size - 0.75 * space;
  const double stemRight = headLeft + headWidth;
  const double stemTop = centreY - 4.25 * space;
  canvas.fill(int(std::lround(stemRight)) - 2, int(std::lround(stemTop)),
              int(std::lround(stemRight)) - 1, int(centreY), Crimson);
  font.draw(canvas, "noteheads.s2", 4 * space, headLeft, centreY, Crimson);
  font.draw(canvas, "flags.u4", 4 * space, std::lround(stemRight) - 2, stemTop, Crimson);
  return canvas;
}

// A white treble clef on a blue disc.
Canvas programIcon(const EngravingFont& font, int size) {
  Canvas canvas(size, size, White, 0);
  canvas.disc(size / 2.0, size / 2.0, size / 2.0 - size / 64.0, DiscBlue);
  // The clef spans 1.83 em; let it fill four fifths of the disc's height.
  const double pixelSize = size * 0.8 / 1.83;
  const double width = 23.1 / 36 * pixelSize;
  const double originY = size * 0.1 + 43.06 / 36 * pixelSize;
  font.draw(canvas, "clefs.G", pixelSize, (size - width) / 2, originY, White);
  return canvas;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <emmentaler.otf> <repository root>\n", argv[0]);
    return 2;
  }
  try {
    const EngravingFont font(argv[1]);
    const std::filesystem::path root(argv[2]);
    const std::filesystem::path jpegs = root / "pictures" / "images";
    const std::filesystem::path images = root / "ui" / "images";
    std::filesystem::create_directories(jpegs);
    std::filesystem::create_directories(images);

    writeJpeg(staffPicture(font, Treble), jpegs / "RHSTAFF.jpg");
    writeJpeg(staffPicture(font, Bass), jpegs / "LHSTAFF.jpg");
    writeJpeg(barLinePicture(), jpegs / "BARLINE.jpg");
    writeJpeg(finishOpenPicture(), jpegs / "FINISHOPEN.jpg");

    struct Range {
      const StaffRows& staff;
      const char* prefix;
      char letter;
      int octave;
    };
    // Nineteen consecutive natural notes on each staff: B1 to F4 and G3 to D6.
    for (const Range& range : {Range{Bass, "LH", 'b', 1}, Range{Treble, "RH", 'g', 3}}) {
      char letter = range.letter;
      int octave = range.octave;
      for (int n = 0; n < 19; ++n) {
        Canvas note = notePicture(font, range.staff, letter, octave);
        const std::string name =
            std::string(range.prefix) + char(letter - 'a' + 'A') + std::to_string(octave);
        if (name == "LHD4") {
          note = note.croppedToHeight(PictureHeight - 1);
        }
        writeJpeg(note, jpegs / (name + ".jpg"));
        letter = letter == 'g' ? 'a' : char(letter + 1);
        octave += letter == 'c';
      }
    }

    writePng(toolbarGlyph(font), images / "notes.png");
    writePng(programIcon(font, 32), images / "stavello-32.png");
    writePng(programIcon(font, 256), images / "stavello-256.png");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "DrawPictures: %s\n", error.what());
    return 1;
  }
  return 0;
}

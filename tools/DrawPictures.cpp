// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws Stavello's pictures: the two staffs, the 38 notes and two staff stretches as JPEG files,
// at the size the window lays them out in and at twice that size for screens with more device
// pixels, and the toolbar glyph and program icons as PNG files. Clefs, the common-time sign,
// note heads and flags come from the Emmentaler engraving font; staff lines, ledger lines and
// stems are drawn on whole pixels so they stay crisp.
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

  // How far the glyph advances at that size, in pixels, as draw lays it out: in 64ths of a
  // pixel, unhinted.
  double advance(const char* name, double pixelSize) const {
    return load(name, pixelSize, nullptr, FT_LOAD_NO_HINTING)->metrics.horiAdvance / 64.0;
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

// ---- Scale ------------------------------------------------------------------------------------

// The window lays the pictures out in logical pixels, and a screen may put more than one device
// pixel in each. Every picture is drawn once for each set, from the same description.
struct PictureSet {
  int factor;          // device pixels to a logical pixel, across and down
  const char* folder;  // under pictures/
};

constexpr PictureSet PictureSets[] = {{1, "images"}, {2, "images-2x"}};

// Turns logical positions into device pixels. The engraving is worked out unrounded, and what is
// drawn on whole pixels (staff lines, ledger lines, stems, the bar line) is rounded only as it
// becomes pixels: to whole logical pixels, then scaled. So a 2x picture has every row, length
// and thickness of the 1x one exactly doubled, even where the engraving falls on half a logical
// pixel. Glyphs are placed at their exact scaled position and rendered at the scaled size, so
// they gain the finer detail.
class Grid {
 public:
  explicit Grid(int factor) : FFactor(factor) {}

  // The device pixel edge of the logical pixel edge nearest to the position.
  int edge(double logical) const { return FFactor * static_cast<int>(std::lround(logical)); }

  // A glyph's position or size, not rounded.
  double exact(double logical) const { return logical * FFactor; }

 private:
  int FFactor;
};

// ---- The engraving ---------------------------------------------------------------------------

// The pictures' frame, in logical pixels. The window puts a note beside its staff at these
// sizes, so the note continues the staff's lines.
constexpr int PictureHeight = 100;
constexpr int StaffWidth = 73;
constexpr int NoteWidth = 29;
constexpr int StretchWidth = 13;
constexpr double MiddleLineCentre = 50.5;  // every staff's middle line fills row 50
constexpr double StaffStart = 5;           // where the staff picture's lines begin
constexpr double ClefX = StaffStart + 3.5;
constexpr double TimeSignatureX = StaffStart + 33.5;
constexpr double HeadCentreX = 14;  // a note's head and ledger lines are centred here
constexpr double BarLineCentreX = 7;
constexpr double OpenEndGap = 2;  // the open stretch's lines stop this short of its edge

// Within the frame, the engraving is measured in staff spaces of nine logical pixels.
constexpr double PixelsPerSpace = 9;
constexpr double logical(double spaces) {
  return spaces * PixelsPerSpace;
}

constexpr double LineThickness = 1 / PixelsPerSpace;  // one logical pixel
constexpr double LedgerThickness = 2 * LineThickness;
constexpr double StemThickness = 2 * LineThickness;
constexpr double BarLineThickness = 2 * LineThickness;
constexpr double LedgerLength = 2;  // centred on the head
constexpr double StemLength = 3.5;  // from the head's centre
constexpr double FontSize = 4;      // the font's em is four staff spaces

// One staff, in staff spaces down from the centre of its middle line, each line and ledger line
// given by its centre. A ledger line is twice as thick as a staff line, so on whole logical
// pixels it cannot share a staff line's centre: on the treble staff it leans half a line
// thickness up, on the bass staff half a line thickness down. The bass staff's two upper lines
// sit a line thickness low. Every note picture of a staff continues these rows.
struct Staff {
  double lines[5];         // top to bottom
  double ledgersAbove[2];  // nearer the staff first
  double ledgersBelow[2];  // nearer the staff first
  const char* clef;        // the clef glyph
  int clefLineFromBottom;  // the line the clef marks: 2 for G (treble), 4 for F (bass)
  char bottomLineLetter;   // E for treble, G for bass
  int bottomLineOctave;
};

constexpr double Lean = LineThickness / 2;
constexpr Staff Treble{.lines = {-2, -1, 0, 1, 2},
                       .ledgersAbove = {-3 - Lean, -4 - Lean},
                       .ledgersBelow = {3 - Lean, 4 - Lean},
                       .clef = "clefs.G",
                       .clefLineFromBottom = 2,
                       .bottomLineLetter = 'e',
                       .bottomLineOctave = 4};
constexpr Staff Bass{.lines = {-2 + LineThickness, -1 + LineThickness, 0, 1, 2},
                     .ledgersAbove = {-3 + Lean, -4 + Lean},
                     .ledgersBelow = {3 + Lean, 4 + Lean},
                     .clef = "clefs.F",
                     .clefLineFromBottom = 4,
                     .bottomLineLetter = 'g',
                     .bottomLineOctave = 2};

// Pictures cut shorter than PictureHeight, each with the reason.
struct ShortPicture {
  const char* name;
  int height;  // logical pixels
  const char* reason;
};

constexpr ShortPicture ShortPictures[] = {
    {"LHD4", PictureHeight - 1,
     "the drill's picture set has always had this note one row short, and the window and its "
     "tests take each picture's size as it is; the row it lacks is blank"},
};

int heightOf(const std::string& name) {
  for (const ShortPicture& picture : ShortPictures) {
    if (name == picture.name) {
      return picture.height;
    }
  }
  return PictureHeight;
}

// A line as drawn: whole logical rows from top up to bottom.
struct DrawnLine {
  int top = 0;
  int bottom = 0;

  double centre() const { return (top + bottom) / 2.0; }
};

DrawnLine drawnLine(double centre, double thickness) {
  const double middle = MiddleLineCentre + logical(centre);
  const double half = logical(thickness) / 2;
  return {int(std::lround(middle - half)), int(std::lround(middle + half))};
}

// A staff's lines on whole logical rows. They are rounded as soon as they are placed, because
// a note's head is placed against the lines as drawn.
struct StaffRows {
  DrawnLine lines[5];
  DrawnLine ledgersAbove[2];
  DrawnLine ledgersBelow[2];
};

StaffRows rowsOf(const Staff& staff) {
  StaffRows rows;
  for (int line = 0; line < 5; ++line) {
    rows.lines[line] = drawnLine(staff.lines[line], LineThickness);
  }
  for (int ledger = 0; ledger < 2; ++ledger) {
    rows.ledgersAbove[ledger] = drawnLine(staff.ledgersAbove[ledger], LedgerThickness);
    rows.ledgersBelow[ledger] = drawnLine(staff.ledgersBelow[ledger], LedgerThickness);
  }
  return rows;
}

// One picture being engraved at one scale, drawn on in logical pixels.
class Engraving {
 public:
  Engraving(const EngravingFont& font, Grid grid, int width, int height)
      : FFont(font), FGrid(grid), FCanvas(grid.edge(width), grid.edge(height), White, 1) {}

  // Fills the logical pixels between the edges nearest to left and right, and to top and bottom.
  void fill(double left, double top, double right, double bottom) {
    FCanvas.fill(FGrid.edge(left), FGrid.edge(top), FGrid.edge(right) - 1, FGrid.edge(bottom) - 1,
                 Black);
  }

  void glyph(const char* name, double x, double y) {
    FFont.draw(FCanvas, name, FGrid.exact(logical(FontSize)), FGrid.exact(x), FGrid.exact(y),
               Black);
  }

  // The glyph's width, as the font lays it out at this scale, in logical pixels.
  double advance(const char* name) const {
    return FFont.advance(name, FGrid.exact(logical(FontSize))) / FGrid.exact(1);
  }

  const Canvas& canvas() const { return FCanvas; }

 private:
  const EngravingFont& FFont;
  Grid FGrid;
  Canvas FCanvas;
};

// Steps of the scale from the staff's bottom line to the note; positive is higher.
int stepsAboveBottomLine(const Staff& staff, char letter, int octave) {
  const auto diatonic = [](char l, int o) { return o * 7 + (l - 'c' + 7) % 7; };
  return diatonic(letter, octave) - diatonic(staff.bottomLineLetter, staff.bottomLineOctave);
}

// The vertical centre of a line or ledger line at an even step.
double centreOfLineAtStep(const StaffRows& rows, int step) {
  if (step >= 0 && step <= 8) {
    return rows.lines[4 - step / 2].centre();
  }
  if (step > 8) {
    return rows.ledgersAbove[(step - 10) / 2].centre();
  }
  return rows.ledgersBelow[(-step - 2) / 2].centre();
}

double centreOfStep(const StaffRows& rows, int step) {
  if (step % 2 == 0) {
    return centreOfLineAtStep(rows, step);
  }
  // A space: halfway between its two lines, or half a space beyond the outermost ledger line.
  if (step == 13 || step == -5) {
    const int outer = step > 0 ? 12 : -4;
    return centreOfLineAtStep(rows, outer) + logical(step > 0 ? -0.5 : 0.5);
  }
  return (centreOfLineAtStep(rows, step - 1) + centreOfLineAtStep(rows, step + 1)) / 2;
}

void drawStaffLines(Engraving& picture, const StaffRows& rows, double from, double to) {
  for (const DrawnLine& line : rows.lines) {
    picture.fill(from, line.top, to, line.bottom);
  }
}

Canvas staffPicture(const EngravingFont& font, Grid grid, const Staff& staff) {
  Engraving picture(font, grid, StaffWidth, PictureHeight);
  const StaffRows rows = rowsOf(staff);
  drawStaffLines(picture, rows, StaffStart, StaffWidth);
  // The line that opens the staff, as thick as a staff line.
  picture.fill(StaffStart, rows.lines[0].top, StaffStart + logical(LineThickness),
               rows.lines[4].bottom);
  picture.glyph(staff.clef, ClefX, rows.lines[5 - staff.clefLineFromBottom].centre());
  picture.glyph("timesig.C44", TimeSignatureX, rows.lines[2].centre());
  return picture.canvas();
}

Canvas notePicture(const EngravingFont& font, Grid grid, const Staff& staff, char letter,
                   int octave) {
  Engraving picture(font, grid, NoteWidth, PictureHeight);
  const StaffRows rows = rowsOf(staff);
  drawStaffLines(picture, rows, 0, NoteWidth);

  const int step = stepsAboveBottomLine(staff, letter, octave);
  const double ledgerLeft = HeadCentreX - logical(LedgerLength) / 2;
  const double ledgerRight = HeadCentreX + logical(LedgerLength) / 2;
  for (int ledger = 10; ledger <= step; ledger += 2) {
    const DrawnLine& line = rows.ledgersAbove[(ledger - 10) / 2];
    picture.fill(ledgerLeft, line.top, ledgerRight, line.bottom);
  }
  for (int ledger = -2; ledger >= step; ledger -= 2) {
    const DrawnLine& line = rows.ledgersBelow[(-ledger - 2) / 2];
    picture.fill(ledgerLeft, line.top, ledgerRight, line.bottom);
  }

  // Stems of notes below the middle line rise on the right, the rest fall on the left. A stem
  // reaches at least to the middle line, and meets the head in the row its centre falls in.
  const double centreY = centreOfStep(rows, step);
  const double centreRow = std::floor(centreY);
  const double headWidth = picture.advance("noteheads.s2");
  const double headLeft = HeadCentreX - headWidth / 2;
  const double stem = logical(StemThickness);
  const DrawnLine& middleLine = rows.lines[2];
  if (step < 4) {
    const double right = headLeft + headWidth;
    const double top = std::min(centreY - logical(StemLength), double(middleLine.top));
    picture.fill(right - stem, top, right, centreRow);
  } else {
    const double bottom = std::max(centreY + logical(StemLength), double(middleLine.bottom));
    picture.fill(headLeft, centreRow + 1, headLeft + stem, bottom);
  }
  picture.glyph("noteheads.s2", headLeft, centreY);
  return picture.canvas();
}

Canvas barLinePicture(const EngravingFont& font, Grid grid) {
  Engraving picture(font, grid, StretchWidth, PictureHeight);
  const StaffRows rows = rowsOf(Treble);
  drawStaffLines(picture, rows, 0, StretchWidth);
  // From a line thickness above the top line down through the bottom line.
  const double half = logical(BarLineThickness) / 2;
  picture.fill(BarLineCentreX - half, rows.lines[0].top - logical(LineThickness),
               BarLineCentreX + half, rows.lines[4].bottom);
  return picture.canvas();
}

Canvas finishOpenPicture(const EngravingFont& font, Grid grid) {
  Engraving picture(font, grid, StretchWidth, PictureHeight);
  drawStaffLines(picture, rowsOf(Treble), 0, StretchWidth - OpenEndGap);
  return picture.canvas();
}

// ---- The glyph and the icons -----------------------------------------------------------------

// A crimson semiquaver, stem up, on a transparent ground.
Canvas toolbarGlyph(const EngravingFont& font) {
  constexpr int size = 64;
  constexpr double space = 12.0;
  Canvas canvas(size, size, White, 0);
  const double headWidth = font.advance("noteheads.s2", 4 * space);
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
    for (const PictureSet& set : PictureSets) {
      const Grid grid(set.factor);
      const std::filesystem::path jpegs = root / "pictures" / set.folder;
      std::filesystem::create_directories(jpegs);
      writeJpeg(staffPicture(font, grid, Treble), jpegs / "RHSTAFF.jpg");
      writeJpeg(staffPicture(font, grid, Bass), jpegs / "LHSTAFF.jpg");
      writeJpeg(barLinePicture(font, grid), jpegs / "BARLINE.jpg");
      writeJpeg(finishOpenPicture(font, grid), jpegs / "FINISHOPEN.jpg");

      struct Range {
        const Staff& staff;
        const char* prefix;
        char letter;
        int octave;
      };
      // Nineteen consecutive natural notes on each staff: B1 to F4 and G3 to D6.
      for (const Range& range : {Range{Bass, "LH", 'b', 1}, Range{Treble, "RH", 'g', 3}}) {
        char letter = range.letter;
        int octave = range.octave;
        for (int n = 0; n < 19; ++n) {
          Canvas note = notePicture(font, grid, range.staff, letter, octave);
          const std::string name =
              std::string(range.prefix) + char(letter - 'a' + 'A') + std::to_string(octave);
          if (heightOf(name) != PictureHeight) {
            note = note.croppedToHeight(grid.edge(heightOf(name)));
          }
          writeJpeg(note, jpegs / (name + ".jpg"));
          letter = letter == 'g' ? 'a' : char(letter + 1);
          octave += letter == 'c';
        }
      }
    }

    const std::filesystem::path images = root / "ui" / "images";
    std::filesystem::create_directories(images);
    writePng(toolbarGlyph(font), images / "notes.png");
    for (const int size : {32, 48, 64, 128, 256}) {
      writePng(programIcon(font, size), images / ("stavello-" + std::to_string(size) + ".png"));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "DrawPictures: %s\n", error.what());
    return 1;
  }
  return 0;
}

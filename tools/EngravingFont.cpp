// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngravingFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

#include "Canvas.h"

namespace stavello::drawing {
namespace {

// FreeType measures sizes, shifts and metrics in 26.6 fixed point: 64ths of a pixel.
constexpr double SubpixelsPerPixel = 64;
// At 72 dots to the inch a point is a pixel, so a size given in points is one in pixels.
constexpr FT_UInt PixelsAsPoints = 72;
// A rendered glyph is a grey bitmap in which this value means fully covered.
constexpr float FullCoverage = 255;

// Loads the named glyph at the size, moved by shift if there is one.
FT_GlyphSlot load(FT_Face face, const char* name, double pixelSize, FT_Vector* shift,
                  FT_Int32 flags) {
  const FT_UInt index = FT_Get_Name_Index(face, const_cast<FT_String*>(name));
  if (index == 0) {
    throw std::runtime_error(std::string("the font has no glyph ") + name);
  }
  FT_Set_Char_Size(face, 0, std::lround(pixelSize * SubpixelsPerPixel), PixelsAsPoints,
                   PixelsAsPoints);
  FT_Set_Transform(face, nullptr, shift);
  if (FT_Load_Glyph(face, index, flags) != 0) {
    throw std::runtime_error(std::string("cannot render ") + name);
  }
  return face->glyph;
}

}  // namespace

EngravingFont::EngravingFont(const std::string& path) {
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

void EngravingFont::draw(Canvas& canvas, const char* name, double pixelSize, double x, double y,
                         Colour colour) const {
  const double baseX = std::floor(x);
  const double baseY = std::floor(y);
  FT_Vector shift{std::lround((x - baseX) * SubpixelsPerPixel),
                  -std::lround((y - baseY) * SubpixelsPerPixel)};
  const FT_GlyphSlot glyph =
      load(FFace.get(), name, pixelSize, &shift, FT_LOAD_NO_HINTING | FT_LOAD_RENDER);
  const FT_Bitmap& bitmap = glyph->bitmap;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const float coverage = bitmap.buffer[row * bitmap.pitch + column] / FullCoverage;
      canvas.paint(int(baseX) + glyph->bitmap_left + int(column),
                   int(baseY) - glyph->bitmap_top + int(row), coverage, colour);
    }
  }
}

// Unhinted, as draw renders it.
double EngravingFont::advance(const char* name, double pixelSize) const {
  return load(FFace.get(), name, pixelSize, nullptr, FT_LOAD_NO_HINTING)->metrics.horiAdvance /
         SubpixelsPerPixel;
}

void EngravingFont::LibraryRelease::operator()(FT_LibraryRec_* library) const {
  FT_Done_FreeType(library);
}

void EngravingFont::FaceRelease::operator()(FT_FaceRec_* face) const {
  FT_Done_Face(face);
}

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace stavello::drawing {

class Canvas;
struct Colour;

// The engraving font, open for as long as this lives. Glyphs are found by their names in the
// font and rendered unhinted by FreeType.
class EngravingFont {
 public:
  explicit EngravingFont(const std::string& path);

  // Draws a glyph with its origin at (x, y): continuous picture coordinates, y growing
  // downwards, whole numbers on pixel corners.
  void draw(Canvas& canvas, const char* name, double pixelSize, double x, double y,
            Colour colour) const;

  // How far the glyph advances at that size, in pixels, as draw lays it out.
  double advance(const char* name, double pixelSize) const;

 private:
  struct LibraryRelease {
    void operator()(FT_LibraryRec_* library) const;
  };
  struct FaceRelease {
    void operator()(FT_FaceRec_* face) const;
  };

  // The face goes before the library it came from.
  std::unique_ptr<FT_LibraryRec_, LibraryRelease> FLibrary;
  std::unique_ptr<FT_FaceRec_, FaceRelease> FFace;
};

}  // namespace stavello::drawing

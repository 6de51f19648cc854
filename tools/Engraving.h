// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "Grid.h"

namespace stavello::drawing {

class EngravingFont;

// One picture being engraved at one scale, drawn on in logical pixels on a white ground.
class Engraving {
 public:
  Engraving(const EngravingFont& font, Grid grid, int width, int height);

  // Fills the logical pixels between the edges nearest to left and right, and to top and bottom.
  void fill(double left, double top, double right, double bottom);

  // Draws a glyph at the staff's font size with its origin at (x, y).
  void glyph(const char* name, double x, double y);

  // The glyph's width, as the font lays it out at this scale, in logical pixels.
  double advance(const char* name) const;

  const Canvas& canvas() const { return FCanvas; }

 private:
  const EngravingFont& FFont;
  Grid FGrid;
  Canvas FCanvas;
};

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Engraving.h"

#include "EngravingFont.h"
#include "StaffSpaces.h"

namespace stavello::drawing {

Engraving::Engraving(const EngravingFont& font, Grid grid, int width, int height)
    : FFont(font), FGrid(grid), FCanvas(grid.edge(width), grid.edge(height), White, 1) {}

void Engraving::fill(double left, double top, double right, double bottom) {
  FCanvas.fill(FGrid.edge(left), FGrid.edge(top), FGrid.edge(right) - 1, FGrid.edge(bottom) - 1,
               Black);
}

void Engraving::glyph(const char* name, double x, double y) {
  FFont.draw(FCanvas, name, FGrid.exact(logical(FontSize)), FGrid.exact(x), FGrid.exact(y), Black);
}

double Engraving::advance(const char* name) const {
  return FFont.advance(name, FGrid.exact(logical(FontSize))) / FGrid.exact(1);
}

}  // namespace stavello::drawing

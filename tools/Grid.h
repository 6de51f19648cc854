// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace stavello::drawing {

// Turns logical positions into device pixels. The engraving is worked out unrounded, and what is
// drawn on whole pixels (staff lines, ledger lines, stems, the bar line) is rounded only as it
// becomes pixels: to whole logical pixels, then scaled. So a 2x picture has every row, length
// and thickness of the 1x one exactly doubled, even where the engraving falls on half a logical
// pixel. Glyphs are placed at their exact scaled position and rendered at the scaled size, so
// they gain the finer detail.
class Grid {
 public:
  // factor: device pixels to a logical pixel, across and down.
  explicit Grid(int factor) : FFactor(factor) {}

  // The device pixel edge of the logical pixel edge nearest to the position.
  int edge(double logical) const { return FFactor * static_cast<int>(std::lround(logical)); }

  // A glyph's position or size, not rounded.
  double exact(double logical) const { return logical * FFactor; }

 private:
  int FFactor = 1;
};

}  // namespace stavello::drawing

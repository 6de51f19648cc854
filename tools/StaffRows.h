// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "Staff.h"

namespace stavello::drawing {

// A line as drawn: whole logical rows from top down to bottom.
struct DrawnLine {
  int top = 0;
  int bottom = 0;

  double centre() const { return (top + bottom) / 2.0; }
};

// A staff's lines and ledger lines on whole logical rows. They are rounded as soon as they are
// placed, because a note's head is placed against the lines as drawn.
class StaffRows {
 public:
  explicit StaffRows(const Staff& staff);

  // Top to bottom.
  const std::array<DrawnLine, StaffLines>& lines() const { return FLines; }

  // The staff line or ledger line on an even step.
  const DrawnLine& lineAtStep(int step) const;

  // The row a note head on the step is centred on: the centre of its line, halfway between the
  // two lines of its space, or half a space beyond the outermost ledger line.
  double centreOfStep(int step) const;

 private:
  std::array<DrawnLine, StaffLines> FLines;
  std::array<DrawnLine, LedgersEachSide> FLedgersAbove;  // nearer the staff first
  std::array<DrawnLine, LedgersEachSide> FLedgersBelow;  // nearer the staff first
};

}  // namespace stavello::drawing

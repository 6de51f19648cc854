// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaffRows.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "PictureFrame.h"

namespace stavello::drawing {
namespace {

DrawnLine drawnLine(double centre, double thickness) {
  const double middle = MiddleLineCentre + logical(centre);
  const double half = logical(thickness) / 2;
  return {int(std::lround(middle - half)), int(std::lround(middle + half))};
}

}  // namespace

StaffRows::StaffRows(const Staff& staff) {
  for (int line = 0; line < StaffLines; ++line) {
    FLines[line] = drawnLine(staff.lines[line], LineThickness);
  }
  for (int ledger = 0; ledger < LedgersEachSide; ++ledger) {
    FLedgersAbove[ledger] = drawnLine(staff.ledgersAbove[ledger], LedgerThickness);
    FLedgersBelow[ledger] = drawnLine(staff.ledgersBelow[ledger], LedgerThickness);
  }
}

const DrawnLine& StaffRows::lineAtStep(int step) const {
  if (step % 2 != 0) {
    throw std::logic_error("no line on step " + std::to_string(step));
  }
  if (step > TopLineStep) {
    return FLedgersAbove.at((step - TopLineStep) / 2 - 1);
  }
  if (step < BottomLineStep) {
    return FLedgersBelow.at((BottomLineStep - step) / 2 - 1);
  }
  return FLines.at((TopLineStep - step) / 2);
}

double StaffRows::centreOfStep(int step) const {
  if (step > HighestLedgerStep + 1 || step < LowestLedgerStep - 1) {
    throw std::logic_error("step " + std::to_string(step) + " lies off the ledger lines");
  }
  if (step % 2 == 0) {
    return lineAtStep(step).centre();
  }
  if (step > HighestLedgerStep) {
    return lineAtStep(HighestLedgerStep).centre() - logical(0.5);
  }
  if (step < LowestLedgerStep) {
    return lineAtStep(LowestLedgerStep).centre() + logical(0.5);
  }
  return (lineAtStep(step - 1).centre() + lineAtStep(step + 1).centre()) / 2;
}

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StaffSpaces.h"

namespace stavello::drawing {

inline constexpr int StaffLines = 5;
inline constexpr int LedgersEachSide = 2;

// A note's place on a staff is counted in steps of the scale up from the bottom line, step 0.
// The staff lines lie on the even steps up to the top line, the ledger lines on the even steps
// beyond, and a note may sit in the space just outside the outermost ledger line.
inline constexpr int BottomLineStep = 0;
inline constexpr int TopLineStep = 2 * (StaffLines - 1);
inline constexpr int MiddleLineStep = TopLineStep / 2;
inline constexpr int HighestLedgerStep = TopLineStep + 2 * LedgersEachSide;
inline constexpr int LowestLedgerStep = BottomLineStep - 2 * LedgersEachSide;

// The step of a staff line counted from the bottom, as musicians count them: 1 to 5.
constexpr int stepOfLine(int lineFromBottom) {
  return 2 * (lineFromBottom - 1);
}

// One staff, in staff spaces down from the centre of its middle line, each line and ledger line
// given by its centre. A ledger line is twice as thick as a staff line, so on whole logical
// pixels it cannot share a staff line's centre: on the treble staff it leans half a line
// thickness up, on the bass staff half a line thickness down. The bass staff's two upper lines
// sit a line thickness low. Every note picture of a staff continues these rows.
struct Staff {
  // Steps of the scale from the staff's bottom line to the note; positive is higher.
  constexpr int stepsAboveBottomLine(char letter, int octave) const {
    // Octaves are numbered from C, so C is the first of the seven letters of each.
    constexpr int letters = 7;
    const auto diatonic = [](char l, int o) {
      return o * letters + (l - 'c' + letters) % letters;
    };
    return diatonic(letter, octave) - diatonic(bottomLineLetter, bottomLineOctave);
  }

  double lines[StaffLines];              // top to bottom
  double ledgersAbove[LedgersEachSide];  // nearer the staff first
  double ledgersBelow[LedgersEachSide];  // nearer the staff first
  const char* clef;                      // the clef glyph
  int clefLineFromBottom;                // the line the clef marks: 2 for G, 4 for F
  char bottomLineLetter;                 // e for treble, g for bass
  int bottomLineOctave;
};

inline constexpr double LedgerLean = LineThickness / 2;

inline constexpr Staff Treble{.lines = {-2, -1, 0, 1, 2},
                              .ledgersAbove = {-3 - LedgerLean, -4 - LedgerLean},
                              .ledgersBelow = {3 - LedgerLean, 4 - LedgerLean},
                              .clef = "clefs.G",
                              .clefLineFromBottom = 2,
                              .bottomLineLetter = 'e',
                              .bottomLineOctave = 4};
inline constexpr Staff Bass{.lines = {-2 + LineThickness, -1 + LineThickness, 0, 1, 2},
                            .ledgersAbove = {-3 + LedgerLean, -4 + LedgerLean},
                            .ledgersBelow = {3 + LedgerLean, 4 + LedgerLean},
                            .clef = "clefs.F",
                            .clefLineFromBottom = 4,
                            .bottomLineLetter = 'g',
                            .bottomLineOctave = 2};

}  // namespace stavello::drawing

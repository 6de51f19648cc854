// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaffPictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engraving.h"
#include "NoteRanges.h"
#include "PictureFrame.h"
#include "StaffRows.h"

namespace stavello::drawing {
namespace {

// Pictures cut shorter than PictureHeight, each with the reason.
struct ShortPicture {
  const char* name;
  int height;  // logical pixels
  const char* reason;
};

constexpr ShortPicture ShortPictures[] = {
    {"LHD4", PictureHeight - 1,
     "the picture store holds this note at 29 x 99, and the picture tests check that size; the "
     "window puts every picture at the top left of its slot on the white note strip, so the "
     "bottom row it lacks, blank in every note picture, shows as the strip's own white"},
};

int heightOf(const std::string& name) {
  for (const ShortPicture& picture : ShortPictures) {
    if (name == picture.name) {
      return picture.height;
    }
  }
  return PictureHeight;
}

void drawStaffLines(Engraving& picture, const StaffRows& rows, double from, double to) {
  for (const DrawnLine& line : rows.lines()) {
    picture.fill(from, line.top, to, line.bottom);
  }
}

Canvas staffPicture(const EngravingFont& font, Grid grid, const Staff& staff) {
  Engraving picture(font, grid, StaffWidth, PictureHeight);
  const StaffRows rows(staff);
  drawStaffLines(picture, rows, StaffStart, StaffWidth);
  // The line that opens the staff, as thick as a staff line.
  picture.fill(StaffStart, rows.lineAtStep(TopLineStep).top, StaffStart + logical(LineThickness),
               rows.lineAtStep(BottomLineStep).bottom);
  picture.glyph(staff.clef, ClefX, rows.lineAtStep(stepOfLine(staff.clefLineFromBottom)).centre());
  picture.glyph("timesig.C44", TimeSignatureX, rows.lineAtStep(MiddleLineStep).centre());
  return picture.canvas();
}

Canvas notePicture(const EngravingFont& font, Grid grid, const Staff& staff, char letter,
                   int octave) {
  Engraving picture(font, grid, NoteWidth, PictureHeight);
  const StaffRows rows(staff);
  drawStaffLines(picture, rows, 0, NoteWidth);

  const int step = staff.stepsAboveBottomLine(letter, octave);
  const double ledgerLeft = HeadCentreX - logical(LedgerLength) / 2;
  const double ledgerRight = HeadCentreX + logical(LedgerLength) / 2;
  const auto drawLedger = [&](int ledgerStep) {
    const DrawnLine& line = rows.lineAtStep(ledgerStep);
    picture.fill(ledgerLeft, line.top, ledgerRight, line.bottom);
  };
  for (int ledger = TopLineStep + 2; ledger <= step; ledger += 2) {
    drawLedger(ledger);
  }
  for (int ledger = BottomLineStep - 2; ledger >= step; ledger -= 2) {
    drawLedger(ledger);
  }

  // Stems of notes below the middle line rise on the right, the rest fall on the left. A stem
  // reaches at least to the middle line, and meets the head in the row its centre falls in.
  const double centreY = rows.centreOfStep(step);
  const double centreRow = std::floor(centreY);
  const double headWidth = picture.advance("noteheads.s2");
  const double headLeft = HeadCentreX - headWidth / 2;
  const double stem = logical(StemThickness);
  const DrawnLine& middleLine = rows.lineAtStep(MiddleLineStep);
  if (step < MiddleLineStep) {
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
  const StaffRows rows(Treble);
  drawStaffLines(picture, rows, 0, StretchWidth);
  // From a line thickness above the top line down through the bottom line.
  const double half = logical(BarLineThickness) / 2;
  picture.fill(BarLineCentreX - half, rows.lineAtStep(TopLineStep).top - logical(LineThickness),
               BarLineCentreX + half, rows.lineAtStep(BottomLineStep).bottom);
  return picture.canvas();
}

Canvas finishOpenPicture(const EngravingFont& font, Grid grid) {
  Engraving picture(font, grid, StretchWidth, PictureHeight);
  drawStaffLines(picture, StaffRows(Treble), 0, StretchWidth - OpenEndGap);
  return picture.canvas();
}

// The notes of one staff: consecutive natural notes up from the lowest, as many as
// pictures/CMakeLists.txt, which embeds them, names.
struct NoteRange {
  const Staff& staff;
  LowestNote lowest;
};

const NoteRange NoteRanges[] = {{Bass, LowestBassNote}, {Treble, LowestTrebleNote}};

}  // namespace

std::vector<NamedPicture> drawStaffPictures(const EngravingFont& font, Grid grid) {
  std::vector<NamedPicture> pictures{{"RHSTAFF", staffPicture(font, grid, Treble)},
                                     {"LHSTAFF", staffPicture(font, grid, Bass)},
                                     {"BARLINE", barLinePicture(font, grid)},
                                     {"FINISHOPEN", finishOpenPicture(font, grid)}};
  for (const NoteRange& range : NoteRanges) {
    char letter = range.lowest.letter;
    int octave = range.lowest.octave;
    for (int n = 0; n < NotesOnEachStaff; ++n) {
      Canvas note = notePicture(font, grid, range.staff, letter, octave);
      const std::string name =
          std::string(range.lowest.prefix) + char(letter - 'a' + 'A') + std::to_string(octave);
      if (heightOf(name) != PictureHeight) {
        note = note.croppedToHeight(grid.edge(heightOf(name)));
      }
      pictures.push_back({name, std::move(note)});
      letter = letter == 'g' ? 'a' : char(letter + 1);
      octave += letter == 'c';
    }
  }
  return pictures;
}

}  // namespace stavello::drawing

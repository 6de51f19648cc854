// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteDisplay.h"

#include <string>
#include <utility>

#include "LoadJPEGResource.h"
#include "PictureError.h"
#include "PictureSlots.h"

namespace stavello {

NoteDisplay::NoteDisplay(PictureSlots& slots, PictureScale scale)
    : FSlots(slots),
      FScale(scale),
      FTrebleStaff(loadStaff("rhstaff", scale)),
      FBassStaff(loadStaff("lhstaff", scale)) {}

bool NoteDisplay::ShowNote(std::string_view name) {
  // The staff goes up first, even for a candidate that turns out to have no picture; the draw
  // loop keeps going until one has, so the staff ends up matching the note shown.
  showStaff(staffOf(name));
  const bool found = LoadJPEGResource(name, FNoteImage, FScale);
  if (found) {
    FSlots.showNote(*FNoteImage);
  }
  return found;
}

int NoteDisplay::picturesHeld() const {
  int held = FNoteImage.has_value() ? 1 : 0;
  for (const Picture* staff : {&FTrebleStaff, &FBassStaff}) {
    held += staff->rgb.empty() ? 0 : 1;
  }
  return held;
}

void NoteDisplay::showStaff(Staff staff) {
  // While the draw loop waits for the clock it offers the same candidate over and over; each
  // slot copies what it is given, so a staff already up is not given again.
  if (FStaffShown == staff) {
    return;
  }
  FSlots.showStaff(staff == Staff::Bass ? FBassStaff : FTrebleStaff);
  FStaffShown = staff;
}

NoteDisplay::Staff NoteDisplay::staffOf(std::string_view noteName) {
  return noteName.starts_with("lh") ? Staff::Bass : Staff::Treble;
}

Picture NoteDisplay::loadStaff(const char* name, PictureScale scale) {
  std::optional<Picture> staff;
  if (!LoadJPEGResource(name, staff, scale)) {
    throw PictureError(std::string("There is no picture named ") + name);
  }
  return std::move(*staff);
}

}  // namespace stavello

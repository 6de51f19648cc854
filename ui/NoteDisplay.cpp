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
      FRightHandStaff(loadStaff("rhstaff", scale)),
      FLeftHandStaff(loadStaff("lhstaff", scale)) {}

bool NoteDisplay::ShowNote(const Note& note) {
  // The staff goes up first, even for a candidate that turns out to have no picture; the draw
  // loop keeps going until one has, so the staff ends up matching the note shown.
  putStaffOf(note.hand);
  const bool found = LoadJPEGResource(note.pictureName(), FNoteImage, FScale);
  if (found) {
    FSlots.putNote(*FNoteImage);
  }
  return found;
}

void NoteDisplay::putStaffOf(Hand hand) {
  // While the draw loop waits for the clock it offers the same candidate over and over; each
  // slot copies what it is given, so a staff already up is not given again.
  if (FStaffShown == hand) {
    return;
  }
  FSlots.putStaff(hand == Hand::Left ? FLeftHandStaff : FRightHandStaff);
  FStaffShown = hand;
}

Picture NoteDisplay::loadStaff(const char* name, PictureScale scale) {
  std::optional<Picture> staff;
  if (!LoadJPEGResource(name, staff, scale)) {
    throw PictureError::noSuchPicture(name);
  }
  return std::move(*staff);
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "Note.h"
#include "Picture.h"
#include "PictureScale.h"

namespace stavello {

class PictureSlots;

// Puts notes on screen. It decodes the two staffs once, when it is made, and holds them with
// the picture of the note now shown: three pictures however many notes come. Every picture it
// shows is drawn at the scale it is made with. The drill window's part that joins the drill's
// notes to the picture store, and so lives above both; it needs no Qt, and runs under test
// without a window.
class NoteDisplay {
 public:
  // Throws PictureError if a staff picture is missing or does not decode.
  NoteDisplay(PictureSlots& slots, PictureScale scale);

  // Shows the staff of the note's hand, unless it is already up, then the note's picture if
  // there is one, and returns whether there was. Without a picture the note slot keeps what it
  // showed.
  bool ShowNote(const Note& note);

 private:
  static Picture loadStaff(const char* name, PictureScale scale);
  void putStaffOf(Hand hand);

  PictureSlots& FSlots;
  PictureScale FScale;  // before the staffs, which are decoded at it
  Picture FRightHandStaff;
  Picture FLeftHandStaff;
  std::optional<Picture> FNoteImage;
  std::optional<Hand> FStaffShown;  // none until the first note
};

}  // namespace stavello

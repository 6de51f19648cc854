// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "Picture.h"
#include "PictureScale.h"

namespace stavello {

class PictureSlots;

// Puts notes on screen. It decodes the two staffs once, when it is made, and holds them with
// the picture of the note now shown: three pictures however many notes come. Every picture it
// shows is drawn at the scale it is made with.
class NoteDisplay {
 public:
  // Throws PictureError if a staff picture is missing or does not decode.
  explicit NoteDisplay(PictureSlots& slots, PictureScale scale = PictureScale::Single);

  // Shows the staff the named note belongs on, unless it is already up, then the note's picture
  // if there is one, and returns whether there was. As the pictures are named, a name that
  // begins with "lh" ("lhc4") belongs on the bass staff and any other on the treble staff.
  // Without a picture the note slot keeps what it showed.
  bool ShowNote(std::string_view name);

  const std::optional<Picture>& noteImage() const { return FNoteImage; }

  // How many decoded pictures it holds: the two staffs, and the note's once one has been shown.
  int picturesHeld() const;

 private:
  enum class Staff { Bass, Treble };

  static Picture loadStaff(const char* name, PictureScale scale);
  static Staff staffOf(std::string_view noteName);
  void showStaff(Staff staff);

  PictureSlots& FSlots;
  PictureScale FScale;  // before the staffs, which are decoded at it
  Picture FTrebleStaff;
  Picture FBassStaff;
  std::optional<Picture> FNoteImage;
  std::optional<Staff> FStaffShown;  // none until the first note
};

}  // namespace stavello

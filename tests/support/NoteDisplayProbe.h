// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "NoteDisplay.h"
#include "Picture.h"

namespace stavello::testing {

// Reads what a NoteDisplay keeps to itself: the pictures it holds.
class NoteDisplayProbe {
 public:
  static const std::optional<Picture>& noteImage(const NoteDisplay& display) {
    return display.FNoteImage;
  }

  // How many decoded pictures it holds: the two staffs, and the note's once one has been shown.
  static int picturesHeld(const NoteDisplay& display) {
    int held = display.FNoteImage.has_value() ? 1 : 0;
    for (const Picture* staff : {&display.FRightHandStaff, &display.FLeftHandStaff}) {
      held += staff->rgb.empty() ? 0 : 1;
    }
    return held;
  }
};

}  // namespace stavello::testing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Drill.h"
#include "NotesForm.h"
#include "support/NoteDisplayProbe.h"

namespace stavello::testing {

// Reads what a drill window keeps to itself: its drill, whose countdown and tally the controls
// show only in part and only at the next refresh, and the pictures it holds.
class NotesFormProbe {
 public:
  static const Drill& drill(const TfrmLearnYourNotes& form) { return form.FDrill; }

  static int picturesHeld(const TfrmLearnYourNotes& form) {
    return NoteDisplayProbe::picturesHeld(*form.FNoteDisplay);
  }
};

}  // namespace stavello::testing

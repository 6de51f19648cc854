// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

namespace stavello {

// What a drill has to show for itself when it stops.
struct DrillTally {
  DateTime startTime = 0.0;
  int notesShown = 0;  // answers typed plus time-outs
  int correct = 0;
  int score = 0;
  bool operator==(const DrillTally&) const = default;
};

}  // namespace stavello

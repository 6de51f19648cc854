// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "Clock.h"

namespace stavello {

// What a drill has to show for itself when it stops. The counts are 32-bit signed integers by
// design, as the drill keeps them.
struct DrillTally {
  DateTime startTime = 0.0;
  std::int32_t notesShown = 0;  // answers typed plus time-outs
  std::int32_t correct = 0;
  std::int32_t score = 0;
  bool operator==(const DrillTally&) const = default;
};

}  // namespace stavello

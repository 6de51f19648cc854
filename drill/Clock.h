// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace stavello {

// A local wall-clock date and time, counted in days. Only differences between two readings
// matter to the drill, so the day numbering's origin is the clock's own business.
using DateTime = double;

inline constexpr std::uint32_t MillisecondsPerDay = 86'400'000;
inline constexpr double MillisecondsPerDayAsDouble = MillisecondsPerDay;

// The two clock readings the drill depends on. Tests fix them; the program reads the system.
class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds since midnight UTC, 0 to 86 399 999. Seeds the note draw.
  virtual std::uint32_t utcMillisecondsOfDay() const = 0;

  // The local date and time, to the millisecond. Times a drill.
  virtual DateTime localNow() const = 0;
};

}  // namespace stavello

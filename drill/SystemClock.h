// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

#include "Clock.h"

namespace stavello {

// The system's clock, read in the local time zone: on Linux the one the C library has set up (TZ,
// or the system's), on Windows the one chosen in Windows' settings, through Windows' own calls.
class SystemClock final : public Clock {
 public:
  std::uint32_t utcMillisecondsOfDay() const override;
  // Days since 1970-01-01 on the local wall clock, so a change of the system time or of
  // daylight saving shows in the difference between two readings, as on a wall clock.
  DateTime localNow() const override;
};

// The time of day at an instant in UTC, in milliseconds since midnight: 0 to 86 399 999.
// SystemClock::utcMillisecondsOfDay reads it at the present instant. An instant before 1970
// counts from its own midnight too, and a fraction of a millisecond is dropped.
std::uint32_t MillisecondsSinceUtcMidnight(std::chrono::system_clock::time_point instant);

// The local wall clock at an instant, in days since 1970-01-01 and to the millisecond, in the
// C library's current time zone, or on Windows in the system's, under its present rules.
DateTime LocalDateTimeOf(std::chrono::system_clock::time_point instant);

}  // namespace stavello

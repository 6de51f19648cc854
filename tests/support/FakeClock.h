// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Clock.h"

namespace stavello::support {

// Gives the UTC readings in the order listed, repeating the last one once they run out, and
// whatever local time the test sets.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::vector<std::uint32_t> utcReadings = {0})
      : FUtcReadings(std::move(utcReadings)) {}

  std::uint32_t utcMillisecondsOfDay() const override {
    const std::size_t at = std::min(FNextReading, FUtcReadings.size() - 1);
    ++FNextReading;
    return FUtcReadings[at];
  }
  DateTime localNow() const override { return FLocalNow; }

  void setUtcReadings(std::vector<std::uint32_t> readings) {
    FUtcReadings = std::move(readings);
    FNextReading = 0;
  }
  void setLocalNow(DateTime now) { FLocalNow = now; }

 private:
  std::vector<std::uint32_t> FUtcReadings;
  mutable std::size_t FNextReading = 0;
  DateTime FLocalNow = 0.0;
};

}  // namespace stavello::support

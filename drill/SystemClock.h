#pragma once

#include "Clock.h"

namespace stavello {

class SystemClock final : public Clock {
 public:
  std::uint32_t utcMillisecondsOfDay() const override;
  // Days since 1970-01-01 on the local wall clock, so a change of the system time or of
  // daylight saving shows in the difference between two readings, as on a wall clock.
  DateTime localNow() const override;
};

}  // namespace stavello

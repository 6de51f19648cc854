// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "support/TestName.h"

namespace stavello {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::nanoseconds;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_time;
using std::chrono::year;
using Instant = std::chrono::system_clock::time_point;

// Puts the C library in a time zone for one test, then back in whatever zone it was in.
class TimeZoneForTest {
 public:
  explicit TimeZoneForTest(const char* zone) {
    if (const char* before = std::getenv("TZ")) {
      FBefore = before;
    }
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneForTest() {
    if (FBefore) {
      setenv("TZ", FBefore->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZoneForTest(const TimeZoneForTest&) = delete;
  TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

 private:
  std::optional<std::string> FBefore;
};

// The C library quietly falls back on UTC for a zone it cannot find, which would make every
// local reading look wrong for a reason that has nothing to do with the clock.
void expectZoneInstalled(const char* zone) {
  ASSERT_TRUE(std::filesystem::exists(std::string("/usr/share/zoneinfo/") + zone))
      << zone << " is missing; the tzdata package provides it";
}

sys_days date(int y, unsigned m, unsigned d) {
  return sys_days{year{y} / m / d};
}

milliseconds clockTime(int h, int m, int s, int ms) {
  return hours(h) + minutes(m) + seconds(s) + milliseconds(ms);
}

// ---- Local wall clock --------------------------------------------------------------------------

// A wall clock counted as if it were UTC, to compare with a local reading to the millisecond.
using WallClock = sys_time<milliseconds>;

std::int64_t wallClockMilliseconds(DateTime local) {
  return std::llround(local * MillisecondsPerDayAsDouble);
}

struct WallClockChange {
  const char* what;
  const char* zone;
  Instant lastInstantBefore;
  WallClock wallClockBefore;
  milliseconds jump;  // how far the wall clock moves at the next millisecond, beyond that 1 ms
};

void PrintTo(const WallClockChange& c, std::ostream* out) {
  *out << c.what;
}

class LocalWallClock : public ::testing::TestWithParam<WallClockChange> {};

TEST_P(LocalWallClock, ShowsTheZonesTimeToTheMillisecondEitherSideOfAChange) {
  const WallClockChange& change = GetParam();
  expectZoneInstalled(change.zone);
  TimeZoneForTest zone(change.zone);

  EXPECT_EQ(wallClockMilliseconds(LocalDateTimeOf(change.lastInstantBefore)),
            change.wallClockBefore.time_since_epoch().count());
  EXPECT_EQ(wallClockMilliseconds(LocalDateTimeOf(change.lastInstantBefore + milliseconds(1))),
            (change.wallClockBefore + milliseconds(1) + change.jump).time_since_epoch().count());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalWallClock,
    ::testing::Values(
        // New York goes from 02:00 EST (UTC-5) to 03:00 EDT (UTC-4), and back at 02:00 EDT.
        WallClockChange{"New York springs forward", "America/New_York",
                        date(2024, 3, 10) + clockTime(6, 59, 59, 999),
                        date(2024, 3, 10) + clockTime(1, 59, 59, 999), hours(1)},
        WallClockChange{"New York falls back", "America/New_York",
                        date(2024, 11, 3) + clockTime(5, 59, 59, 999),
                        date(2024, 11, 3) + clockTime(1, 59, 59, 999), -hours(1)},
        // Berlin goes from 02:00 CET (UTC+1) to 03:00 CEST (UTC+2), and back at 03:00 CEST.
        WallClockChange{"Berlin springs forward", "Europe/Berlin",
                        date(2024, 3, 31) + clockTime(0, 59, 59, 999),
                        date(2024, 3, 31) + clockTime(1, 59, 59, 999), hours(1)},
        WallClockChange{"Berlin falls back", "Europe/Berlin",
                        date(2024, 10, 27) + clockTime(0, 59, 59, 999),
                        date(2024, 10, 27) + clockTime(2, 59, 59, 999), -hours(1)},
        // An instant before 1970 reads as the evening before, to the millisecond.
        WallClockChange{"New York across the epoch", "America/New_York",
                        date(1970, 1, 1) - milliseconds(1),
                        date(1969, 12, 31) + clockTime(18, 59, 59, 999), milliseconds(0)}),
    [](const auto& info) { return testing::testName(info.param.what); });

// ---- UTC time of day ---------------------------------------------------------------------------

struct UtcReading {
  const char* what;
  Instant instant;
  std::uint32_t millisecondsOfDay;
};

void PrintTo(const UtcReading& r, std::ostream* out) {
  *out << r.what;
}

class UtcTimeOfDay : public ::testing::TestWithParam<UtcReading> {};

// Read in a zone far from UTC, so that a reading taken on the local clock shows.
TEST_P(UtcTimeOfDay, CountsMillisecondsSinceMidnightUtcWhateverTheLocalZone) {
  expectZoneInstalled("America/New_York");
  TimeZoneForTest zone("America/New_York");
  EXPECT_EQ(UtcMillisecondsOfDay(GetParam().instant), GetParam().millisecondsOfDay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UtcTimeOfDay,
    ::testing::Values(
        UtcReading{"the epoch", date(1970, 1, 1), 0}, UtcReading{"midnight", date(2024, 3, 10), 0},
        UtcReading{"just before New York springs forward",
                   date(2024, 3, 10) + clockTime(6, 59, 59, 999), 25'199'999},
        UtcReading{"a fraction of a millisecond is dropped",
                   date(2024, 6, 15) + clockTime(12, 34, 56, 789) + nanoseconds(999'999),
                   45'296'789},
        UtcReading{"the last millisecond of a day", date(2025, 1, 1) - milliseconds(1),
                   86'399'999},
        UtcReading{"the last millisecond before the epoch", date(1970, 1, 1) - milliseconds(1),
                   86'399'999},
        UtcReading{"a nanosecond before the epoch", date(1970, 1, 1) - nanoseconds(1), 86'399'999},
        UtcReading{"noon in 1969", date(1969, 7, 20) + hours(12), 43'200'000}),
    [](const auto& info) { return testing::testName(info.param.what); });

}  // namespace
}  // namespace stavello

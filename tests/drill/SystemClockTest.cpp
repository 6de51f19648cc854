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

#if defined(_WIN32)

// Windows reads local time in the zone chosen in its settings, one for the whole system, and a
// program can read it in no other. Under Wine that zone follows TZ as the program starts, so the
// cases of each zone run in a program started in it: tests/CMakeLists.txt registers each zone's
// instantiation, named after the zone, with its TZ.
class TimeZoneForTest {
 public:
  explicit TimeZoneForTest(const char* zone) : FZone(zone) {}

  ::testing::AssertionResult isSet() const {
    const char* current = std::getenv("TZ");
    if (current != nullptr && FZone == current) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "this case reads the clock in " << FZone << ", which only the system can set: "
           << "under Wine, start the program with TZ=" << FZone;
  }

 private:
  std::string FZone;
};

#else

// Puts the C library in a time zone for one test, then back in whatever zone it was in.
class TimeZoneForTest {
 public:
  explicit TimeZoneForTest(const char* zone) : FZone(zone) {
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

  // The C library quietly falls back on UTC for a zone it cannot find, which would make every
  // local reading look wrong for a reason that has nothing to do with the clock.
  ::testing::AssertionResult isSet() const {
    if (std::filesystem::exists("/usr/share/zoneinfo/" + FZone)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << FZone << " is missing; the tzdata package provides it";
  }

 private:
  std::string FZone;
  std::optional<std::string> FBefore;
};

#endif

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
  const TimeZoneForTest zone(change.zone);
  ASSERT_TRUE(zone.isSet());

  EXPECT_EQ(wallClockMilliseconds(LocalDateTimeOf(change.lastInstantBefore)),
            change.wallClockBefore.time_since_epoch().count());
  EXPECT_EQ(wallClockMilliseconds(LocalDateTimeOf(change.lastInstantBefore + milliseconds(1))),
            (change.wallClockBefore + milliseconds(1) + change.jump).time_since_epoch().count());
}

// Each zone's cases are instantiated under the zone's name, '/' written '_', which is how
// tests/CMakeLists.txt finds them where the zone must be set for the whole program.
INSTANTIATE_TEST_SUITE_P(
    America_New_York, LocalWallClock,
    ::testing::Values(
        // New York goes from 02:00 EST (UTC-5) to 03:00 EDT (UTC-4), and back at 02:00 EDT.
        WallClockChange{"New York springs forward", "America/New_York",
                        date(2024, 3, 10) + clockTime(6, 59, 59, 999),
                        date(2024, 3, 10) + clockTime(1, 59, 59, 999), hours(1)},
        WallClockChange{"New York falls back", "America/New_York",
                        date(2024, 11, 3) + clockTime(5, 59, 59, 999),
                        date(2024, 11, 3) + clockTime(1, 59, 59, 999), -hours(1)},
        // An instant before 1970 reads as the evening before, to the millisecond.
        WallClockChange{"New York across the epoch", "America/New_York",
                        date(1970, 1, 1) - milliseconds(1),
                        date(1969, 12, 31) + clockTime(18, 59, 59, 999), milliseconds(0)}),
    [](const auto& info) { return support::testName(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Europe_Berlin, LocalWallClock,
    ::testing::Values(
        // Berlin goes from 02:00 CET (UTC+1) to 03:00 CEST (UTC+2), and back at 03:00 CEST.
        WallClockChange{"Berlin springs forward", "Europe/Berlin",
                        date(2024, 3, 31) + clockTime(0, 59, 59, 999),
                        date(2024, 3, 31) + clockTime(1, 59, 59, 999), hours(1)},
        WallClockChange{"Berlin falls back", "Europe/Berlin",
                        date(2024, 10, 27) + clockTime(0, 59, 59, 999),
                        date(2024, 10, 27) + clockTime(2, 59, 59, 999), -hours(1)}),
    [](const auto& info) { return support::testName(info.param.what); });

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
  const TimeZoneForTest zone("America/New_York");
  ASSERT_TRUE(zone.isSet());
  EXPECT_EQ(MillisecondsSinceUtcMidnight(GetParam().instant), GetParam().millisecondsOfDay);
}

INSTANTIATE_TEST_SUITE_P(
    America_New_York, UtcTimeOfDay,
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
    [](const auto& info) { return support::testName(info.param.what); });

// ---- Reading the system's clock ----------------------------------------------------------------

// The clock reads the platform's own time of day. In UTC it must agree with the C++ library's
// reading of the system clock to within a second, either side of midnight UTC alike. On the local
// wall clock it must stand from that UTC reading by New York's offset, five hours behind in
// winter and four in summer, so that a reading taken in UTC, or in the other's terms, shows.
class SystemClockReading : public ::testing::TestWithParam<const char*> {};

TEST_P(SystemClockReading, GivesTheSystemsTimeInUtcAndOnTheLocalWallClock) {
  const TimeZoneForTest zone(GetParam());
  ASSERT_TRUE(zone.isSet());
  constexpr std::int64_t Tolerance = 1000;  // milliseconds
  constexpr std::int64_t Day = MillisecondsPerDay;
  // The difference of two times of day, from half a day behind to half a day ahead.
  const auto apart = [](std::int64_t later, std::int64_t earlier) {
    return (later - earlier + Day + Day / 2) % Day - Day / 2;
  };
  const SystemClock clock;

  const std::int64_t utc = clock.utcMillisecondsOfDay();
  const std::int64_t library = MillisecondsSinceUtcMidnight(std::chrono::system_clock::now());
  EXPECT_LE(std::llabs(apart(utc, library)), Tolerance)
      << utc << " ms into the UTC day, where the C++ library reads " << library;

  const std::int64_t local = wallClockMilliseconds(clock.localNow()) % Day;
  const std::int64_t offset = apart(local, utc);
  const std::int64_t winter = -std::chrono::milliseconds(hours(5)).count();
  const std::int64_t summer = -std::chrono::milliseconds(hours(4)).count();
  EXPECT_TRUE(std::llabs(offset - winter) <= Tolerance || std::llabs(offset - summer) <= Tolerance)
      << "the local wall clock stands " << offset << " ms from UTC, not New York's " << winter
      << " or " << summer;
}

INSTANTIATE_TEST_SUITE_P(America_New_York, SystemClockReading,
                         ::testing::Values("America/New_York"),
                         [](const auto&) { return std::string("now"); });

}  // namespace
}  // namespace stavello

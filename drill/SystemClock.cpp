// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemClock.h"

#if defined(_WIN32)
#include <windows.h>

#include <system_error>
#else
#include <ctime>
#endif

namespace stavello {

namespace {

using std::chrono::system_clock;

// A wall-clock date and time as a count of days since 1970-01-01, to the millisecond.
DateTime DaysOfWallClock(int year, unsigned month, unsigned day, int hour, int minute, int second,
                         int millisecond) {
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                         std::chrono::day{day}};
  const double days = std::chrono::sys_days{date}.time_since_epoch().count();
  const double msOfDay =
      ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + static_cast<double>(millisecond);
  return days + msOfDay / MillisecondsPerDayAsDouble;
}

#if defined(_WIN32)

// Windows counts time in 100-nanosecond ticks from 1601-01-01 UTC: 369 years, 89 of them leap
// years, before the 1970 that std::chrono's system clock counts from.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr auto UnixEpochInWindowsTime = std::chrono::seconds(11'644'473'600);

system_clock::time_point InstantOf(const FILETIME& time) {
  const auto ticks = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
  return system_clock::time_point{
      std::chrono::duration_cast<system_clock::duration>(Ticks(ticks) - UnixEpochInWindowsTime)};
}

FILETIME FileTimeOf(system_clock::time_point instant) {
  // In ticks before the epochs are added: the system clock's nanoseconds since 1970 would
  // overflow if counted from 1601.
  const Ticks ticks =
      std::chrono::floor<Ticks>(instant.time_since_epoch()) + UnixEpochInWindowsTime;
  const auto count = static_cast<std::uint64_t>(ticks.count());
  return FILETIME{static_cast<DWORD>(count & 0xFFFF'FFFF), static_cast<DWORD>(count >> 32)};
}

// The system's clock, to the tenth of a microsecond, rather than to the 1/64 s that the plain
// call ticks in: the note draw waits for the next millisecond.
system_clock::time_point Now() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  return InstantOf(now);
}

[[noreturn]] void FailReading(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

#else

system_clock::time_point Now() {
  return system_clock::now();
}

#endif

}  // namespace

std::uint32_t SystemClock::utcMillisecondsOfDay() const {
  return MillisecondsSinceUtcMidnight(Now());
}

DateTime SystemClock::localNow() const {
  return LocalDateTimeOf(Now());
}

std::uint32_t MillisecondsSinceUtcMidnight(system_clock::time_point instant) {
  // Flooring, not truncating toward zero, keeps an instant before 1970 within its own day.
  const auto sinceMidnight = instant - std::chrono::floor<std::chrono::days>(instant);
  return static_cast<std::uint32_t>(
      std::chrono::floor<std::chrono::milliseconds>(sinceMidnight).count());
}

#if defined(_WIN32)

DateTime LocalDateTimeOf(system_clock::time_point instant) {
  const FILETIME time = FileTimeOf(instant);
  SYSTEMTIME utc{};
  SYSTEMTIME local{};
  if (!FileTimeToSystemTime(&time, &utc)) {
    FailReading("reading the time");
  }
  // In the time zone chosen in Windows' settings, under its present rule for daylight saving
  // time; the call that knows past years' rules is not in every Windows this runs on (Wine 8).
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
    FailReading("reading the local time");
  }
  return DaysOfWallClock(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
                         local.wSecond, local.wMilliseconds);
}

#else

DateTime LocalDateTimeOf(system_clock::time_point instant) {
  const auto wholeSecond = std::chrono::floor<std::chrono::seconds>(instant);
  const auto millisecond = std::chrono::floor<std::chrono::milliseconds>(instant - wholeSecond);
  const std::time_t seconds = system_clock::to_time_t(wholeSecond);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DaysOfWallClock(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min,
                         local.tm_sec, static_cast<int>(millisecond.count()));
}

#endif

}  // namespace stavello

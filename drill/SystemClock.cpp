// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemClock.h"

#include <ctime>

namespace stavello {

std::uint32_t SystemClock::utcMillisecondsOfDay() const {
  return UtcMillisecondsOfDay(std::chrono::system_clock::now());
}

DateTime SystemClock::localNow() const {
  return LocalDateTimeOf(std::chrono::system_clock::now());
}

std::uint32_t UtcMillisecondsOfDay(std::chrono::system_clock::time_point instant) {
  // Flooring, not truncating toward zero, keeps an instant before 1970 within its own day.
  const auto sinceMidnight = instant - std::chrono::floor<std::chrono::days>(instant);
  return static_cast<std::uint32_t>(
      std::chrono::floor<std::chrono::milliseconds>(sinceMidnight).count());
}

DateTime LocalDateTimeOf(std::chrono::system_clock::time_point instant) {
  const auto wholeSecond = std::chrono::floor<std::chrono::seconds>(instant);
  const auto millisecond = std::chrono::floor<std::chrono::milliseconds>(instant - wholeSecond);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(wholeSecond);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto day =
      std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                  std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                  std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  const double days = std::chrono::sys_days{day}.time_since_epoch().count();
  const double msOfDay = ((local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec) * 1000.0 +
                         static_cast<double>(millisecond.count());
  return days + msOfDay / MillisecondsPerDayAsDouble;
}

}  // namespace stavello

#include "SystemClock.h"

#include <chrono>
#include <ctime>

namespace stavello {

namespace {

std::chrono::milliseconds sinceEpoch() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

std::uint32_t SystemClock::utcMillisecondsOfDay() const {
  const auto ms = sinceEpoch().count() % MillisecondsPerDay;
  return static_cast<std::uint32_t>(ms < 0 ? ms + MillisecondsPerDay : ms);
}

DateTime SystemClock::localNow() const {
  const auto ms = sinceEpoch();
  const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(ms).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto day =
      std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                  std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                  std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  const double days = std::chrono::sys_days{day}.time_since_epoch().count();
  const double msOfDay = ((local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec) * 1000.0 +
                         static_cast<double>(ms.count() % 1000);
  return days + msOfDay / MillisecondsPerDayAsDouble;
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace stavello {

namespace {

std::string twoDigits(std::int64_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
  return text;
}

}  // namespace

std::string FormatElapsed(DateTime elapsedDays, std::string_view timeSeparator) {
  const auto milliseconds = std::llround(elapsedDays * MillisecondsPerDayAsDouble);
  const std::int64_t ofDay = std::llabs(milliseconds) % MillisecondsPerDay;
  const std::int64_t totalSeconds = ofDay / 1000;
  std::string text = twoDigits(totalSeconds / 3600);
  text.append(timeSeparator).append(twoDigits(totalSeconds / 60 % 60));
  text.append(timeSeparator).append(twoDigits(totalSeconds % 60));
  return text;
}

std::vector<std::string> StatisticsLines(int level, DateTime elapsedDays, const DrillTally& tally,
                                         const ReportWording& wording) {
  return {
      wording.level + std::to_string(level),
      wording.time + FormatElapsed(elapsedDays, wording.timeSeparator),
      wording.notesShown + std::to_string(tally.notesShown),
      wording.correct + std::to_string(tally.correct),
      wording.score + std::to_string(tally.score),
  };
}

}  // namespace stavello

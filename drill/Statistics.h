// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Clock.h"
#include "DrillTally.h"

namespace stavello {

// An elapsed time as two-digit hours, minutes and seconds joined by the separator. The time
// is rounded to the millisecond and shown by magnitude, modulo one day, so a clock set back
// during a drill still gives a readable time.
std::string FormatElapsed(DateTime elapsedDays, std::string_view timeSeparator);

// The words of a drill's report, in the student's language, which the window supplies: the label
// before each of the five numbers, ending as the number follows it ("Notes Shown: "), and the
// separator of the hours, minutes and seconds.
struct ReportWording {
  std::string level;
  std::string time;
  std::string notesShown;
  std::string correct;
  std::string score;
  std::string timeSeparator;
};

// The five lines of a stopped drill's report: each label, then its number.
std::vector<std::string> StatisticsLines(int level, DateTime elapsedDays, const DrillTally& tally,
                                         const ReportWording& wording);

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/EnglishReport.h"
#include "support/TestName.h"

namespace stavello {
namespace {

DateTime seconds(double value) {
  return value * 1000.0 / MillisecondsPerDayAsDouble;
}

struct ElapsedCase {
  const char* what;
  DateTime elapsed;
  const char* separator;
  const char* shown;
};

void PrintTo(const ElapsedCase& c, std::ostream* out) {
  *out << c.what;
}

class ElapsedTime : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTime, IsShownAsHoursMinutesAndSeconds) {
  EXPECT_EQ(FormatElapsed(GetParam().elapsed, GetParam().separator), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElapsedTime,
    ::testing::Values(
        ElapsedCase{"nothing", 0.0, ":", "00:00:00"},
        ElapsedCase{"within the first second", seconds(0.999), ":", "00:00:00"},
        ElapsedCase{"59.4 s drops its fraction", seconds(59.4), ":", "00:00:59"},
        ElapsedCase{"59.9996 s rounds to the next second", seconds(59.9996), ":", "00:01:00"},
        ElapsedCase{"1 h 2 min 3.7 s", seconds(3723.7), ":", "01:02:03"},
        ElapsedCase{"a regional separator", seconds(3723.7), ".", "01.02.03"},
        ElapsedCase{"the last second of a day", seconds(86'399.4), ":", "23:59:59"},
        ElapsedCase{"25 h wraps at a day", seconds(25 * 3600.0), ":", "01:00:00"},
        ElapsedCase{"a clock set back shows the magnitude", seconds(-90.0), ":", "00:01:30"},
        ElapsedCase{"set back by more than a day", seconds(-(26 * 3600.0 + 5)), ":", "02:00:05"}),
    [](const auto& info) { return support::testName(info.param.what); });

struct ReportCase {
  const char* what;
  int level;
  DateTime elapsed;
  DrillTally tally;
  std::vector<std::string> lines;
};

void PrintTo(const ReportCase& c, std::ostream* out) {
  *out << c.what;
}

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, IsTheFiveLabelledLinesInOrder) {
  const ReportCase& c = GetParam();
  EXPECT_EQ(StatisticsLines(c.level, c.elapsed, c.tally, support::englishReport()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Report,
    ::testing::Values(ReportCase{"a drill with answers",
                                 7,
                                 seconds(754.2),
                                 {0.0, 23, 17, 52},
                                 {"Difficulty Level: 7", "Time: 00:12:34", "Notes Shown: 23",
                                  "Correctly Identified: 17", "Total Score: 52"}},
                      ReportCase{"a drill with no answers",
                                 5,
                                 seconds(0.2),
                                 {},
                                 {"Difficulty Level: 5", "Time: 00:00:00", "Notes Shown: 0",
                                  "Correctly Identified: 0", "Total Score: 0"}}),
    [](const auto& info) { return support::testName(info.param.what); });

}  // namespace
}  // namespace stavello

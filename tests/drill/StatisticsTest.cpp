#include "Statistics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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
    [](const auto& info) { return testing::testName(info.param.what); });

TEST(StatisticsLines, AreTheFiveLabelledLinesInOrder) {
  const DrillTally tally{0.0, 23, 17, 52};
  EXPECT_EQ(StatisticsLines(7, seconds(754.2), tally, ":"),
            (std::vector<std::string>{"Difficulty Level: 7", "Time: 00:12:34", "Notes Shown: 23",
                                      "Correctly Identified: 17", "Total Score: 52"}));
}

TEST(StatisticsLines, ADrillWithNoAnswersEndsLinesThreeToFiveInZero) {
  const std::vector<std::string> lines = StatisticsLines(5, seconds(0.2), DrillTally{}, ":");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "Time: 00:00:00");
  EXPECT_EQ(lines[2], "Notes Shown: 0");
  EXPECT_EQ(lines[3], "Correctly Identified: 0");
  EXPECT_EQ(lines[4], "Total Score: 0");
}

}  // namespace
}  // namespace stavello

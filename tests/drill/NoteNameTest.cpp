#include "NoteName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "RandomGenerator.h"

namespace stavello {
namespace {

struct Reading {
  std::uint32_t utcMilliseconds;
  const char* candidate;
};

void PrintTo(const Reading& r, std::ostream* out) {
  *out << r.utcMilliseconds;
}

// Worked out by hand from the generator rule. For reading 0: state 0 -> 1, and 2*1 >> 32 = 0
// gives "lh"; state -> 134775814, and 7*134775814 >> 32 = 0 gives 'a'; state -> 3698175007, and
// 4*3698175007 >> 32 = 3 gives octave 1 + 3. For reading 1 the states run 134775814,
// 3698175007, 870078620, giving draws 0, 6 and 0: "lhg1".
class RandomNoteNameTable : public ::testing::TestWithParam<Reading> {};

TEST_P(RandomNoteNameTable, GivesTheCandidateOfItsClockReading) {
  EXPECT_EQ(RandomNoteName(GetParam().utcMilliseconds), GetParam().candidate);
}

INSTANTIATE_TEST_SUITE_P(FixedReadings, RandomNoteNameTable,
                         ::testing::Values(Reading{0, "lha4"},             // midnight
                                           Reading{1, "lhg1"},             //
                                           Reading{2, "lhe3"},             //
                                           Reading{12'345'678, "rhd3"},    // 03:25:45.678
                                           Reading{43'200'000, "lhc4"},    // noon
                                           Reading{45'296'789, "lhb2"},    // 12:34:56.789
                                           Reading{86'399'999, "rhg4"}));  // last of the day

TEST(RandomGenerator, DrawsTheFirstThreeValuesAfterSeeding) {
  RandomGenerator generator(0);
  EXPECT_EQ(generator.draw(2), 0u);
  EXPECT_EQ(generator.draw(7), 0u);
  EXPECT_EQ(generator.draw(4), 3u);
}

TEST(RandomNoteName, EveryReadingOfTheDayGivesAWellFormedCandidate) {
  std::set<std::string> seen;
  std::string previous;
  for (std::uint32_t reading = 0; reading < MillisecondsPerDay; ++reading) {
    const NoteName name = RandomNoteName(reading);
    if (name == previous) {
      continue;
    }
    previous = name;
    ASSERT_EQ(name.size(), 4u) << "reading " << reading;
    const bool left = name.starts_with("lh");
    ASSERT_TRUE(left || name.starts_with("rh")) << name;
    ASSERT_GE(name[2], 'a') << name;
    ASSERT_LE(name[2], 'g') << name;
    ASSERT_GE(name[3], left ? '1' : '3') << name;
    ASSERT_LE(name[3], left ? '4' : '6') << name;
    seen.insert(name);
  }
  EXPECT_EQ(seen.size(), 56u);
}

}  // namespace
}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

TEST(CandidateDrawsOf, EveryReadingOfTheDayDrawsWithinRangeAndEveryCombinationOccurs) {
  bool drawn[2][7][4] = {};
  for (std::uint32_t reading = 0; reading < MillisecondsPerDay; ++reading) {
    const CandidateDraws draws = CandidateDrawsOf(reading);
    ASSERT_TRUE(draws.hand < 2 && draws.letter < 7 && draws.octave < 4)
        << "reading " << reading << " draws " << draws.hand << ", " << draws.letter << ", "
        << draws.octave;
    drawn[draws.hand][draws.letter][draws.octave] = true;
  }
  for (std::uint32_t hand = 0; hand < 2; ++hand) {
    for (std::uint32_t letter = 0; letter < 7; ++letter) {
      for (std::uint32_t octave = 0; octave < 4; ++octave) {
        EXPECT_TRUE(drawn[hand][letter][octave])
            << "no reading draws " << hand << ", " << letter << ", " << octave;
      }
    }
  }
}

TEST(CandidateName, EachOfTheFiftySixDrawsNamesItsOwnWellFormedCandidate) {
  std::set<NoteName> names;
  for (std::uint32_t hand = 0; hand < 2; ++hand) {
    for (std::uint32_t letter = 0; letter < 7; ++letter) {
      for (std::uint32_t octave = 0; octave < 4; ++octave) {
        const NoteName name = CandidateName({hand, letter, octave});
        ASSERT_EQ(name.size(), 4u) << name;
        const bool left = name.starts_with("lh");
        EXPECT_TRUE(left || name.starts_with("rh")) << name;
        EXPECT_GE(name[2], 'a') << name;
        EXPECT_LE(name[2], 'g') << name;
        EXPECT_GE(name[3], left ? '1' : '3') << name;
        EXPECT_LE(name[3], left ? '4' : '6') << name;
        names.insert(name);
      }
    }
  }
  EXPECT_EQ(names.size(), 56u);
}

struct NamedDraws {
  CandidateDraws draws;
  const char* name;
};

void PrintTo(const NamedDraws& d, std::ostream* out) {
  *out << d.name;
}

class CandidateNameTable : public ::testing::TestWithParam<NamedDraws> {};

TEST_P(CandidateNameTable, NamesTheHandLetterAndOctaveDrawn) {
  EXPECT_EQ(CandidateName(GetParam().draws), GetParam().name);
}

// The first and last of each draw's range, for each hand.
INSTANTIATE_TEST_SUITE_P(Corners, CandidateNameTable,
                         ::testing::Values(NamedDraws{{0, 0, 0}, "lha1"},
                                           NamedDraws{{0, 6, 3}, "lhg4"},
                                           NamedDraws{{1, 0, 0}, "rha3"},
                                           NamedDraws{{1, 6, 3}, "rhg6"},
                                           NamedDraws{{1, 2, 1}, "rhc4"}));

}  // namespace
}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteDraw.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Clock.h"
#include "RandomGenerator.h"

namespace stavello {

void PrintTo(const Note& note, std::ostream* out) {
  *out << note.pictureName();
}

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
  EXPECT_EQ(RandomNoteName(GetParam().utcMilliseconds).pictureName(), GetParam().candidate);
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

// The 2 x 7 x 4 draws a candidate can be made of: its hand, letter and octave.
std::vector<CandidateDraws> everyCandidateDraws() {
  std::vector<CandidateDraws> all;
  for (std::uint32_t hand = 0; hand < 2; ++hand) {
    for (std::uint32_t letter = 0; letter < 7; ++letter) {
      for (std::uint32_t octave = 0; octave < 4; ++octave) {
        all.push_back({hand, letter, octave});
      }
    }
  }
  return all;
}

std::size_t indexOf(const CandidateDraws& draws) {
  return (draws.hand * 7 + draws.letter) * 4 + draws.octave;
}

TEST(CandidateDrawsOf, EveryReadingOfTheDayDrawsWithinRangeAndEveryCombinationOccurs) {
  std::vector<bool> drawn(everyCandidateDraws().size());
  for (std::uint32_t reading = 0; reading < MillisecondsPerDay; ++reading) {
    const CandidateDraws draws = CandidateDrawsOf(reading);
    ASSERT_TRUE(draws.hand < 2 && draws.letter < 7 && draws.octave < 4)
        << "reading " << reading << " draws " << draws.hand << ", " << draws.letter << ", "
        << draws.octave;
    drawn[indexOf(draws)] = true;
  }
  for (const CandidateDraws& draws : everyCandidateDraws()) {
    EXPECT_TRUE(drawn[indexOf(draws)])
        << "no reading draws " << draws.hand << ", " << draws.letter << ", " << draws.octave;
  }
}

TEST(CandidateNote, EachOfTheFiftySixDrawsGivesItsOwnNoteWithinItsHandsRange) {
  std::set<Note> notes;
  std::set<std::string> names;
  for (const CandidateDraws& draws : everyCandidateDraws()) {
    const Note note = CandidateNote(draws);
    const bool left = note.hand == Hand::Left;
    EXPECT_EQ(left, draws.hand == 0) << note.pictureName();
    EXPECT_GE(note.letter, 'a') << note.pictureName();
    EXPECT_LE(note.letter, 'g') << note.pictureName();
    EXPECT_GE(note.octave, left ? 1 : 3) << note.pictureName();
    EXPECT_LE(note.octave, left ? 4 : 6) << note.pictureName();
    notes.insert(note);
    names.insert(note.pictureName());
  }
  EXPECT_EQ(notes.size(), 56u);
  EXPECT_EQ(names.size(), 56u) << "two notes share a picture name";
}

struct DrawnNote {
  CandidateDraws draws;
  Note note;
};

void PrintTo(const DrawnNote& d, std::ostream* out) {
  *out << d.note.pictureName();
}

class CandidateNoteTable : public ::testing::TestWithParam<DrawnNote> {};

TEST_P(CandidateNoteTable, IsTheHandLetterAndOctaveDrawn) {
  EXPECT_EQ(CandidateNote(GetParam().draws), GetParam().note);
}

// The first and last of each draw's range, for each hand.
INSTANTIATE_TEST_SUITE_P(Corners, CandidateNoteTable,
                         ::testing::Values(DrawnNote{{0, 0, 0}, {Hand::Left, 'a', 1}},
                                           DrawnNote{{0, 6, 3}, {Hand::Left, 'g', 4}},
                                           DrawnNote{{1, 0, 0}, {Hand::Right, 'a', 3}},
                                           DrawnNote{{1, 6, 3}, {Hand::Right, 'g', 6}},
                                           DrawnNote{{1, 2, 1}, {Hand::Right, 'c', 4}}));

}  // namespace
}  // namespace stavello

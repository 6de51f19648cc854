// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/EnglishReport.h"
#include "support/FakeClock.h"
#include "support/FakeDrillView.h"
#include "support/Readings.h"
#include "support/TestName.h"

namespace stavello {
namespace {

using support::FakeClock;
using support::FakeDrillView;
using support::ReadingForLha4;
using support::ReadingForLhe3;
using support::ReadingForRhb4;

class DrillTest : public ::testing::Test {
 protected:
  void startAtLevel(int level) {
    window.level = level;
    drill.start();
    window.log.clear();
  }
  void ticks(int count) {
    for (int i = 0; i < count; ++i) {
      drill.tick();
    }
  }
  std::size_t candidatesDrawn() const { return window.shownCandidates.size(); }
  // The countdown as the window shows it, once a refresh has written it; the refresh also turns
  // the box white, so read the flash first.
  std::string countdownShown() {
    drill.refresh();
    return window.countdownText;
  }

  FakeClock clock{{ReadingForLhe3}};
  FakeDrillView window;
  Drill drill{window, clock, NoteNaming::English, support::englishReport()};
};

TEST_F(DrillTest, StartShowsTheProgressStageThenTheNoteThenRunsTheTimerAndFocusesTheBox) {
  clock.setLocalNow(46'000.25);
  drill.start();
  EXPECT_EQ(window.log, (std::vector<std::string>{"hide Difficulty", "show Progress",
                                                  "ShowNote lhe3", "timer on", "focusAnswer"}));
  EXPECT_EQ(countdownShown(), "5");
  EXPECT_EQ(drill.tally(), (DrillTally{46'000.25, 0, 0, 0}));
}

TEST_F(DrillTest, DrawLoopRepeatsAMissingCandidateUntilTheClockReadingChanges) {
  clock.setUtcReadings({ReadingForLha4, ReadingForLha4, ReadingForLha4, ReadingForLhe3});
  drill.start();
  EXPECT_EQ(window.shownCandidates, (std::vector<std::string>{"lha4", "lha4", "lha4", "lhe3"}));
  // The rejected candidate, an A, is not the note asked: an 'e' is right, an 'a' wrong.
  drill.key('a');
  EXPECT_EQ(drill.tally().correct, 0);
  drill.key('e');
  EXPECT_EQ(drill.tally().correct, 1);
}

class TimeOutByLevel : public DrillTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimeOutByLevel, ANoteLeftAloneTimesOutAfterTenMinusLevelTicks) {
  const int level = GetParam();
  startAtLevel(level);
  const std::size_t drawn = candidatesDrawn();

  ticks(10 - level - 1);
  EXPECT_EQ(countdownShown(), "1");
  EXPECT_EQ(drill.tally().notesShown, 0);
  EXPECT_EQ(candidatesDrawn(), drawn) << "no new note before the time is up";

  drill.tick();
  EXPECT_EQ(drill.tally().notesShown, 1);
  EXPECT_EQ(drill.tally().score, 0);
  EXPECT_EQ(candidatesDrawn(), drawn + 1) << "a new note comes on the time-out";
  EXPECT_EQ(countdownShown(), std::to_string(10 - level));
}

INSTANTIATE_TEST_SUITE_P(Levels, TimeOutByLevel, ::testing::Values(1, 5, 9));

TEST_F(DrillTest, AtTheTopLevelEveryNoteTimesOutOnItsFirstTickAndScoresNothing) {
  startAtLevel(10);
  EXPECT_EQ(countdownShown(), "0");
  for (int tick = 1; tick <= 3; ++tick) {
    drill.tick();
    EXPECT_EQ(drill.tally().notesShown, tick);
    EXPECT_EQ(countdownShown(), "0") << "the countdown never goes negative";
  }

  drill.key('e');
  EXPECT_EQ(drill.tally().correct, 1);
  EXPECT_EQ(drill.tally().score, 0);
}

class CorrectAnswer : public DrillTest, public ::testing::WithParamInterface<char> {};

TEST_P(CorrectAnswer, ScoresTheSecondsLeftTurnsTheBoxGreenAndBringsTheNextNote) {
  startAtLevel(5);
  ticks(2);
  const std::size_t drawn = candidatesDrawn();

  drill.key(GetParam());

  EXPECT_EQ(drill.tally().correct, 1);
  EXPECT_EQ(drill.tally().score, 3);
  EXPECT_EQ(drill.tally().notesShown, 1);
  EXPECT_EQ(window.feedback, (Rgb{0, 255, 0}));
  EXPECT_EQ(candidatesDrawn(), drawn + 1);
  EXPECT_EQ(window.log.back(), "clearAnswer") << "the box is cleared after the new note";
  EXPECT_EQ(countdownShown(), "5") << "the new note gets the full countdown";
}

INSTANTIATE_TEST_SUITE_P(EitherCase, CorrectAnswer, ::testing::Values('e', 'E'));

class WrongAnswer : public DrillTest, public ::testing::WithParamInterface<char> {};

TEST_P(WrongAnswer, TurnsTheBoxRedAndLeavesTheNoteInPlace) {
  startAtLevel(5);
  drill.tick();
  const std::size_t drawn = candidatesDrawn();

  drill.key(GetParam());

  EXPECT_EQ(window.feedback, (Rgb{255, 0, 0}));
  EXPECT_EQ(candidatesDrawn(), drawn);
  EXPECT_EQ(drill.tally(), (DrillTally{0.0, 1, 0, 0}));
  EXPECT_EQ(window.answerClears, 1);
  EXPECT_EQ(countdownShown(), "4");
  drill.key('e');
  EXPECT_EQ(drill.tally().correct, 1) << "the same E is still asked";
}

// A wrong letter, a digit, a space, Backspace, and a byte beyond ASCII whose lower-casing
// must not turn it into anything else.
INSTANTIATE_TEST_SUITE_P(Keys, WrongAnswer,
                         ::testing::Values('d', 'F', '5', ' ', '\b', static_cast<char>(0xC5)));

struct NamingCase {
  const char* what;
  NoteNaming naming;
  std::uint32_t reading;  // draws the note asked for
  char typed;
  bool right;
};

void PrintTo(const NamingCase& c, std::ostream* out) {
  *out << c.what;
}

class AnswerByNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(AnswerByNaming, IsJudgedByTheLetterTheStudentsNamingGivesTheNote) {
  const NamingCase& c = GetParam();
  FakeClock clock{{c.reading}};
  FakeDrillView window;
  Drill drill{window, clock, c.naming, support::englishReport()};
  drill.start();

  drill.key(c.typed);

  EXPECT_EQ(drill.tally().correct, c.right ? 1 : 0);
  EXPECT_EQ(window.feedback, c.right ? Green : Red);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerByNaming,
    ::testing::Values(
        NamingCase{"English B is b", NoteNaming::English, ReadingForRhb4, 'b', true},
        NamingCase{"English B is B", NoteNaming::English, ReadingForRhb4, 'B', true},
        NamingCase{"English B is not h", NoteNaming::English, ReadingForRhb4, 'h', false},
        NamingCase{"German B is h", NoteNaming::German, ReadingForRhb4, 'h', true},
        NamingCase{"German B is H", NoteNaming::German, ReadingForRhb4, 'H', true},
        NamingCase{"German B is not b", NoteNaming::German, ReadingForRhb4, 'b', false},
        NamingCase{"German E is e", NoteNaming::German, ReadingForLhe3, 'e', true},
        NamingCase{"German E is not h", NoteNaming::German, ReadingForLhe3, 'h', false}),
    [](const auto& info) { return support::testName(info.param.what); });

TEST_F(DrillTest, CorrectAnswersAddUpTheirSecondsLeftAndTheirCount) {
  startAtLevel(5);  // every note starts at 5 seconds
  struct Answer {
    int ticksBefore;
    int score;  // the running total
    int correct;
  };
  for (const auto& [ticksBefore, score, correct] :
       {Answer{1, 4, 1}, Answer{3, 6, 2}, Answer{0, 11, 3}}) {
    ticks(ticksBefore);
    drill.key('e');
    EXPECT_EQ(drill.tally().score, score) << "after " << correct << " correct answers";
    EXPECT_EQ(drill.tally().correct, correct);
  }
  drill.refresh();
  EXPECT_EQ(window.scoreText, "11");
}

TEST_F(DrillTest, ThreeWrongKeysThenTheRightOneCountFourShownAndOneCorrect) {
  startAtLevel(5);
  for (const char typed : {'a', 'b', 'c', 'e'}) {
    drill.key(typed);
  }
  EXPECT_EQ(drill.tally().notesShown, 4);
  EXPECT_EQ(drill.tally().correct, 1);
  EXPECT_EQ(drill.tally().score, 5);
  EXPECT_EQ(window.colours, (std::vector<Rgb>{Red, Red, Red, Green}));
}

TEST_F(DrillTest, RefreshTurnsTheBoxWhiteAndWritesScoreAndCountdown) {
  startAtLevel(3);
  ticks(2);
  drill.key('e');  // scores 5, and the next note starts at 7
  drill.tick();

  drill.refresh();

  EXPECT_EQ(window.feedback, (Rgb{255, 255, 255}));
  EXPECT_EQ(window.scoreText, "5");
  EXPECT_EQ(window.countdownText, "6");
}

TEST_F(DrillTest, RefreshRunsBeforeAnyDrillHasStarted) {
  drill.refresh();
  EXPECT_EQ(window.feedback, White);
  EXPECT_EQ(window.scoreText, "0");
  EXPECT_EQ(window.countdownText, "0");
}

TEST_F(DrillTest, StopSwitchesTheTimerOffAndShowsTheReport) {
  clock.setLocalNow(46'000.0);
  startAtLevel(4);
  drill.key('x');
  drill.key('e');
  drill.key('q');  // a wrong key on the note still showing when the drill stops
  clock.setLocalNow(46'000.0 + (3'723'700.0 / MillisecondsPerDayAsDouble));
  const std::size_t drawn = candidatesDrawn();
  window.log.clear();

  drill.stop();

  EXPECT_EQ(window.log, (std::vector<std::string>{"timer off", "hide Progress", "fillStatistics",
                                                  "show Statistics"}));
  EXPECT_EQ(window.noteTimer, TimerSwitch::Off);
  EXPECT_EQ(candidatesDrawn(), drawn) << "the last note stays on screen";
  EXPECT_EQ(window.statistics,
            (std::vector<std::string>{"Difficulty Level: 4", "Time: 01:02:03", "Notes Shown: 3",
                                      "Correctly Identified: 1", "Total Score: 6"}));
}

}  // namespace
}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drill.h"

#include <utility>

#include "DifficultyLevel.h"
#include "NoteDraw.h"

namespace stavello {

namespace {

char32_t lowerAscii(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

}  // namespace

Drill::Drill(DrillWindow& window, const Clock& clock, NoteNaming naming, ReportWording wording)
    : FWindow(window), FClock(clock), FNaming(naming), FWording(std::move(wording)) {
  if (naming.answerForm() == AnswerForm::Syllable) {
    FSyllables.emplace(naming.syllables());
  }
}

void Drill::start() {
  FStartTime = FClock.localNow();
  FWindow.setStageVisibility(Stage::Difficulty, Visibility::Hidden);
  FWindow.setStageVisibility(Stage::Progress, Visibility::Shown);
  NextNote();
  FWindow.setNoteTimer(TimerSwitch::On);
  FWindow.focusAnswer();
}

void Drill::tick() {
  --FCountdown;
  // At the top level a note starts with no seconds at all; it times out on its first tick
  // instead of counting into negative seconds.
  if (FCountdown <= 0) {
    ++FNotesShown;
    if (FSyllables) {
      FSyllables->timeOut();
    }
    NextNote();
  }
}

void Drill::key(char32_t typed) {
  if (FSyllables) {
    keyOfSyllable(typed);
  } else {
    keyOfLetter(typed);
  }
}

void Drill::refresh() {
  FWindow.setFeedbackColour(White);
  FWindow.setScoreText(std::to_string(FScore));
  FWindow.setCountdownText(std::to_string(FCountdown));
}

void Drill::stop() {
  FWindow.setNoteTimer(TimerSwitch::Off);
  FWindow.setStageVisibility(Stage::Progress, Visibility::Hidden);
  ShowStatistics();
  FWindow.setStageVisibility(Stage::Statistics, Visibility::Shown);
}

void Drill::NextNote() {
  // A candidate without a picture is drawn again. While the clock shows the same reading the
  // same candidate comes back, so this waits for the next millisecond.
  Note note;
  do {
    note = RandomNoteName(FClock.utcMillisecondsOfDay());
  } while (!FWindow.ShowNote(note));
  FNoteLetter = note.letter;
  FCountdown = HighestLevel - FWindow.difficultyLevel();
}

void Drill::ShowStatistics() {
  const DateTime elapsed = FClock.localNow() - FStartTime;
  FWindow.fillStatistics(StatisticsLines(FWindow.difficultyLevel(), elapsed, tally(), FWording));
}

void Drill::keyOfLetter(char32_t typed) {
  // Every key is one answer, and the box shows the key alone.
  const char32_t expected = static_cast<unsigned char>(AnswerLetter(FNoteLetter, FNaming));
  judge(lowerAscii(typed) == expected ? std::optional(FNoteLetter) : std::nullopt);
  FWindow.clearAnswer();
}

void Drill::keyOfSyllable(char32_t typed) {
  const KeyReading reading = FSyllables->read(typed);
  if (reading.leavesSyllable) {
    judge(std::nullopt);
  }
  if (reading.beginsAnswer) {
    FWindow.clearAnswer();
  }
  if (reading.finishesAnswer) {
    judge(reading.note);
  }
}

void Drill::judge(std::optional<char> named) {
  if (named == FNoteLetter) {
    ++FCorrect;
    FScore += FCountdown;
    FWindow.setFeedbackColour(Green);
    NextNote();
  } else {
    FWindow.setFeedbackColour(Red);
  }
  ++FNotesShown;
}

}  // namespace stavello

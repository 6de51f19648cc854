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

Drill::Drill(DrillView& view, const Clock& clock, NoteNaming naming, ReportWording wording)
    : FView(view), FClock(clock), FNaming(naming), FWording(std::move(wording)) {
  if (naming.answerForm() == AnswerForm::Syllable) {
    FSyllables.emplace(naming.syllables());
  }
}

void Drill::start() {
  FStartTime = FClock.localNow();
  FView.setStageVisibility(Stage::Difficulty, Visibility::Hidden);
  FView.setStageVisibility(Stage::Progress, Visibility::Shown);
  NextNote();
  FView.setNoteTimer(TimerSwitch::On);
  FView.focusAnswer();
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
  FView.setFeedbackColour(White);
  FView.setScoreText(std::to_string(FScore));
  FView.setCountdownText(std::to_string(FCountdown));
}

void Drill::stop() {
  FView.setNoteTimer(TimerSwitch::Off);
  FView.setStageVisibility(Stage::Progress, Visibility::Hidden);
  ShowStatistics();
  FView.setStageVisibility(Stage::Statistics, Visibility::Shown);
}

void Drill::NextNote() {
  // A candidate without a picture is drawn again. While the clock shows the same reading the
  // same candidate comes back, so this waits for the next millisecond.
  Note note;
  do {
    note = RandomNoteName(FClock.utcMillisecondsOfDay());
  } while (!FView.ShowNote(note));
  FNoteLetter = note.letter;
  FCountdown = HighestLevel - FView.difficultyLevel();
}

void Drill::ShowStatistics() {
  const DateTime elapsed = FClock.localNow() - FStartTime;
  FView.fillStatistics(StatisticsLines(FView.difficultyLevel(), elapsed, tally(), FWording));
}

void Drill::keyOfLetter(char32_t typed) {
  // Every key is one answer, and the box shows the key alone.
  const char32_t expected = static_cast<unsigned char>(AnswerLetter(FNoteLetter, FNaming));
  judge(lowerAscii(typed) == expected ? std::optional(FNoteLetter) : std::nullopt);
  FView.clearAnswer();
}

void Drill::keyOfSyllable(char32_t typed) {
  const KeyReading reading = FSyllables->read(typed);
  if (reading.leavesSyllable) {
    judge(std::nullopt);
  }
  if (reading.beginsAnswer) {
    FView.clearAnswer();
  }
  if (reading.finishesAnswer) {
    judge(reading.note);
  }
}

void Drill::judge(std::optional<char> named) {
  if (named == FNoteLetter) {
    ++FCorrect;
    FScore += FCountdown;
    FView.setFeedbackColour(Green);
    NextNote();
  } else {
    FView.setFeedbackColour(Red);
  }
  ++FNotesShown;
}

}  // namespace stavello

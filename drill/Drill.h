// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "Clock.h"
#include "DrillTally.h"
#include "DrillView.h"
#include "NoteNaming.h"
#include "Statistics.h"
#include "SyllableReader.h"

namespace stavello {

// How often the window delivers the drill's two timed events: a tick takes a second off the
// countdown, and a refresh shows the score and the countdown and ends the answer's flash.
inline constexpr std::chrono::milliseconds TickPeriod{1000};
inline constexpr std::chrono::milliseconds RefreshPeriod{250};

// The rules of one drill: notes are drawn and timed, typed answers judged and scored, and the
// report written when it stops. It runs once, from start to stop, and never resets.
class Drill {
 public:
  // The naming says what the student answers with: a note's letter, with H or B for a B, or its
  // syllable. The wording is the report's, in the student's language.
  Drill(DrillView& view, const Clock& clock, NoteNaming naming, ReportWording wording);

  // The events that drive a drill, each delivered on the GUI thread.
  void start();
  void tick();  // every TickPeriod while the note timer runs
  // One character typed into the answer box. A letter is one answer; a syllable may take
  // several keys, and the box shows it whole until the next answer begins.
  void key(char32_t typed);
  void refresh();  // every RefreshPeriod while the window exists
  void stop();

  DrillTally tally() const { return {FStartTime, FNotesShown, FCorrect, FScore}; }

 private:
  void NextNote();
  void ShowStatistics();
  void keyOfLetter(char32_t typed);
  void keyOfSyllable(char32_t typed);
  // Scores an answer, right if it names the note shown.
  void judge(std::optional<char> named);

  DrillView& FView;
  const Clock& FClock;
  NoteNaming FNaming;
  ReportWording FWording;
  std::optional<SyllableReader> FSyllables;  // where the naming is solfège

  std::int32_t FCountdown = 0;
  std::int32_t FNotesShown = 0;
  std::int32_t FCorrect = 0;
  std::int32_t FScore = 0;
  char FNoteLetter = '\0';
  DateTime FStartTime = 0.0;
};

}  // namespace stavello

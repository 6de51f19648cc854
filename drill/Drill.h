// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

#include "Clock.h"
#include "DrillTally.h"
#include "DrillWindow.h"
#include "NoteNaming.h"
#include "Statistics.h"

namespace stavello {

// How often the window delivers the drill's two timed events: a tick takes a second off the
// countdown, and a refresh shows the score and the countdown and ends the answer's flash.
inline constexpr std::chrono::milliseconds TickPeriod{1000};
inline constexpr std::chrono::milliseconds RefreshPeriod{250};

// The rules of one drill: notes are drawn and timed, typed letters judged and scored, and the
// report written when it stops. It runs once, from start to stop, and never resets.
class Drill {
 public:
  // The naming says which letter answers a B; the wording is the report's, in the student's
  // language.
  Drill(DrillWindow& window, const Clock& clock, NoteNaming naming, ReportWording wording);

  // The events that drive a drill, each delivered on the GUI thread.
  void start();
  void tick();  // every TickPeriod while the note timer runs
  void key(char typed);
  void refresh();  // every RefreshPeriod while the window exists
  void stop();

  DrillTally tally() const { return {FStartTime, FNotesShown, FCorrect, FScore}; }

 private:
  void NextNote();
  void ShowStatistics();

  DrillWindow& FWindow;
  const Clock& FClock;
  NoteNaming FNaming;
  ReportWording FWording;

  std::int32_t FCountdown = 0;
  std::int32_t FNotesShown = 0;
  std::int32_t FCorrect = 0;
  std::int32_t FScore = 0;
  char FNoteLetter = '\0';
  DateTime FStartTime = 0.0;
};

}  // namespace stavello

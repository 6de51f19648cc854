// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one new note costs. A candidate without a picture is drawn again from the clock, and
// the clock gives the same candidate until its reading changes: on the system clock a rejected
// candidate therefore waits for the next millisecond, while on a clock that moves on at every
// reading it costs only another draw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "Drill.h"
#include "SystemClock.h"
#include "support/EnglishReport.h"
#include "support/FakeDrillView.h"

namespace {

using stavello::Clock;
using stavello::Drill;
using stavello::Note;
using stavello::NoteNaming;

enum class FirstCandidate { AsDrawn, Rejected };

class SteppingClock final : public Clock {
 public:
  std::uint32_t utcMillisecondsOfDay() const override {
    FReading = (FReading + 1) % stavello::MillisecondsPerDay;
    return FReading;
  }
  stavello::DateTime localNow() const override { return 0.0; }

 private:
  mutable std::uint32_t FReading = 0;
};

// A window that does no work, so only the drill is measured, beyond noting the letter of the
// note it shows, which the benchmark answers with. With FirstCandidate::Rejected the first
// candidate of every note is refused, and refused again while it comes back, as a candidate
// without a picture would be.
class QuietWindow final : public stavello::DrillView {
 public:
  explicit QuietWindow(FirstCandidate first) : FFirst(first) {}

  int difficultyLevel() const override { return 5; }
  bool ShowNote(const Note& note) override {
    if (std::exchange(FRefuseNext, false)) {
      FRefused = note;
    }
    const bool shown =
        note != FRefused && stavello::support::picturedNoteNames().contains(note.pictureName());
    if (shown) {
      FLetterShown = note.letter;
    }
    return shown;
  }
  void setFeedbackColour(stavello::Rgb) override {}
  void setCountdownText(const std::string&) override {}
  void setScoreText(const std::string&) override {}
  void clearAnswer() override { FRefuseNext = FFirst == FirstCandidate::Rejected; }
  void setStageVisibility(stavello::Stage, stavello::Visibility) override {}
  void setNoteTimer(stavello::TimerSwitch) override {}
  void focusAnswer() override {}
  void fillStatistics(const std::vector<std::string>&) override {}

  char letterShown() const { return FLetterShown; }

 private:
  FirstCandidate FFirst;
  bool FRefuseNext = false;
  std::optional<Note> FRefused;  // none until a candidate is refused
  char FLetterShown = '\0';
};

// Answers every note correctly, which sets up the next one each time.
void answerEveryNote(benchmark::State& state, const Clock& clock, FirstCandidate first) {
  QuietWindow window(first);
  Drill drill(window, clock, NoteNaming::English, stavello::support::englishReport());
  drill.start();
  for (auto _ : state) {
    drill.key(window.letterShown());
  }
  state.SetItemsProcessed(state.iterations());
}

void NextNoteOnSteppingClock(benchmark::State& state, FirstCandidate first) {
  answerEveryNote(state, SteppingClock{}, first);
}
BENCHMARK_CAPTURE(NextNoteOnSteppingClock, AsDrawn, FirstCandidate::AsDrawn);
BENCHMARK_CAPTURE(NextNoteOnSteppingClock, FirstRejected, FirstCandidate::Rejected);

void NextNoteOnSystemClock(benchmark::State& state, FirstCandidate first) {
  answerEveryNote(state, stavello::SystemClock{}, first);
}
BENCHMARK_CAPTURE(NextNoteOnSystemClock, AsDrawn, FirstCandidate::AsDrawn);
BENCHMARK_CAPTURE(NextNoteOnSystemClock, FirstRejected, FirstCandidate::Rejected)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

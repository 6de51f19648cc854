// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one whole answer costs in a drill window: from the key events for the right letter or
// syllable to the next note in its slots, with the real picture store and decoder. Runs
// offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>

#include <cstdint>

#include "Clock.h"
#include "NotesForm.h"
#include "support/Readings.h"

namespace {

// Alternates between a reading that draws "lhe3" and one that draws "rhc4", so every answer
// brings a note on the other staff: the expected letters run e, c, e, c...
class AlternatingClock final : public stavello::Clock {
 public:
  std::uint32_t utcMillisecondsOfDay() const override {
    FLeftHand = !FLeftHand;
    return FLeftHand ? stavello::support::ReadingForLhe3 : stavello::support::ReadingForRhc4;
  }
  stavello::DateTime localNow() const override { return 0.0; }

 private:
  mutable bool FLeftHand = false;
};

void typeLetter(QLineEdit& box, char letter) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier,
                  QString(QLatin1Char(letter)));
  QApplication::sendEvent(&box, &press);
}

enum class Painting { Skipped, Done };
enum class Answers { Letters, Syllables };

// The keys of a right answer: the note's letter, or its whole French syllable, whose first key
// is judged and whose second is swallowed.
const char* keysFor(char letter, Answers answers) {
  if (answers == Answers::Letters) {
    return letter == 'e' ? "e" : "c";
  }
  return letter == 'e' ? "mi" : "do";
}

void answer(benchmark::State& state, Painting painting, Answers answers) {
  const AlternatingClock clock;
  QMdiArea area;
  const stavello::NoteNaming naming = answers == Answers::Letters
                                          ? stavello::NoteNaming::English
                                          : stavello::NoteNamingOfLanguage("fr");
  auto* form = new stavello::TfrmLearnYourNotes(clock, naming, stavello::Pointer::Mouse);
  area.addSubWindow(form);
  area.show();
  form->findChild<QPushButton*>(QStringLiteral("btnStart"))->click();
  auto* box = form->findChild<QLineEdit*>(QStringLiteral("edtNote"));
  // No tick may take seconds off, or time a note out, while the answers are measured.
  form->findChild<QTimer*>(QStringLiteral("tmrNotes"))->stop();
  QApplication::processEvents();

  char expected = 'e';
  for (auto _ : state) {
    for (const char* key = keysFor(expected, answers); *key != '\0'; ++key) {
      typeLetter(*box, *key);
    }
    if (painting == Painting::Done) {
      QApplication::processEvents();
    }
    expected = expected == 'e' ? 'c' : 'e';
  }
  // Every answer must have been right: each scored the five seconds of level 5.
  QMetaObject::invokeMethod(form->findChild<QTimer*>(QStringLiteral("tmrRefresh")), "timeout");
  const auto score = form->findChild<QLabel*>(QStringLiteral("lblScore"))->text().toLongLong();
  if (score != 5 * static_cast<long long>(state.iterations())) {
    state.SkipWithError("an answer was not taken as right");
  }
}

void RightAnswerToNextNote(benchmark::State& state) {
  answer(state, Painting::Skipped, Answers::Letters);
}
BENCHMARK(RightAnswerToNextNote);

void RightAnswerToNextNotePainted(benchmark::State& state) {
  answer(state, Painting::Done, Answers::Letters);
}
BENCHMARK(RightAnswerToNextNotePainted);

void RightSyllableToNextNote(benchmark::State& state) {
  answer(state, Painting::Skipped, Answers::Syllables);
}
BENCHMARK(RightSyllableToNextNote);

}  // namespace

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the student's language costs: loading Stavello's and Qt's catalogues as the program starts,
// and making a drill window whose texts are looked up in them. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

#include "NotesForm.h"
#include "Translations.h"
#include "support/FakeClock.h"

namespace {

// The desktops measured: English, which has its own empty catalogue; German and Japanese, which
// Stavello and Qt both speak; Czech, which only Qt speaks.
const char* const Desktops[] = {"en_US", "de_DE", "ja_JP", "cs_CZ"};

void LoadTranslations(benchmark::State& state) {
  const QLocale desktop(QString::fromLatin1(Desktops[state.range(0)]));
  for (auto _ : state) {
    const stavello::Translations translations(desktop);
    benchmark::ClobberMemory();
  }
  state.SetLabel(Desktops[state.range(0)]);
}
BENCHMARK(LoadTranslations)->DenseRange(0, 3);

void NewDrillWindow(benchmark::State& state) {
  std::optional<stavello::Translations> translations;
  if (state.range(0) >= 0) {
    translations.emplace(QLocale(QString::fromLatin1(Desktops[state.range(0)])));
  }
  const stavello::support::FakeClock clock;
  for (auto _ : state) {
    const auto form = std::make_unique<stavello::TfrmLearnYourNotes>(
        clock, stavello::NoteNaming::English, stavello::Pointer::Mouse);
    benchmark::DoNotOptimize(form.get());
  }
  state.SetLabel(state.range(0) >= 0 ? Desktops[state.range(0)] : "no catalogue");
}
BENCHMARK(NewDrillWindow)->Arg(-1)->Arg(2);

}  // namespace

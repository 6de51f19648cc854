// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader on a made-up table. In every language's own table the notes that share a first
// letter are sol and si, and sol's l holds its s back anyway; a table where nothing else would
// hold it back shows that a prefix of two notes waits.
#include "SyllableReader.h"

#include <gtest/gtest.h>

#include <optional>

namespace stavello {
namespace {

constexpr SyllableSpelling Spellings[] = {{'g', U"so"}, {'b', U"si"}, {'c', U"do"}};
constexpr ScriptSyllables Scripts[] = {{Script::Latin, Spellings}};
constexpr SolfegeSyllables Syllables{"xx", Scripts};

// What a key does, by the fields of its reading.
KeyReading reading(bool begins, bool finishes, std::optional<char> note) {
  KeyReading reading;
  reading.beginsAnswer = begins;
  reading.finishesAnswer = finishes;
  reading.note = note;
  return reading;
}

TEST(SyllableReader, WaitsWhileTheKeysBeginTheSyllablesOfTwoNotes) {
  SyllableReader reader(Syllables);

  EXPECT_EQ(reader.read(U's'), reading(true, false, std::nullopt));
  EXPECT_EQ(reader.read(U'o'), reading(false, true, 'g'));
  // A key that goes on with no spelling of the note judged starts the next answer.
  EXPECT_EQ(reader.read(U'd'), reading(true, true, 'c'));
}

}  // namespace
}  // namespace stavello

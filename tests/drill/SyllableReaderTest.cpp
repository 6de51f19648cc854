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

// What a key did, field by field: whether it began an answer and finished one, and the note.
void expectReading(const KeyReading& reading, bool begins, bool finishes,
                   std::optional<char> note) {
  EXPECT_FALSE(reading.leavesSyllable);
  EXPECT_EQ(reading.beginsAnswer, begins);
  EXPECT_EQ(reading.finishesAnswer, finishes);
  EXPECT_EQ(reading.note, note);
}

TEST(SyllableReader, WaitsWhileTheKeysBeginTheSyllablesOfTwoNotes) {
  SyllableReader reader(Syllables);

  expectReading(reader.read(U's'), true, false, std::nullopt);
  expectReading(reader.read(U'o'), false, true, 'g');
  // A key that goes on with no spelling of the note judged starts the next answer.
  expectReading(reader.read(U'd'), true, true, 'c');
}

}  // namespace
}  // namespace stavello

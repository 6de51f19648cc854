// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A drill answered in solfège: syllables of one key or several, judged as soon as they name a
// note, their rest swallowed, and what a time-out does to a syllable half typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Drill.h"
#include "KeyNormalisation.h"
#include "NoteNaming.h"
#include "support/EnglishReport.h"
#include "support/FakeClock.h"
#include "support/FakeDrillView.h"
#include "support/Readings.h"
#include "support/TestName.h"
#include "support/Utf8.h"

namespace stavello {
namespace {

using support::FakeClock;
using support::FakeDrillView;
using support::utf8;

// In the keys of a case, lets the note on screen time out rather than typing anything.
constexpr char32_t TimeOut = U'⏱';

// A drill at level 9, where a note times out on its first tick, showing the notes listed in
// turn, the last of them again and again.
struct SolfegeDrill {
  SolfegeDrill(const char* language, std::string_view notes) : clock(readingsFor(notes)) {
    window.level = 9;
    drill.emplace(window, clock, NoteNamingOfLanguage(language), support::englishReport());
    drill->start();
  }

  static std::vector<std::uint32_t> readingsFor(std::string_view notes) {
    std::vector<std::uint32_t> readings;
    for (const char note : notes) {
      readings.push_back(support::ReadingForLetter(note));
    }
    return readings;
  }

  void type(std::u32string_view keys) {
    for (const char32_t key : keys) {
      if (key == TimeOut) {
        drill->tick();
      } else {
        drill->key(key);
      }
    }
  }

  // Each answer's flash in turn: G for a right one, R for a wrong one.
  std::string verdicts() const {
    std::string flashes;
    for (const Rgb colour : window.colours) {
      flashes += colour == Green ? 'G' : 'R';
    }
    return flashes;
  }

  FakeClock clock;
  FakeDrillView window;
  std::optional<Drill> drill;
};

struct KeysCase {
  const char* what;
  const char* language;
  const char* notes;  // shown in turn, each as its letter
  std::u32string_view keys;
  const char* verdicts;  // each answer's flash: G right, R wrong
  int answersBegun;      // how often the box is cleared for the next answer
};

void PrintTo(const KeysCase& c, std::ostream* out) {
  *out << c.what << ": " << utf8(c.keys);
}

class SyllableKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(SyllableKeys, AreJudgedAsTheAnswersTheyMake) {
  const KeysCase& c = GetParam();
  SolfegeDrill drill(c.language, c.notes);

  drill.type(c.keys);

  const std::string verdicts = c.verdicts;
  EXPECT_EQ(drill.verdicts(), verdicts);
  const int timeOuts = static_cast<int>(std::ranges::count(c.keys, TimeOut));
  const int right = static_cast<int>(std::ranges::count(verdicts, 'G'));
  // Each answer counts once, and each time-out as it does with letters.
  EXPECT_EQ(drill.drill->tally(),
            (DrillTally{0.0, static_cast<int>(verdicts.size()) + timeOuts, right, right}));
  EXPECT_EQ(drill.window.answerClears, c.answersBegun);
}

INSTANTIATE_TEST_SUITE_P(
    JudgedAtOnce, SyllableKeys,
    ::testing::Values(KeysCase{"d is do", "fr", "c", U"d", "G", 1},
                      KeysCase{"u is ut", "fr", "c", U"u", "G", 1},
                      KeysCase{"r is ré, wrong for a C", "fr", "c", U"r", "R", 1},
                      KeysCase{"the rest of a wrong syllable is swallowed", "fr", "c", U"ré", "R",
                               1},
                      KeysCase{"Cyrillic d is do", "ru", "c", U"д", "G", 1},
                      KeysCase{"Cyrillic l is la", "ru", "a", U"л", "G", 1},
                      KeysCase{"a Latin d is do on a Russian desktop", "ru", "c", U"d", "G", 1}),
    [](const auto& info) { return support::testName(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Waiting, SyllableKeys,
    ::testing::Values(
        KeysCase{"s waits", "fr", "g", U"s", "", 1},
        KeysCase{"so waits for the l of sol", "fr", "g", U"so", "", 1},
        KeysCase{"sol is judged at its l", "fr", "g", U"sol", "G", 1},
        KeysCase{"si is judged at its i", "fr", "b", U"si", "G", 1},
        KeysCase{"Cyrillic sol is judged at its l", "ru", "g", U"сол", "G", 1},
        KeysCase{"Cyrillic si is judged at its i", "ru", "b", U"си", "G", 1},
        KeysCase{"sd: the s is wrong, the d is do", "fr", "c", U"sd", "RG", 2},
        KeysCase{"ss: the first s is wrong, the second waits", "fr", "g", U"ss", "R", 2},
        KeysCase{"s then Backspace: two wrong answers", "fr", "g", U"s\b", "RR", 2},
        KeysCase{"sod: so is wrong, d is do", "fr", "c", U"sod", "RG", 2},
        KeysCase{"Cyrillic s then a Latin o: no script mixes", "ru", "g", U"сo", "RR", 2},
        KeysCase{"s ends at a space, which is no answer", "fr", "g", U"s ", "R", 1},
        KeysCase{"Arabic sīn waits as s does", "ar", "g", U"سو", "", 1},
        KeysCase{"Arabic sol with ṣād waits for its lām", "ar", "g", U"صو", "", 1},
        KeysCase{"Arabic sol with ṣād", "ar", "g", U"صول", "G", 1},
        KeysCase{"Vietnamese son", "vi", "g", U"son", "G", 1}),
    [](const auto& info) { return support::testName(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Swallowing, SyllableKeys,
    ::testing::Values(
        KeysCase{"solla", "fr", "ga", U"solla", "GG", 2},
        KeysCase{"dore", "fr", "cd", U"dore", "GG", 2},
        KeysCase{"sisi", "fr", "bb", U"sisi", "GG", 2},
        KeysCase{"Cyrillic lala", "ru", "aa", U"ляля", "GG", 2},
        KeysCase{"Cyrillic sol, its soft sign swallowed", "ru", "gc", U"сольд", "GG", 2},
        KeysCase{"a second d starts a second do", "fr", "cc", U"dd", "GG", 2},
        KeysCase{"an o after do is an answer of its own", "fr", "cd", U"doo", "GR", 2},
        KeysCase{"a Latin o after a Cyrillic d is no part of do", "ru", "cd", U"дo", "GR", 2},
        KeysCase{"a Ukrainian i after m is another letter", "uk", "ed", U"ми", "GR", 2},
        KeysCase{"lya, as Russian in Latin letters spells la", "ru", "a", U"lya", "G", 1},
        KeysCase{"do re mi", "fr", "cde", U"do re mi", "GGG", 3},
        KeysCase{"a space straight after the judging key", "fr", "cd", U"d r", "GG", 2},
        KeysCase{"Enter ends a syllable too", "fr", "cd", U"do\rré", "GG", 2},
        KeysCase{"a second space is a wrong answer", "fr", "cd", U"do  re", "GRG", 3},
        KeysCase{"a space alone is a wrong answer", "fr", "c", U" ", "R", 1},
        KeysCase{"an accent typed on its own is no key", "fr", "d", U"r\u0301e\u0301", "G", 1},
        KeysCase{"nor is an Arabic vowel sign", "fa", "g", U"س\u064Fل", "G", 1},
        KeysCase{"nor a Hebrew point", "he", "c", U"ד\u05BCו", "G", 1},
        KeysCase{"a Cyrillic letter's mark makes another letter", "ru", "ed", U"ми\u0306", "GR",
                 2},
        KeysCase{"the key of lam with alif", "ar", "a", U"\uFEFB", "G", 1}),
    [](const auto& info) { return support::testName(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    WrongKeys, SyllableKeys,
    ::testing::Values(KeysCase{"a letter that starts no syllable", "fr", "c", U"x", "R", 1},
                      KeysCase{"e, which starts no syllable", "fr", "e", U"e", "R", 1},
                      KeysCase{"a digit", "fr", "c", U"5", "R", 1},
                      KeysCase{"Backspace", "fr", "c", U"\b", "R", 1},
                      KeysCase{"a whole syllable of another note", "fr", "c", U"mi", "R", 1},
                      KeysCase{"three wrong, then right", "fr", "c", U"xmisd", "RRRG", 4}),
    [](const auto& info) { return support::testName(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    TimeOuts, SyllableKeys,
    ::testing::Values(KeysCase{"s dropped at a time-out is no answer", "fr", "gg", U"s⏱", "", 1},
                      KeysCase{"the rest of a dropped s is swallowed", "fr", "gg", U"s⏱ol", "", 1},
                      KeysCase{"and so is that of a dropped so", "fr", "gg", U"so⏱l", "", 1},
                      KeysCase{"do typed after a timed-out s", "fr", "gc", U"s⏱do", "G", 2},
                      KeysCase{"a key that does not go on with the dropped s", "fr", "ga",
                               U"s⏱ola", "R", 2},
                      KeysCase{"a time-out ends the swallowing of a judged syllable", "fr", "cee",
                               U"d⏱o", "GR", 2},
                      KeysCase{"a space ends a dropped syllable", "fr", "gd", U"s⏱ re", "G", 2}),
    [](const auto& info) { return support::testName(info.param.what); });

// Every spelling in every language's table, typed whole as it is written, in lower case and in
// upper case: one right answer, whose rest is swallowed.
struct SpellingCase {
  const char* language;
  const char* region;
};

class EverySpelling : public ::testing::TestWithParam<SpellingCase> {};

std::u32string upperCase(std::u32string_view spelling) {
  // The upper case of the unaccented Latin, Cyrillic and Greek letters, by the distance Unicode
  // keeps between their cases; the others stay as they are.
  std::u32string upper;
  for (const char32_t letter : spelling) {
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'а' && letter <= U'я') ||
        (letter >= U'α' && letter <= U'ω' && letter != U'ς')) {
      upper += letter - 0x20;
    } else if (letter >= U'ѐ' && letter <= U'џ') {
      upper += letter - 0x50;
    } else {
      upper += letter;
    }
  }
  return upper;
}

TEST_P(EverySpelling, TypedWholeIsOneRightAnswer) {
  const NoteNaming naming = NoteNamingOfLanguage(GetParam().language, GetParam().region);
  for (const ScriptSyllables& script : naming.syllables().scripts) {
    for (const SyllableSpelling& spelling : script.spellings) {
      for (const std::u32string& typed :
           {std::u32string(spelling.spelling), upperCase(spelling.spelling)}) {
        FakeClock clock{{support::ReadingForLetter(spelling.noteLetter)}};
        FakeDrillView window;
        Drill drill{window, clock, naming, support::englishReport()};
        drill.start();
        for (const char32_t key : typed) {
          drill.key(key);
        }
        EXPECT_EQ(drill.tally().correct, 1) << utf8(typed);
        EXPECT_EQ(drill.tally().notesShown, 1) << utf8(typed);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EverySpelling,
    ::testing::Values(SpellingCase{"fr", ""}, SpellingCase{"it", ""}, SpellingCase{"es", ""},
                      SpellingCase{"pt", ""}, SpellingCase{"ca", ""}, SpellingCase{"gl", ""},
                      SpellingCase{"ro", ""}, SpellingCase{"nl", "BE"}, SpellingCase{"tr", ""},
                      SpellingCase{"vi", ""}, SpellingCase{"el", ""}, SpellingCase{"ru", ""},
                      SpellingCase{"uk", ""}, SpellingCase{"be", ""}, SpellingCase{"bg", ""},
                      SpellingCase{"he", ""}, SpellingCase{"ar", ""}, SpellingCase{"fa", ""}),
    [](const auto& info) { return std::string(info.param.language) + info.param.region; });

// How a key is read: its own lower case, without the accents of a Latin or Greek letter, but
// with the marks that make Cyrillic letters of their own.
struct KeyCase {
  char32_t typed;
  char32_t read;
};

class KeyReadAs : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyReadAs, ItsNormalisedLetter) {
  EXPECT_EQ(static_cast<std::uint32_t>(NormalisedKey(GetParam().typed)),
            static_cast<std::uint32_t>(GetParam().read));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, KeyReadAs,
    ::testing::Values(KeyCase{U'R', U'r'}, KeyCase{U'é', U'e'}, KeyCase{U'É', U'e'},
                      KeyCase{U'ó', U'o'}, KeyCase{U'İ', U'i'}, KeyCase{U'ı', U'ı'},
                      KeyCase{U'ș', U's'}, KeyCase{U'Ồ', U'o'}, KeyCase{U'Đ', U'đ'},
                      KeyCase{U'ά', U'α'}, KeyCase{U'Ό', U'ο'}, KeyCase{U'ΐ', U'ι'},
                      KeyCase{U'Σ', U'σ'}, KeyCase{U'ς', U'ς'}, KeyCase{U'Д', U'д'},
                      KeyCase{U'й', U'й'}, KeyCase{U'Й', U'й'}, KeyCase{U'ё', U'ё'},
                      KeyCase{U'Ї', U'ї'}, KeyCase{U'І', U'і'}, KeyCase{U'ד', U'ד'},
                      KeyCase{U'5', U'5'}, KeyCase{U' ', U' '}));

TEST(SyllableScore, IsTheSecondsLeftWhenTheSyllableIsJudged) {
  FakeClock clock{{support::ReadingForRhg3, support::ReadingForRhc4}};
  FakeDrillView window;
  window.level = 5;  // five seconds a note
  Drill drill{window, clock, NoteNamingOfLanguage("fr"), support::englishReport()};
  drill.start();

  drill.key(U's');
  drill.tick();
  drill.key(U'o');
  drill.tick();
  drill.key(U'l');  // judged here, with three seconds left
  drill.tick();
  drill.key(U'd');  // the next note, with four left
  drill.tick();
  drill.key(U'o');

  EXPECT_EQ(drill.tally(), (DrillTally{0.0, 2, 2, 7}));
}

}  // namespace
}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which naming each language's students get, and the syllable tables themselves: every spelling
// in its script, and a full set of notes in every script.
#include "NoteNaming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "support/Utf8.h"

namespace stavello {
namespace {

using support::utf8;

struct LanguageCase {
  const char* language;
  const char* region;
  std::u32string_view answers;  // as the answer box names them, C to B, a space between
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.language << '_' << c.region;
}

std::string nameOf(const LanguageCase& c) {
  const std::string language = c.language;
  return (language.empty() ? std::string("none") : language) +
         (*c.region != '\0' ? std::string("_") + c.region : std::string());
}

// What a student of the naming answers each note with, C to B, a space between: the letters, or
// the syllables the answer box names.
std::u32string shownAnswers(NoteNaming naming) {
  std::u32string shown;
  for (std::size_t note = 0; note < 7; ++note) {
    const std::u32string answer =
        naming.answerForm() == AnswerForm::Letter
            ? std::u32string(1, static_cast<char32_t>(AnswerLetter("cdefgab"[note], naming)))
            : std::u32string(ShownSyllables(naming.syllables())[note]);
    shown += (shown.empty() ? U"" : U" ") + answer;
  }
  return shown;
}

class NamingOfLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(NamingOfLanguage, IsTheOneItsSchoolsTeach) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(utf8(shownAnswers(NoteNamingOfLanguage(c.language, c.region))), utf8(c.answers));
}

constexpr std::u32string_view Letters = U"c d e f g a b";
constexpr std::u32string_view LettersWithH = U"c d e f g a h";

// The languages whose students name the notes by solfège, with the syllables they are taught.
constexpr LanguageCase SolfegeLanguages[] = {
    {"fr", "FR", U"do ré mi fa sol la si"},  {"fr", "CA", U"do ré mi fa sol la si"},
    {"it", "IT", U"do re mi fa sol la si"},  {"es", "ES", U"do re mi fa sol la si"},
    {"es", "MX", U"do re mi fa sol la si"},  {"pt", "PT", U"dó ré mi fá sol lá si"},
    {"pt", "BR", U"dó ré mi fá sol lá si"},  {"ca", "ES", U"do re mi fa sol la si"},
    {"gl", "ES", U"dó re mi fa sol la si"},  {"ro", "RO", U"do re mi fa sol la si"},
    {"nl", "BE", U"do re mi fa sol la si"},  {"tr", "TR", U"do re mi fa sol la si"},
    {"vi", "VN", U"đô rê mi pha son la si"}, {"el", "GR", U"ντο ρε μι φα σολ λα σι"},
    {"ru", "RU", U"до ре ми фа соль ля си"}, {"uk", "UA", U"до ре мі фа соль ля сі"},
    {"be", "BY", U"до рэ мі фа соль ля сі"}, {"bg", "BG", U"до ре ми фа сол ла си"},
    {"he", "IL", U"דו רה מי פה סול לה סי"},  {"ar", "EG", U"دو ري مي فا صول لا سي"},
    {"fa", "IR", U"دو ر می فا سل لا سی"},
};

INSTANTIATE_TEST_SUITE_P(Solfege, NamingOfLanguage, ::testing::ValuesIn(SolfegeLanguages),
                         [](const auto& info) { return nameOf(info.param); });

INSTANTIATE_TEST_SUITE_P(
    Letters, NamingOfLanguage,
    ::testing::Values(
        // Those that name B natural H, whether or not Stavello speaks them.
        LanguageCase{"de", "DE", LettersWithH}, LanguageCase{"de", "AT", LettersWithH},
        LanguageCase{"pl", "PL", LettersWithH}, LanguageCase{"cs", "CZ", LettersWithH},
        LanguageCase{"sk", "SK", LettersWithH}, LanguageCase{"hu", "HU", LettersWithH},
        LanguageCase{"da", "DK", LettersWithH}, LanguageCase{"nb", "NO", LettersWithH},
        LanguageCase{"nn", "NO", LettersWithH}, LanguageCase{"sv", "SE", LettersWithH},
        LanguageCase{"fi", "FI", LettersWithH}, LanguageCase{"et", "EE", LettersWithH},
        LanguageCase{"lv", "LV", LettersWithH}, LanguageCase{"lt", "LT", LettersWithH},
        LanguageCase{"sr", "RS", LettersWithH}, LanguageCase{"hr", "HR", LettersWithH},
        LanguageCase{"sl", "SI", LettersWithH},
        // Those that name it B, and what is no language at all. Dutch is taught by letter in
        // the Netherlands, as it is wherever the region is not Belgium.
        LanguageCase{"en", "US", Letters}, LanguageCase{"nl", "NL", Letters},
        LanguageCase{"nl", "", Letters}, LanguageCase{"ja", "JP", Letters},
        LanguageCase{"zh", "CN", Letters}, LanguageCase{"ko", "KR", Letters},
        LanguageCase{"C", "", Letters}, LanguageCase{"", "", Letters}),
    [](const auto& info) { return nameOf(info.param); });

// Where a letter stands in Unicode: a spelling with a letter of another script, such as a Latin
// "o" among Cyrillic letters, looks right and can never be typed on the student's layout.
bool isInScript(char32_t letter, Script script) {
  const auto within = [letter](char32_t first, char32_t last) {
    return letter >= first && letter <= last;
  };
  switch (script) {
    case Script::Latin:
      return within(U'a', U'z') || within(0x00C0, 0x024F) || within(0x1E00, 0x1EFF);
    case Script::Greek:
      return within(0x0370, 0x03FF) || within(0x1F00, 0x1FFF);
    case Script::Cyrillic:
      return within(0x0400, 0x052F);
    case Script::Hebrew:
      return within(0x05D0, 0x05EA);
    case Script::Arabic:  // with the ligature of lām and alif that keyboards type
      return within(0x0620, 0x064A) || within(0x066E, 0x06D3) || letter == 0xFEFB;
  }
  return false;
}

class SyllableTable : public ::testing::TestWithParam<LanguageCase> {
 protected:
  const SolfegeSyllables& syllables() const {
    return NoteNamingOfLanguage(GetParam().language, GetParam().region).syllables();
  }
};

TEST_P(SyllableTable, NamesEveryNoteInEveryScript) {
  for (const ScriptSyllables& script : syllables().scripts) {
    for (const char note : {'c', 'd', 'e', 'f', 'g', 'a', 'b'}) {
      EXPECT_TRUE(std::ranges::any_of(
          script.spellings, [note](const SyllableSpelling& s) { return s.noteLetter == note; }))
          << "no syllable for " << note << " in script " << static_cast<int>(script.script);
    }
  }
}

TEST_P(SyllableTable, SpellsEverySyllableInItsOwnScript) {
  for (const ScriptSyllables& script : syllables().scripts) {
    for (const SyllableSpelling& spelling : script.spellings) {
      EXPECT_FALSE(spelling.spelling.empty());
      for (const char32_t letter : spelling.spelling) {
        EXPECT_TRUE(isInScript(letter, script.script))
            << "U+" << std::hex << static_cast<std::uint32_t>(letter) << " in "
            << utf8(spelling.spelling);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SyllableTable, ::testing::ValuesIn(SolfegeLanguages),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace stavello

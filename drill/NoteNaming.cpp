// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteNaming.h"

#include <algorithm>

namespace stavello {

namespace {

// The languages of the countries whose music schools name the notes by letter, with H for B
// natural: German, the West Slavic languages and those of the former Yugoslavia, Hungarian, the
// Nordic and the Baltic languages.
constexpr std::string_view GermanNamingLanguages[] = {
    "bs",  // Bosnian
    "cs",  // Czech
    "da",  // Danish
    "de",  // German
    "et",  // Estonian
    "fi",  // Finnish
    "hr",  // Croatian
    "hu",  // Hungarian
    "is",  // Icelandic
    "lb",  // Luxembourgish
    "lt",  // Lithuanian
    "lv",  // Latvian
    "nb",  // Norwegian Bokmål
    "nn",  // Norwegian Nynorsk
    "no",  // Norwegian
    "pl",  // Polish
    "sk",  // Slovak
    "sl",  // Slovenian
    "sr",  // Serbian
    "sv",  // Swedish
};

// The notes in the order students learn them, C to B.
constexpr char NotesFromC[] = {'c', 'd', 'e', 'f', 'g', 'a', 'b'};

// Each note's letter as a string of its own, for the letter namings' answers.
constexpr std::u32string_view LetterNames[] = {U"a", U"b", U"c", U"d", U"e", U"f", U"g", U"h"};

}  // namespace

char AnswerLetter(char noteLetter, NoteNaming naming) {
  return naming == NoteNaming::German && noteLetter == 'b' ? 'h' : noteLetter;
}

std::array<std::u32string_view, 7> ShownAnswers(NoteNaming naming) {
  std::array<std::u32string_view, 7> answers;
  for (std::size_t note = 0; note < answers.size(); ++note) {
    const char letter = NotesFromC[note];
    if (naming.answerForm() == AnswerForm::Letter) {
      answers[note] = LetterNames[AnswerLetter(letter, naming) - 'a'];
      continue;
    }
    const auto& spellings = naming.syllables().scripts.front().spellings;
    answers[note] = std::ranges::find(spellings, letter, &SyllableSpelling::noteLetter)->spelling;
  }
  return answers;
}

NoteNaming NoteNamingOfLanguage(std::string_view language, std::string_view region) {
  if (const SolfegeSyllables* syllables = SolfegeOfLanguage(language, region)) {
    return NoteNaming::Solfege(*syllables);
  }
  return std::ranges::find(GermanNamingLanguages, language) != std::end(GermanNamingLanguages)
             ? NoteNaming::German
             : NoteNaming::English;
}

}  // namespace stavello

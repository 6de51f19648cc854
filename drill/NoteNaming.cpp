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

}  // namespace

char AnswerLetter(char noteLetter, NoteNaming naming) {
  return naming == NoteNaming::German && noteLetter == 'b' ? 'h' : noteLetter;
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

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteNaming.h"

#include <algorithm>
#include <array>

namespace stavello {

namespace {

// The languages of the countries whose music schools name B natural H: German, the West and East
// Slavic languages and those of the former Yugoslavia, Hungarian, the Nordic and the Baltic
// languages. Dutch and Flemish students say B, as do those of the Romance languages, who name
// notes by solfège.
constexpr std::array<std::string_view, 23> GermanNamingLanguages{
    "be",  // Belarusian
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
    "ru",  // Russian
    "sk",  // Slovak
    "sl",  // Slovenian
    "sr",  // Serbian
    "sv",  // Swedish
    "uk",  // Ukrainian
};

}  // namespace

char AnswerLetter(char noteLetter, NoteNaming naming) {
  return naming == NoteNaming::German && noteLetter == 'b' ? 'h' : noteLetter;
}

NoteNaming NoteNamingOfLanguage(std::string_view language) {
  return std::ranges::find(GermanNamingLanguages, language) != GermanNamingLanguages.end()
             ? NoteNaming::German
             : NoteNaming::English;
}

}  // namespace stavello

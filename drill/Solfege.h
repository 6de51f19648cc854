// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string_view>

namespace stavello {

// The scripts that students write syllables in.
enum class Script { Latin, Greek, Cyrillic, Hebrew, Arabic };

// One way a note's syllable is written: "ré", or "re", for D.
struct SyllableSpelling {
  char noteLetter;  // 'a' to 'g'
  std::u32string_view spelling;
};

// Every spelling that a language's students write for the seven notes in one script. The first
// spelling of each note is the one they are taught, which the answer box names.
struct ScriptSyllables {
  Script script;
  std::span<const SyllableSpelling> spellings;
};

// The syllables of one language's fixed-do solfège: in the language's own script first, then in
// any other that its students type them in, such as Latin letters on a Russian keyboard.
struct SolfegeSyllables {
  std::string_view language;  // the ISO 639 code
  std::span<const ScriptSyllables> scripts;
};

// The syllables the answer box names, C to B: each note's first spelling in the language's own
// script, "do" to "si".
std::array<std::u32string_view, 7> ShownSyllables(const SolfegeSyllables& syllables);

// The syllables of the language, by its ISO 639 code and its region's ISO 3166 code where the
// region decides; none where the language's students name notes by letter.
const SolfegeSyllables* SolfegeOfLanguage(std::string_view language, std::string_view region);

}  // namespace stavello

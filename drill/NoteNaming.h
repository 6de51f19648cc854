// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace stavello {

// How students name the note a step below C. English-speaking students, and most others who name
// notes by letter, call it B. In German-speaking countries, Scandinavia and much of Central and
// Eastern Europe it is H, and B there means B flat.
enum class NoteNaming { English, German };

// The letter a student types for a note's letter, 'a' to 'g': the same letter, but for 'b', which
// German naming calls 'h'.
char AnswerLetter(char noteLetter, NoteNaming naming);

// The naming taught to the speakers of a language, by its ISO 639 code ("de", "cs"): German for
// the languages of the countries that name B natural H, English for every other.
NoteNaming NoteNamingOfLanguage(std::string_view language);

}  // namespace stavello

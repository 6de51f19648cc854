// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "Solfege.h"

namespace stavello {

// Whether an answer is a note's letter, one key, or its solfège syllable, one key or more.
enum class AnswerForm { Letter, Syllable };

// How students name the notes, as they were taught: by letter, A to G, as English-speaking
// students do; by letter with H for B natural, as in German-speaking countries, much of Central
// Europe and Scandinavia, where B means B flat; or by the fixed-do syllables of their language,
// do, ré, mi, as in France, Italy, Spain or Russia. A small value, copied freely: a solfège
// naming refers to its language's table, which lives as long as the program.
class NoteNaming {
 public:
  static const NoteNaming English;
  static const NoteNaming German;
  static constexpr NoteNaming Solfege(const SolfegeSyllables& syllables) {
    return NoteNaming(&syllables);
  }

  AnswerForm answerForm() const { return FSyllables ? AnswerForm::Syllable : AnswerForm::Letter; }
  // Only for a solfège naming.
  const SolfegeSyllables& syllables() const { return *FSyllables; }

  bool operator==(const NoteNaming&) const = default;

 private:
  enum class Letters { AToG, WithH };

  explicit constexpr NoteNaming(Letters letters) : FLetters(letters) {}
  explicit constexpr NoteNaming(const SolfegeSyllables* syllables) : FSyllables(syllables) {}

  Letters FLetters = Letters::AToG;
  const SolfegeSyllables* FSyllables = nullptr;
};

inline constexpr NoteNaming NoteNaming::English{NoteNaming::Letters::AToG};
inline constexpr NoteNaming NoteNaming::German{NoteNaming::Letters::WithH};

// The letter a student types for a note's letter, 'a' to 'g', where the naming is by letter: the
// same letter, but for 'b', which German naming calls 'h'.
char AnswerLetter(char noteLetter, NoteNaming naming);

// The naming taught to the speakers of a language, by its ISO 639 code ("de", "fr") and the
// ISO 3166 code of the speaker's region ("BE"), since the region decides for some languages.
NoteNaming NoteNamingOfLanguage(std::string_view language, std::string_view region = {});

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Solfege.h"

namespace stavello {

// What one typed key does to the answers a student types in solfège.
struct KeyReading {
  // A syllable that waited for this key, which does not continue it: one wrong answer, before
  // anything the key itself does.
  bool leavesSyllable = false;
  // The key starts the next answer, which the answer box shows from here on.
  bool beginsAnswer = false;
  // The key finishes an answer, which names a note or none.
  bool finishesAnswer = false;
  std::optional<char> note;  // of the finished answer: 'a' to 'g'
};

// Reads the keys a student types as solfège syllables, one answer for each syllable. A syllable
// is judged as soon as the keys typed name one note, so a student who knows the note need not
// type the rest: "d" is do. The rest is then swallowed, "o" and all, up to a space or Enter,
// which ends it too, or the first key that does not continue it, which starts the next answer.
// One exception: where the rest could also start another syllable, the keys wait for it, as
// "so" waits for the "l" of "sol", which might otherwise be the start of "la". A syllable
// continues only in the script it began in, as every spelling is in one script.
class SyllableReader {
 public:
  explicit SyllableReader(const SolfegeSyllables& syllables);

  KeyReading read(char32_t typed);
  // The note's time ran out: a waiting syllable is dropped without an answer, though the keys
  // that would have finished it are still swallowed, and any other swallowing ends.
  void timeOut();

 private:
  struct Spelling {
    char noteLetter;
    std::u32string keys;  // normalised as keys are
  };
  enum class Phase { Idle, Waiting, Swallowing };

  KeyReading begin(char32_t key, KeyReading reading);
  // Whether any spelling goes on with these keys.
  bool continues(const std::u32string& keys) const;
  // The note the keys name, if they name one already.
  std::optional<char> named(const std::u32string& keys) const;
  bool startsSyllable(char32_t key) const;

  std::vector<Spelling> FSpellings;
  Phase FPhase = Phase::Idle;
  std::u32string FKeys;  // of the syllable being typed, waiting or swallowed
};

}  // namespace stavello

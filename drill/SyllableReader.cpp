// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SyllableReader.h"

#include <algorithm>

#include "KeyNormalisation.h"

namespace stavello {

namespace {

bool endsSyllable(char32_t key) {
  return key == U' ' || key == U'\r' || key == U'\n';
}

}  // namespace

SyllableReader::SyllableReader(const SolfegeSyllables& syllables) {
  for (const ScriptSyllables& script : syllables.scripts) {
    for (const SyllableSpelling& spelling : script.spellings) {
      std::u32string keys;
      for (const char32_t letter : spelling.spelling) {
        keys += NormalisedKey(letter);
      }
      FSpellings.push_back({spelling.noteLetter, std::move(keys)});
    }
  }
}

KeyReading SyllableReader::read(char32_t typed) {
  // A mark typed on its own belongs to the letter before it: an accent is not read, but a mark
  // that makes another letter, as й of и, is a key, and one that no syllable goes on with.
  const bool marksLetter = FPhase != Phase::Idle && MarksMakeOtherLetters(FKeys.back());
  if (IsCombiningMark(typed) && !marksLetter) {
    return {};
  }
  const char32_t key = NormalisedKey(typed);
  KeyReading reading;
  if (FPhase == Phase::Swallowing) {
    if (continues(FKeys + key)) {
      FKeys += key;
      return reading;
    }
    FPhase = Phase::Idle;
    if (endsSyllable(key)) {
      return reading;
    }
  }
  if (FPhase == Phase::Waiting) {
    if (continues(FKeys + key)) {
      FKeys += key;
      if (const std::optional<char> note = named(FKeys)) {
        FPhase = Phase::Swallowing;
        reading.finishesAnswer = true;
        reading.note = note;
      }
      return reading;
    }
    FPhase = Phase::Idle;
    reading.leavesSyllable = true;
    // The space that ends a syllable is no answer of its own, even where the syllable was one
    // that names no note.
    if (endsSyllable(key)) {
      return reading;
    }
  }
  return begin(key, reading);
}

void SyllableReader::timeOut() {
  if (FPhase == Phase::Waiting) {
    FPhase = Phase::Swallowing;
  } else {
    FPhase = Phase::Idle;
  }
}

KeyReading SyllableReader::begin(char32_t key, KeyReading reading) {
  reading.beginsAnswer = true;
  FKeys.assign(1, key);
  if (!continues(FKeys)) {
    FPhase = Phase::Idle;
    reading.finishesAnswer = true;
    return reading;
  }
  if (const std::optional<char> note = named(FKeys)) {
    FPhase = Phase::Swallowing;
    reading.finishesAnswer = true;
    reading.note = note;
  } else {
    FPhase = Phase::Waiting;
  }
  return reading;
}

bool SyllableReader::continues(const std::u32string& keys) const {
  // Once a syllable is judged, every spelling that goes on with its keys is of its note.
  return std::ranges::any_of(
      FSpellings, [&](const Spelling& spelling) { return spelling.keys.starts_with(keys); });
}

std::optional<char> SyllableReader::named(const std::u32string& keys) const {
  std::optional<char> note;
  for (const Spelling& spelling : FSpellings) {
    if (!spelling.keys.starts_with(keys)) {
      continue;
    }
    if (note && *note != spelling.noteLetter) {
      return std::nullopt;  // more than one note begins so
    }
    note = spelling.noteLetter;
    // Were the syllable judged here, a key of the rest that can also start a syllable would be
    // read as the rest: the keys wait for it.
    const std::u32string_view rest = std::u32string_view(spelling.keys).substr(keys.size());
    if (std::ranges::any_of(rest, [this](char32_t letter) { return startsSyllable(letter); })) {
      return std::nullopt;
    }
  }
  return note;
}

bool SyllableReader::startsSyllable(char32_t key) const {
  return std::ranges::any_of(FSpellings,
                             [key](const Spelling& spelling) { return spelling.keys[0] == key; });
}

}  // namespace stavello

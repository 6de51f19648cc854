// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyNormalisation.h"

#include <algorithm>

#include "LetterFolds.h"

namespace stavello {

char32_t NormalisedKey(char32_t typed) {
  const auto* fold = std::ranges::lower_bound(LetterFolds, typed, {}, &LetterFold::letter);
  return fold != LetterFolds.end() && fold->letter == typed ? fold->folded : typed;
}

bool IsCombiningMark(char32_t typed) {
  const auto within = [typed](char32_t first, char32_t last) {
    return typed >= first && typed <= last;
  };
  // The accents of the Latin, Greek and Cyrillic letters, Hebrew's points and cantillation marks
  // (but its punctuation among them), and Arabic's vowel signs.
  return within(0x0300, 0x036F) ||
         (within(0x0591, 0x05C7) && typed != 0x05BE && typed != 0x05C0 && typed != 0x05C3 &&
          typed != 0x05C6) ||
         within(0x0610, 0x061A) || within(0x064B, 0x065F) || typed == 0x0670;
}

bool MarksMakeOtherLetters(char32_t letter) {
  return letter >= 0x0400 && letter <= 0x052F;  // Cyrillic and its supplement
}

}  // namespace stavello

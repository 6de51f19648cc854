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

bool IsCombiningAccent(char32_t typed) {
  // The block of combining diacritical marks, which holds every accent of the Latin and Greek
  // letters.
  return typed >= 0x0300 && typed <= 0x036F;
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello {

// A typed character as a syllable is read: in its own lower case, and for a Latin or a Greek
// letter without its accents, so that "Ré", "re" and "RÉ" are one syllable. Cyrillic letters keep
// their marks: й, ё and ї are letters of their own, not и, е and і accented. Full case folding
// is no use here: it would turn the final sigma ς into σ.
char32_t NormalisedKey(char32_t typed);

// Whether the character is a mark on its own, an accent or a vowel sign, that a letter typed
// before it carries, rather than a key of its own.
bool IsCombiningMark(char32_t typed);

// Whether a mark on the letter makes another letter of it, as a breve makes й of и: Cyrillic's
// marks do, those of the other scripts are accents.
bool MarksMakeOtherLetters(char32_t letter);

}  // namespace stavello

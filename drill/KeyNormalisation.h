// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello {

// A typed character as a syllable is read: in its own lower case, and for a Latin or a Greek
// letter without its accents, so that "Ré", "re" and "RÉ" are one syllable. Cyrillic letters keep
// their marks: й, ё and ї are letters of their own, not и, е and і accented. Full case folding
// is no use here: it would turn the final sigma ς into σ.
char32_t NormalisedKey(char32_t typed);

// Whether the character is an accent on its own, one that a letter typed before it carries,
// rather than a key of its own.
bool IsCombiningAccent(char32_t typed);

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace stavello::support {

// UTC readings whose draw is known, for a clock to give: each is named after the candidate note
// a generator seeded with it draws.
inline constexpr std::uint32_t ReadingForLha4 = 0;   // A4 on the bass staff: no picture
inline constexpr std::uint32_t ReadingForLhe3 = 2;   // E3 on the bass staff
inline constexpr std::uint32_t ReadingForLhd4 = 3;   // D4 on the bass staff
inline constexpr std::uint32_t ReadingForLhf2 = 7;   // F2 on the bass staff
inline constexpr std::uint32_t ReadingForLhg4 = 12;  // G4 on the bass staff: no picture
inline constexpr std::uint32_t ReadingForRhc4 = 16;  // middle C on the treble staff
inline constexpr std::uint32_t ReadingForRha5 = 17;  // A5 on the treble staff
inline constexpr std::uint32_t ReadingForRhg3 = 18;  // G3 on the treble staff
inline constexpr std::uint32_t ReadingForRhb4 = 22;  // B4, on the treble staff's middle line

// A reading that draws a note with a picture of the letter, 'a' to 'g'.
constexpr std::uint32_t ReadingForLetter(char letter) {
  constexpr std::uint32_t readings[] = {ReadingForRha5, ReadingForRhb4, ReadingForRhc4,
                                        ReadingForLhd4, ReadingForLhe3, ReadingForLhf2,
                                        ReadingForRhg3};
  return readings[letter - 'a'];
}

}  // namespace stavello::support

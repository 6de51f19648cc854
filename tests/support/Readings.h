// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace stavello::support {

// UTC readings whose draw is known, for a clock to give: each is named after the candidate note
// a generator seeded with it draws.
inline constexpr std::uint32_t ReadingForLha4 = 0;   // A4 on the bass staff: no picture
inline constexpr std::uint32_t ReadingForLhe3 = 2;   // E3 on the bass staff
inline constexpr std::uint32_t ReadingForLhg4 = 12;  // G4 on the bass staff: no picture
inline constexpr std::uint32_t ReadingForRhc4 = 16;  // middle C on the treble staff
inline constexpr std::uint32_t ReadingForRhb4 = 22;  // B4, on the treble staff's middle line

}  // namespace stavello::support

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello {

// The difficulty levels the student can choose from, and the one a drill window starts at. A
// note's countdown starts at the highest level minus the level chosen, so the highest level
// leaves no seconds at all.
inline constexpr int LowestLevel = 1;
inline constexpr int HighestLevel = 10;
inline constexpr int StartingLevel = 5;

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace stavello {

// The three values drawn for one candidate note, in the order they are drawn: the hand (0 for
// the left, 1 for the right), the letter (0 for 'a' to 6 for 'g') and the octave counted up from
// the hand's lowest (0 to 3).
struct CandidateDraws {
  std::uint32_t hand = 0;
  std::uint32_t letter = 0;
  std::uint32_t octave = 0;
  bool operator==(const CandidateDraws&) const = default;
};

}  // namespace stavello

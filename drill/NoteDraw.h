// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "CandidateDraws.h"
#include "Note.h"

namespace stavello {

// Draws one candidate from a generator seeded with the UTC time of day. Of the 56 possible
// candidates only 38 have pictures; the caller draws again until one does. It is the note of
// the draws of that reading.
Note RandomNoteName(std::uint32_t utcMillisecondsOfDay);

// The three draws of a generator seeded with the UTC time of day.
CandidateDraws CandidateDrawsOf(std::uint32_t utcMillisecondsOfDay);

// The note the draws stand for: the left hand's octaves run from 1 to 4, the right hand's from
// 3 to 6. Each draw must be within its range.
Note CandidateNote(const CandidateDraws& draws);

}  // namespace stavello

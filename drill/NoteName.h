// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "CandidateDraws.h"
#include "Clock.h"

namespace stavello {

// A note name is four lower-case ASCII characters: the hand prefix ("lh" for the bass staff,
// "rh" for the treble staff), the letter 'a' to 'g' and the octave digit, as in "rhc5". It is
// also the name of the note's picture.
using NoteName = std::string;

enum class Hand { Left, Right };

// The letter a student must type for the note: the name's third character.
char LetterOf(std::string_view noteName);

// Draws one candidate from a generator seeded with the UTC time of day. Of the 56 possible
// candidates only 38 have pictures; the caller draws again until one does. It is the name of
// the draws of that reading.
NoteName RandomNoteName(std::uint32_t utcMillisecondsOfDay);

// The three draws of a generator seeded with the UTC time of day.
CandidateDraws CandidateDrawsOf(std::uint32_t utcMillisecondsOfDay);

// The note name the draws stand for: the left hand's octaves run from 1 to 4, the right
// hand's from 3 to 6. Each draw must be within its range.
NoteName CandidateName(const CandidateDraws& draws);

}  // namespace stavello

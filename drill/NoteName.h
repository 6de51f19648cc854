#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Clock.h"

namespace stavello {

// A note name is four lower-case ASCII characters: the hand prefix ("lh" for the bass staff,
// "rh" for the treble staff), the letter 'a' to 'g' and the octave digit, as in "rhc5". It is
// also the name of the note's picture.
using NoteName = std::string;

enum class Hand { Left, Right };

// Names that begin with "lh" belong on the bass staff; every other name on the treble staff.
Hand HandOf(std::string_view noteName);

// The letter a student must type for the note: the name's third character.
char LetterOf(std::string_view noteName);

// Draws one candidate from a generator seeded with the UTC time of day. Of the 56 possible
// candidates only 38 have pictures; the caller draws again until one does.
NoteName RandomNoteName(std::uint32_t utcMillisecondsOfDay);

}  // namespace stavello

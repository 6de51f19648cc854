// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteDraw.h"

#include "RandomGenerator.h"

namespace stavello {

Note RandomNoteName(std::uint32_t utcMillisecondsOfDay) {
  return CandidateNote(CandidateDrawsOf(utcMillisecondsOfDay));
}

CandidateDraws CandidateDrawsOf(std::uint32_t utcMillisecondsOfDay) {
  RandomGenerator generator(utcMillisecondsOfDay);
  // Braced initialisation runs the draws in the order written.
  return CandidateDraws{
      .hand = generator.draw(2), .letter = generator.draw(7), .octave = generator.draw(4)};
}

Note CandidateNote(const CandidateDraws& draws) {
  const Hand hand = draws.hand == 0 ? Hand::Left : Hand::Right;
  const int lowestOctave = hand == Hand::Left ? 1 : 3;
  return Note{.hand = hand,
              .letter = static_cast<char>('a' + draws.letter),
              .octave = lowestOctave + static_cast<int>(draws.octave)};
}

}  // namespace stavello

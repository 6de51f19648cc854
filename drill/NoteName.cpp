// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteName.h"

#include "RandomGenerator.h"

namespace stavello {

char LetterOf(std::string_view noteName) {
  return noteName.size() > 2 ? noteName[2] : '\0';
}

NoteName RandomNoteName(std::uint32_t utcMillisecondsOfDay) {
  return CandidateName(CandidateDrawsOf(utcMillisecondsOfDay));
}

CandidateDraws CandidateDrawsOf(std::uint32_t utcMillisecondsOfDay) {
  RandomGenerator generator(utcMillisecondsOfDay);
  // Braced initialisation runs the draws in the order written.
  return CandidateDraws{
      .hand = generator.draw(2), .letter = generator.draw(7), .octave = generator.draw(4)};
}

NoteName CandidateName(const CandidateDraws& draws) {
  const Hand hand = draws.hand == 0 ? Hand::Left : Hand::Right;
  const char letter = static_cast<char>('a' + draws.letter);
  const std::uint32_t lowestOctave = hand == Hand::Left ? 1 : 3;
  const char octave = static_cast<char>('0' + lowestOctave + draws.octave);
  return NoteName(hand == Hand::Left ? "lh" : "rh") + letter + octave;
}

}  // namespace stavello

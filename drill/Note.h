// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <string>

namespace stavello {

// Which hand plays a note, and so the staff it is written on: the left hand's notes sit on the
// bass staff, the right hand's on the treble staff.
enum class Hand { Left, Right };

// A note a drill can ask for: the hand whose staff it sits on, its letter 'a' to 'g', which is
// the answer the student types, and its octave in scientific pitch notation (middle C is C4).
struct Note {
  Hand hand = Hand::Right;
  char letter = 'c';
  int octave = 4;

  // The note's name, which is also the name of its picture: the hand's prefix ("lh" or "rh"),
  // the letter and the octave digit, four lower-case characters such as "rhc5".
  std::string pictureName() const;

  auto operator<=>(const Note&) const = default;
};

}  // namespace stavello

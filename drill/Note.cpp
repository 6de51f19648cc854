// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Note.h"

namespace stavello {

std::string Note::pictureName() const {
  const char octaveDigit = static_cast<char>('0' + octave);
  return std::string(hand == Hand::Left ? "lh" : "rh") + letter + octaveDigit;
}

}  // namespace stavello

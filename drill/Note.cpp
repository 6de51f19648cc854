#include "Note.h"

namespace stavello {

std::string Note::pictureName() const {
  const char octaveDigit = static_cast<char>('0' + octave);
  return std::string(hand == Hand::Left ? "lh" : "rh") + letter + octaveDigit;
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Note.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace stavello {
namespace {

struct NamedNote {
  Note note;
  const char* pictureName;
};

void PrintTo(const NamedNote& n, std::ostream* out) {
  *out << n.pictureName;
}

class NotePictureName : public ::testing::TestWithParam<NamedNote> {};

TEST_P(NotePictureName, IsTheHandsPrefixTheLetterAndTheOctaveDigit) {
  EXPECT_EQ(GetParam().note.pictureName(), GetParam().pictureName);
}

// The lowest and highest notes with pictures on each staff, and middle C on both.
INSTANTIATE_TEST_SUITE_P(Notes, NotePictureName,
                         ::testing::Values(NamedNote{{Hand::Left, 'b', 1}, "lhb1"},
                                           NamedNote{{Hand::Left, 'f', 4}, "lhf4"},
                                           NamedNote{{Hand::Left, 'c', 4}, "lhc4"},
                                           NamedNote{{Hand::Right, 'c', 4}, "rhc4"},
                                           NamedNote{{Hand::Right, 'g', 3}, "rhg3"},
                                           NamedNote{{Hand::Right, 'd', 6}, "rhd6"}));

}  // namespace
}  // namespace stavello

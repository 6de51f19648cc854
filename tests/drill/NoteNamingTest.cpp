// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteNaming.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace stavello {
namespace {

struct LanguageCase {
  const char* language;
  NoteNaming naming;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.language;
}

class NamingOfLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(NamingOfLanguage, IsTheOneItsSchoolsTeach) {
  EXPECT_EQ(NoteNamingOfLanguage(GetParam().language), GetParam().naming);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NamingOfLanguage,
    ::testing::Values(
        // Those that name B natural H, whether or not Stavello speaks them.
        LanguageCase{"de", NoteNaming::German}, LanguageCase{"pl", NoteNaming::German},
        LanguageCase{"ru", NoteNaming::German}, LanguageCase{"cs", NoteNaming::German},
        LanguageCase{"sk", NoteNaming::German}, LanguageCase{"hu", NoteNaming::German},
        LanguageCase{"da", NoteNaming::German}, LanguageCase{"nb", NoteNaming::German},
        LanguageCase{"nn", NoteNaming::German}, LanguageCase{"sv", NoteNaming::German},
        LanguageCase{"fi", NoteNaming::German}, LanguageCase{"et", NoteNaming::German},
        LanguageCase{"uk", NoteNaming::German}, LanguageCase{"sr", NoteNaming::German},
        LanguageCase{"hr", NoteNaming::German}, LanguageCase{"sl", NoteNaming::German},
        // Those that name it B, by letter or in solfège, and what is no language at all.
        LanguageCase{"en", NoteNaming::English}, LanguageCase{"nl", NoteNaming::English},
        LanguageCase{"fr", NoteNaming::English}, LanguageCase{"es", NoteNaming::English},
        LanguageCase{"it", NoteNaming::English}, LanguageCase{"pt", NoteNaming::English},
        LanguageCase{"ja", NoteNaming::English}, LanguageCase{"zh", NoteNaming::English},
        LanguageCase{"C", NoteNaming::English}, LanguageCase{"", NoteNaming::English}),
    [](const auto& info) {
      const std::string language = info.param.language;
      return language.empty() ? std::string("none") : language;
    });

}  // namespace
}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each JPEG file that once made the decoder crash, leak, hang or allocate without bound must now
// end as the list in tests/CMakeLists.txt says.
#include <gtest/gtest.h>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <jerror.h>  // the message codes the generated list names
// clang-format on

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "JpegDecoder.h"
#include "PictureError.h"
#include "PictureRegressions.h"
#include "support/TestName.h"

namespace stavello {

void PrintTo(const PictureRegression& regression, std::ostream* out) {
  *out << regression.name;
}

namespace {

std::vector<std::uint8_t> fileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class Regression : public ::testing::TestWithParam<PictureRegression> {};

TEST_P(Regression, EndsAsItShould) {
  const PictureRegression& regression = GetParam();
  const std::vector<std::uint8_t> bytes = fileBytes(regression.path);
  ASSERT_FALSE(bytes.empty()) << "cannot read " << regression.path;
  if (regression.messageCode == 0) {
    const Picture picture = DecodeJpeg(bytes);
    EXPECT_EQ(picture.rgb.size(), std::size_t(picture.width) * picture.height * 3);
    return;
  }
  try {
    DecodeJpeg(bytes);
    FAIL() << "decoded without an error";
  } catch (const PictureError& error) {
    EXPECT_EQ(error.what(), JpegErrorMessage(regression.messageCode));
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Regression, ::testing::ValuesIn(PictureRegressions),
                         [](const auto& info) { return support::testName(info.param.name); });

}  // namespace
}  // namespace stavello

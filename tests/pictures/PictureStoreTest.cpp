// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <jerror.h>  // the message codes
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "JpegDecoder.h"
#include "LoadJPEGResource.h"
#include "PictureError.h"
#include "PictureStore.h"
#include "support/TestName.h"

namespace stavello {
namespace {

class LookupIgnoresCase : public ::testing::TestWithParam<const char*> {};

TEST_P(LookupIgnoresCase, FindsTheEntryWhateverTheCase) {
  const StoreEntry* entry = FindStoreEntry(GetParam(), PictureScale::Single);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "LHC4");
  EXPECT_EQ(entry, FindStoreEntry("LHC4", PictureScale::Single));
}

INSTANTIATE_TEST_SUITE_P(Spellings, LookupIgnoresCase, ::testing::Values("lhc4", "LHC4", "Lhc4"));

TEST(Lookup, FindsNothingForANameWithoutAPicture) {
  for (const PictureScale scale : {PictureScale::Single, PictureScale::Double}) {
    for (const char* name : {"lha1", "rhg6", "", "lhc", "lhc44", "lhstaff "}) {
      EXPECT_EQ(FindStoreEntry(name, scale), nullptr) << '"' << name << '"';
    }
  }
}

bool holds(std::span<const StoreEntry> table, const StoreEntry* entry) {
  return std::ranges::any_of(table, [entry](const StoreEntry& e) { return &e == entry; });
}

// The window asks for a name at one scale; whichever it asks for, every name has its picture.
TEST(Lookup, FindsEveryPictureAtTwiceTheSizeUnderTheSameName) {
  const auto single = StoreEntries(PictureScale::Single);
  const auto twice = StoreEntries(PictureScale::Double);
  ASSERT_EQ(twice.size(), single.size());
  for (const StoreEntry& entry : single) {
    EXPECT_EQ(FindStoreEntry(entry.name, PictureScale::Single), &entry);
    const StoreEntry* large = FindStoreEntry(entry.name, PictureScale::Double);
    ASSERT_NE(large, nullptr) << entry.name;
    EXPECT_TRUE(holds(twice, large)) << entry.name;
    const Picture small = DecodeJpeg(entry.bytes);
    const Picture doubled = DecodeJpeg(large->bytes);
    EXPECT_EQ(doubled.width, 2 * small.width) << entry.name;
    EXPECT_EQ(doubled.height, 2 * small.height) << entry.name;
  }
}

// The drill window keeps its copies of the pictures as 8-bit grey, which a picture in colour
// would lose.
TEST(StoredPictures, AreAllGrey) {
  for (const PictureScale scale : {PictureScale::Single, PictureScale::Double}) {
    for (const StoreEntry& entry : StoreEntries(scale)) {
      const Picture picture = DecodeJpeg(entry.bytes);
      int coloured = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const std::uint8_t* rgb = picture.pixel(x, y);
          coloured += rgb[0] != rgb[1] || rgb[1] != rgb[2] ? 1 : 0;
        }
      }
      EXPECT_EQ(coloured, 0) << entry.name << " at scale " << static_cast<int>(scale);
    }
  }
}

class LoadAtScale : public ::testing::TestWithParam<std::tuple<PictureScale, int>> {};

TEST_P(LoadAtScale, DecodesTheEntryAtFullSizeIntoTheHolder) {
  const auto [scale, factor] = GetParam();
  std::optional<Picture> holder;
  ASSERT_TRUE(LoadJPEGResource("rhstaff", holder, scale));
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(holder->width, 73 * factor);
  EXPECT_EQ(holder->height, 100 * factor);
  EXPECT_EQ(holder->rgb.size(), 73u * 100 * 3 * factor * factor);
}

INSTANTIATE_TEST_SUITE_P(BothScales, LoadAtScale,
                         ::testing::Values(std::tuple{PictureScale::Single, 1},
                                           std::tuple{PictureScale::Double, 2}));

TEST(LoadJPEGResource, LeavesTheHolderAsItWasForAMissingName) {
  std::optional<Picture> holder;
  ASSERT_TRUE(LoadJPEGResource("lhc4", holder, PictureScale::Single));
  const Picture before = *holder;

  EXPECT_FALSE(LoadJPEGResource("lha1", holder, PictureScale::Single));
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(*holder, before);
}

// ---- Damaged data --------------------------------------------------------------------------

// The English text the user reads when a picture does not decode, the decoder's code in it.
TEST(JpegErrorMessage, GivesTheDecodersMessageCode) {
  EXPECT_EQ(JpegErrorMessage(53), "JPEG error #53");
  EXPECT_EQ(JpegErrorMessage(120), "JPEG error #120");
}

std::vector<std::uint8_t> entryBytes(const char* name) {
  const StoreEntry* entry = FindStoreEntry(name, PictureScale::Single);
  return {entry->bytes.begin(), entry->bytes.end()};
}

std::vector<std::uint8_t> firstBytes(const char* name, std::size_t count) {
  std::vector<std::uint8_t> bytes = entryBytes(name);
  bytes.resize(count);
  return bytes;
}

struct DamagedCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  int messageCode;  // libjpeg's code for what is wrong
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
  *out << c.what;
}

class DamagedData : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedData, RaisesAJpegErrorWithTheDecodersCode) {
  try {
    DecodeJpeg(GetParam().bytes);
    FAIL() << "damaged data decoded without an error";
  } catch (const PictureError& error) {
    EXPECT_EQ(error.what(), JpegErrorMessage(GetParam().messageCode));
    // The window words the report in the student's language from these.
    EXPECT_EQ(error.cause(), PictureError::Cause::Undecodable);
    EXPECT_EQ(error.messageCode(), GetParam().messageCode);
  }
  // The process goes on, and the decoder still works.
  EXPECT_EQ(DecodeJpeg(entryBytes("RHC5")).width, 29);
}

const std::size_t RhcFiveSize = entryBytes("RHC5").size();

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedData,
    ::testing::Values(DamagedCase{"no data at all", {}, JERR_INPUT_EMPTY},
                      DamagedCase{
                          "not a JPEG file", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, JERR_NO_SOI},
                      DamagedCase{"cut inside the header", firstBytes("RHC5", 100), JWRN_JPEG_EOF},
                      DamagedCase{"cut halfway through the image",
                                  firstBytes("RHC5", RhcFiveSize / 2), JWRN_JPEG_EOF},
                      DamagedCase{"missing only its end marker",
                                  firstBytes("RHC5", RhcFiveSize - 2), JWRN_JPEG_EOF}),
    [](const auto& info) { return support::testName(info.param.what); });

// ---- Claimed size ----------------------------------------------------------------------------

// The entry's bytes with its frame header claiming another size. The scan data stays that of
// the real picture, so a size that is not refused runs out of data long before its last row.
std::vector<std::uint8_t> claimingSize(const char* name, int width, int height) {
  std::vector<std::uint8_t> bytes = entryBytes(name);
  // Each marker segment after the start of image gives its length after the marker.
  std::size_t at = 2;
  while (bytes.at(at + 1) != 0xC0) {
    at += 2 + (std::size_t{bytes.at(at + 2)} << 8 | bytes.at(at + 3));
  }
  bytes.at(at + 5) = static_cast<std::uint8_t>(height >> 8);
  bytes.at(at + 6) = static_cast<std::uint8_t>(height & 0xFF);
  bytes.at(at + 7) = static_cast<std::uint8_t>(width >> 8);
  bytes.at(at + 8) = static_cast<std::uint8_t>(width & 0xFF);
  return bytes;
}

struct ClaimedSizeCase {
  const char* what;
  int width;
  int height;
  int messageCode;
};

void PrintTo(const ClaimedSizeCase& c, std::ostream* out) {
  *out << c.what;
}

class ClaimedSize : public ::testing::TestWithParam<ClaimedSizeCase> {};

// A header that claims too big a picture is refused before the decoder allocates for it; one
// just within the limit is decoded until its data runs out.
TEST_P(ClaimedSize, IsRefusedBeyondTheLimitAndDecodedWithinIt) {
  const ClaimedSizeCase& c = GetParam();
  try {
    DecodeJpeg(claimingSize("RHSTAFF", c.width, c.height));
    FAIL() << "a picture without enough data decoded";
  } catch (const PictureError& error) {
    EXPECT_EQ(error.what(), JpegErrorMessage(c.messageCode));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimedSize,
    ::testing::Values(
        ClaimedSizeCase{"just within the limit", MaxPictureSide, MaxPictureSide, JWRN_HIT_MARKER},
        ClaimedSizeCase{"one pixel too wide", MaxPictureSide + 1, 100, JERR_IMAGE_TOO_BIG},
        ClaimedSizeCase{"one pixel too tall", 73, MaxPictureSide + 1, JERR_IMAGE_TOO_BIG}),
    [](const auto& info) { return support::testName(info.param.what); });

// ---- Greyscale -------------------------------------------------------------------------------

// A small greyscale picture, shaded so that no two neighbours along a row are alike.
constexpr int GreyWidth = 13;
constexpr int GreyHeight = 7;

int greyLevel(int x, int y) {
  return 40 + 12 * x + 6 * y;
}

// Encoded here rather than kept as a file, so the fixture shows what it holds. The settings are
// fixed and valid, so libjpeg's default error handler, which ends the program, never runs.
std::vector<std::uint8_t> greyscaleJpeg() {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* encoded = nullptr;
  unsigned long encodedSize = 0;
  jpeg_mem_dest(&info, &encoded, &encodedSize);
  info.image_width = GreyWidth;
  info.image_height = GreyHeight;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(GreyWidth);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < GreyWidth; ++x) {
      row[x] = static_cast<JSAMPLE>(greyLevel(x, static_cast<int>(info.next_scanline)));
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(encoded, encoded + encodedSize);
  jpeg_destroy_compress(&info);
  std::free(encoded);
  return bytes;
}

TEST(Greyscale, DecodesToRgbWithEqualChannels) {
  const Picture picture = DecodeJpeg(greyscaleJpeg());
  ASSERT_EQ(picture.width, GreyWidth);
  ASSERT_EQ(picture.height, GreyHeight);
  ASSERT_EQ(picture.rgb.size(), std::size_t{GreyWidth} * GreyHeight * 3);
  for (int y = 0; y < GreyHeight; ++y) {
    for (int x = 0; x < GreyWidth; ++x) {
      const std::uint8_t* rgb = picture.pixel(x, y);
      EXPECT_TRUE(rgb[0] == rgb[1] && rgb[1] == rgb[2])
          << "(" << x << ", " << y << ") is " << +rgb[0] << ", " << +rgb[1] << ", " << +rgb[2];
      // Quality 100 still rounds; a level or two either way is the encoder's, not a fault.
      EXPECT_NEAR(rgb[0], greyLevel(x, y), 2) << "(" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace stavello

#include <gtest/gtest.h>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <jerror.h>  // the message codes
// clang-format on

#include <algorithm>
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
  const StoreEntry* entry = FindStoreEntry(GetParam());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "LHC4");
  EXPECT_EQ(entry, FindStoreEntry("LHC4"));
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
    EXPECT_EQ(FindStoreEntry(entry.name), &entry);
    const StoreEntry* large = FindStoreEntry(entry.name, PictureScale::Double);
    ASSERT_NE(large, nullptr) << entry.name;
    EXPECT_TRUE(holds(twice, large)) << entry.name;
    const Picture small = DecodeJpeg(entry.bytes);
    const Picture doubled = DecodeJpeg(large->bytes);
    EXPECT_EQ(doubled.width, 2 * small.width) << entry.name;
    EXPECT_EQ(doubled.height, 2 * small.height) << entry.name;
  }
}

class LoadAtScale : public ::testing::TestWithParam<std::tuple<PictureScale, int>> {};

TEST_P(LoadAtScale, DecodesTheEntryAtFullSizeIntoTheSlot) {
  const auto [scale, factor] = GetParam();
  std::optional<Picture> slot;
  ASSERT_TRUE(LoadJPEGResource("rhstaff", slot, scale));
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ(slot->width, 73 * factor);
  EXPECT_EQ(slot->height, 100 * factor);
  EXPECT_EQ(slot->rgb.size(), 73u * 100 * 3 * factor * factor);
}

INSTANTIATE_TEST_SUITE_P(BothScales, LoadAtScale,
                         ::testing::Values(std::tuple{PictureScale::Single, 1},
                                           std::tuple{PictureScale::Double, 2}));

TEST(LoadJPEGResource, LeavesTheSlotAsItWasForAMissingName) {
  std::optional<Picture> slot;
  ASSERT_TRUE(LoadJPEGResource("lhc4", slot));
  const Picture before = *slot;

  EXPECT_FALSE(LoadJPEGResource("lha1", slot));
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ(*slot, before);
}

// ---- Damaged data --------------------------------------------------------------------------

std::vector<std::uint8_t> entryBytes(const char* name) {
  const StoreEntry* entry = FindStoreEntry(name);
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
    EXPECT_EQ(std::string(error.what()), "JPEG error #" + std::to_string(GetParam().messageCode));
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
    [](const auto& info) { return testing::TestName(info.param.what); });

}  // namespace
}  // namespace stavello

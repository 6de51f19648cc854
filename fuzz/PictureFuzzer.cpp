// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry for the picture path: a name looked up in the store and loaded into a holder,
// and JPEG data decoded into another. Whatever the bytes, the process must go on: a picture that
// does not decode ends as a PictureError "JPEG error #N" with a real libjpeg message code, and
// the holder it was meant for keeps the picture it held. Anything else aborts, which libFuzzer
// reports as a crash and keeps the input.

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <jerror.h>  // the message codes
// clang-format on

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "JpegDecoder.h"
#include "LoadJPEGResource.h"
#include "PictureError.h"
#include "PictureStore.h"

namespace stavello::fuzz {
namespace {

[[noreturn]] void fail(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "picture_fuzzer: %.*s: \"%.*s\"\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// What a holder has before each attempt, so that a failed one can be seen to leave it alone:
// one grey pixel, which no built-in picture is.
const Picture& heldPicture() {
  static const Picture held{.width = 1, .height = 1, .rgb = {128, 128, 128}};
  return held;
}

// The message the decoder gives for one of libjpeg's message codes, and nothing else.
bool isJpegErrorMessage(std::string_view message) {
  static const std::set<std::string, std::less<>> messages = [] {
    std::set<std::string, std::less<>> all;
    for (int code = JMSG_NOMESSAGE + 1; code < JMSG_LASTMSGCODE; ++code) {
      all.insert(JpegErrorMessage(code));
    }
    return all;
  }();
  return messages.contains(message);
}

void checkDecodedPicture(const Picture& picture) {
  if (picture.width <= 0 || picture.width > MaxPictureSide || picture.height <= 0 ||
      picture.height > MaxPictureSide) {
    fail("a decoded picture has a size out of bounds");
  }
  if (picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
    fail("a decoded picture's pixels do not fill its size");
  }
}

// The entry the store should find, worked out apart from the store's own comparison.
const StoreEntry* entryNamedIgnoringCase(std::string_view name) {
  for (const StoreEntry& entry : StoreEntries(PictureScale::Single)) {
    bool same = entry.name.size() == name.size();
    for (std::size_t i = 0; same && i < name.size(); ++i) {
      same = std::toupper(static_cast<unsigned char>(name[i])) ==
             static_cast<unsigned char>(entry.name[i]);
    }
    if (same) {
      return &entry;
    }
  }
  return nullptr;
}

void checkLookupAndLoad(std::string_view name) {
  const StoreEntry* entry = FindStoreEntry(name, PictureScale::Single);
  if (entry != entryNamedIgnoringCase(name)) {
    fail("the store found the wrong entry for", name);
  }
  std::optional<Picture> holder = heldPicture();
  const bool loaded = LoadJPEGResource(name, holder, PictureScale::Single);
  if (loaded != (entry != nullptr)) {
    fail("loading disagrees with the lookup for", name);
  }
  if (!holder.has_value()) {
    fail("loading emptied the holder for", name);
  }
  if (loaded) {
    checkDecodedPicture(*holder);
  } else if (*holder != heldPicture()) {
    fail("a name without a picture changed the holder", name);
  }
}

void checkDecode(std::span<const std::uint8_t> jpeg) {
  // A decode that throws never reaches the assignment, so the caller's holder keeps what it held.
  std::optional<Picture> holder = heldPicture();
  try {
    holder = DecodeJpeg(jpeg);
  } catch (const PictureError& error) {
    if (!isJpegErrorMessage(error.what())) {
      fail("a picture error without a JPEG message code", error.what());
    }
    return;
  }
  checkDecodedPicture(*holder);
}

}  // namespace
}  // namespace stavello::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fuzz = stavello::fuzz;
  const fuzz::FuzzInput input = fuzz::SplitFuzzInput({data, size});
  try {
    fuzz::checkLookupAndLoad(input.name);
    fuzz::checkDecode(input.jpeg);
  } catch (const std::exception& error) {
    fuzz::fail("an exception other than the decoder's", error.what());
  } catch (...) {
    fuzz::fail("an exception of no standard type");
  }
  return 0;
}

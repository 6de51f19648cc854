// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "JpegDecoder.h"
#include "Picture.h"
#include "PictureScale.h"
#include "PictureStore.h"

namespace stavello::support {

// A built-in picture, decoded straight from the store's bytes: what the program should show for
// that name. A name the store lacks is a fault in the test, so it throws.
inline Picture storedPicture(std::string_view name, PictureScale scale) {
  const StoreEntry* entry = FindStoreEntry(name, scale);
  if (entry == nullptr) {
    throw std::invalid_argument("no built-in picture named " + std::string(name));
  }
  return DecodeJpeg(entry->bytes);
}

}  // namespace stavello::support

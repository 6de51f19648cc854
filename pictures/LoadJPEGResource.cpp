// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadJPEGResource.h"

#include "JpegDecoder.h"
#include "PictureStore.h"

namespace stavello {

bool LoadJPEGResource(std::string_view name, std::optional<Picture>& holder, PictureScale scale) {
  const StoreEntry* entry = FindStoreEntry(name, scale);
  if (entry == nullptr) {
    return false;
  }
  holder = DecodeJpeg(entry->bytes);
  return true;
}

}  // namespace stavello

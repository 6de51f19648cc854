// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadJPEGResource.h"

#include "JpegDecoder.h"
#include "PictureStore.h"

namespace stavello {

bool LoadJPEGResource(std::string_view name, std::optional<Picture>& slot, PictureScale scale) {
  const StoreEntry* entry = FindStoreEntry(name, scale);
  if (entry == nullptr) {
    return false;
  }
  slot = DecodeJpeg(entry->bytes);
  return true;
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "PictureScale.h"

namespace stavello {

// One picture built into the program: its name in upper case and the bytes of a JPEG file.
struct StoreEntry {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// Every entry at that scale: the two staffs, the 38 notes named like "LHC4", and two stretches
// of staff. Both scales hold the same names in the same order.
std::span<const StoreEntry> StoreEntries(PictureScale scale);

// The entry of that name at that scale, ignoring ASCII case, or nullptr.
const StoreEntry* FindStoreEntry(std::string_view name, PictureScale scale);

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureStore.h"

#include <algorithm>

namespace stavello {

namespace {

char upperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

}  // namespace

const StoreEntry* FindStoreEntry(std::string_view name, PictureScale scale) {
  const auto entries = StoreEntries(scale);
  const auto found = std::ranges::find_if(
      entries, [name](const StoreEntry& entry) { return sameIgnoringCase(entry.name, name); });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace stavello

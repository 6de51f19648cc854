#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace stavello {

// One picture built into the program: its name in upper case and the bytes of a JPEG file.
struct StoreEntry {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// Every entry: the two staffs, the 38 notes named like "LHC4", and two stretches of staff.
std::span<const StoreEntry> StoreEntries();

// The entry of that name, ignoring ASCII case, or nullptr.
const StoreEntry* FindStoreEntry(std::string_view name);

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the fuzzer's seed inputs: one file for each built-in picture, named after it, holding
// its name and its JPEG bytes as the fuzzer reads them.
//   write_picture_seeds <folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "PictureStore.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_picture_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const stavello::StoreEntry& entry :
       stavello::StoreEntries(stavello::PictureScale::Single)) {
    const std::vector<std::uint8_t> seed = stavello::fuzz::JoinFuzzInput(entry.name, entry.bytes);
    std::ofstream file(folder / std::string(entry.name), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(seed.data()),
               static_cast<std::streamsize>(seed.size()));
    if (!file) {
      std::fprintf(stderr, "write_picture_seeds: cannot write %s\n",
                   (folder / std::string(entry.name)).c_str());
      return 1;
    }
  }
  return 0;
}

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace stavello::fuzz {

// One fuzz input carries a picture name and JPEG data: its first byte, modulo 16, gives the
// name's length, the name follows, and the rest is the JPEG file. Taking the length modulo 16
// keeps most names short, around the length of the store's own.
struct FuzzInput {
  std::string_view name;
  std::span<const std::uint8_t> jpeg;
};

inline constexpr std::size_t LongestFuzzName = 15;

inline FuzzInput SplitFuzzInput(std::span<const std::uint8_t> data) {
  if (data.empty()) {
    return {};
  }
  const std::size_t nameLength =
      std::min<std::size_t>(data[0] % (LongestFuzzName + 1), data.size() - 1);
  const auto name = data.subspan(1, nameLength);
  return {{reinterpret_cast<const char*>(name.data()), name.size()}, data.subspan(1 + nameLength)};
}

// The input that SplitFuzzInput reads back as this name and JPEG data.
inline std::vector<std::uint8_t> JoinFuzzInput(std::string_view name,
                                               std::span<const std::uint8_t> jpeg) {
  if (name.size() > LongestFuzzName) {
    throw std::length_error("a fuzz input's name is at most 15 bytes");
  }
  std::vector<std::uint8_t> data{static_cast<std::uint8_t>(name.size())};
  data.insert(data.end(), name.begin(), name.end());
  data.insert(data.end(), jpeg.begin(), jpeg.end());
  return data;
}

}  // namespace stavello::fuzz

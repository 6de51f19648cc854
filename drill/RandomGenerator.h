// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace stavello {

// A 32-bit linear congruential generator. Note names are drawn with this exact rule, so a
// given seed always yields the same draws.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed) : FState(seed) {}

  // Advances the state, then returns a value in 0 .. range - 1.
  std::uint32_t draw(std::uint32_t range);

 private:
  std::uint32_t FState = 0;
};

}  // namespace stavello

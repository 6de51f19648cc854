// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomGenerator.h"

namespace stavello {

std::uint32_t RandomGenerator::draw(std::uint32_t range) {
  FState = FState * 134775813u + 1u;  // wraps modulo 2^32
  return static_cast<std::uint32_t>((std::uint64_t{range} * FState) >> 32);
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace stavello::support {

// A case's description as a GoogleTest name: letters and digits kept, the rest '_'.
inline std::string testName(std::string_view description) {
  std::string name;
  for (const char c : description) {
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

}  // namespace stavello::support

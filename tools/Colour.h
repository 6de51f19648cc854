// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello::drawing {

// A colour with its components from 0 to 1.
struct Colour {
  float red = 0, green = 0, blue = 0;
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{1, 1, 1};

}  // namespace stavello::drawing

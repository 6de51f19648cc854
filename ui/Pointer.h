// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello {

// What the student points with. A fingertip needs bigger targets than a mouse pointer does: on a
// touch screen every control the student taps is at least TouchTarget pixels across, the
// smallest target that the accessibility guidelines for the web allow (WCAG 2.2, 2.5.8).
enum class Pointer { Mouse, Touch };

inline constexpr int TouchTarget = 24;

}  // namespace stavello

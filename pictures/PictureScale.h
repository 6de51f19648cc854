// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello {

// Every picture is built in twice under the same name: at the size the window lays it out in,
// one device pixel to a logical pixel, and at twice that size across and down, for screens
// that put more device pixels in a logical one. Both drawings share their rows and layout.
enum class PictureScale { Single, Double };

}  // namespace stavello

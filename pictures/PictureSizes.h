// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello {

// The sizes the built-in pictures are drawn at (tools/DrawPictures) and laid out at (the
// windows), in logical pixels. A note's picture continues its staff's lines where the window puts
// it beside the staff.
inline constexpr int PictureHeight = 100;
inline constexpr int StaffPictureWidth = 73;
inline constexpr int NotePictureWidth = 29;
inline constexpr int StretchPictureWidth = 13;  // the bar line's and the open end's

// The toolbar's glyph, square.
inline constexpr int ToolbarGlyphSize = 64;

}  // namespace stavello

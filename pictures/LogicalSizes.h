// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello {

// The sizes the built-in pictures are drawn at (tools/DrawPictures), in logical pixels, whichever
// PictureScale a drawing has. The windows lay out the staff's picture and the toolbar's glyph at
// these sizes too; a note's picture fits the drill window's fixed note slot, and continues its
// staff's lines there.
inline constexpr int PictureHeight = 100;
inline constexpr int StaffPictureWidth = 73;
inline constexpr int NotePictureWidth = 29;
inline constexpr int StretchPictureWidth = 13;  // the bar line's and the open end's

// The toolbar's glyph, square.
inline constexpr int ToolbarGlyphSize = 64;

}  // namespace stavello

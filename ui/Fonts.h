// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFont;

namespace stavello {

// Adds the fonts built into the program, where it carries any, to those it draws with. A program
// in a browser has none of the system's fonts: its Chinese and Japanese texts and its bold
// numbers are drawn in fonts of its own. Call it before the first window is made.
void AddBuiltInFonts();

// The windows' own font: the system's sans-serif at 11 pixels.
QFont WindowFont();

// The drill's numbers: the system's fixed-pitch font, bold, at 19 pixels, or where that font
// is not really fixed-pitch or does not draw bold, the first installed one that does both.
QFont LargeFont();

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello::drawing {

// Within the frame, the engraving is measured in staff spaces of nine logical pixels: a staff
// with its two ledger lines on each side spans eight spaces, 72 of the picture's 100 rows.
inline constexpr double PixelsPerSpace = 9;

// A length in staff spaces, in logical pixels.
constexpr double logical(double spaces) {
  return spaces * PixelsPerSpace;
}

inline constexpr double LineThickness = 1 / PixelsPerSpace;  // one logical pixel
inline constexpr double LedgerThickness = 2 * LineThickness;
inline constexpr double StemThickness = 2 * LineThickness;
inline constexpr double BarLineThickness = 2 * LineThickness;
// Centred on the head, which is about 1.3 spaces wide, so it shows a third of a space each side.
inline constexpr double LedgerLength = 2;
inline constexpr double StemLength = 3.5;  // from the head's centre: an octave of the scale
// The font's em is the height of a staff, four spaces, so its glyphs are drawn at this size.
inline constexpr double FontSize = 4;

}  // namespace stavello::drawing

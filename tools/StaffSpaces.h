#pragma once

namespace stavello::drawing {

// Within the frame, the engraving is measured in staff spaces of nine logical pixels.
inline constexpr double PixelsPerSpace = 9;

// A length in staff spaces, in logical pixels.
constexpr double logical(double spaces) {
  return spaces * PixelsPerSpace;
}

inline constexpr double LineThickness = 1 / PixelsPerSpace;  // one logical pixel
inline constexpr double LedgerThickness = 2 * LineThickness;
inline constexpr double StemThickness = 2 * LineThickness;
inline constexpr double BarLineThickness = 2 * LineThickness;
inline constexpr double LedgerLength = 2;  // centred on the head
inline constexpr double StemLength = 3.5;  // from the head's centre
inline constexpr double FontSize = 4;      // the font's em is four staff spaces

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icons.h"

#include <cmath>

#include "EngravingFont.h"
#include "LogicalSizes.h"
#include "StaffSpaces.h"

namespace stavello::drawing {
namespace {

constexpr Colour Crimson{220 / 255.f, 20 / 255.f, 60 / 255.f};
constexpr Colour DiscBlue{30 / 255.f, 80 / 255.f, 160 / 255.f};

// The toolbar shows its glyph square. The note is engraved as on a staff of 12-pixel spaces,
// measured in those spaces.
constexpr int GlyphSize = ToolbarGlyphSize;
constexpr double GlyphSpace = 12.0;
constexpr int GlyphStemWidth = 2;  // pixels
// The head's centre stands this far above the glyph's lower edge; the head reaches 0.54 space
// below it.
constexpr double GlyphHeadRise = 0.75;
// From the head's centre to the top of the stem, where the flags hang from. The flags are 3.5
// spaces long, so they end about 0.74 space above the head's centre, clear of the head, which
// reaches 0.54 space up.
constexpr double GlyphStemLength = 4.25;
// The flags reach about this far right of the stem (their ink ends 0.66 space beyond it); head
// and flags together are centred across the glyph.
constexpr double GlyphFlagReach = 0.6;

// The treble clef's measures in ems, taken from the font's clefs.G as it stands on the treble
// staff picture, where the em is logical(FontSize), 36 logical pixels: it spans 1.83 em from its
// foot to its top, is 23.1 pixels wide, and rises 43.06 pixels above its origin. (The font's own
// metrics give 1.831 em, a 0.641 em advance and 0.643 em of ink, and 1.196 em.) The icons are
// drawn from these figures; the font's exact ones would move the clef by a fraction of a pixel
// and change every icon.
constexpr double TrebleClefHeight = 1.83;
constexpr double TrebleClefWidth = 23.1 / logical(FontSize);
constexpr double TrebleClefTop = 43.06 / logical(FontSize);

// The clef fills four fifths of the icon's height, centred: a tenth of it above and below.
constexpr double IconClefShare = 0.8;
constexpr double IconClefMargin = 0.1;
// The disc stops short of the icon's edge by this share of its size: half a pixel at 32 pixels,
// four at 256.
constexpr double IconDiscMargin = 1 / 64.0;

// The installer's pictures are Windows' sizes for them: the welcome and finish pages' down their
// left side, and the header's at the top of the other pages, the icon at its right end.
constexpr int InstallerWelcomeWidth = 164;
constexpr int InstallerWelcomeHeight = 314;
constexpr double WelcomeEm = 96;         // pixels: the staff's four spaces
constexpr double WelcomeStaffTop = 110;  // pixels from the top
constexpr int WelcomeStaffMargin = 12;   // pixels either side
constexpr int InstallerHeaderWidth = 150;
constexpr int InstallerHeaderHeight = 57;
constexpr int HeaderIconSize = 48;
constexpr int HeaderIconMargin = 8;

// A launcher shows a maskable icon cut to a shape of its own, which keeps at least the circle of
// this share of the icon's size across its middle. The icon is drawn there, at that size, on a
// ground of its blue.
constexpr double MaskableSafeShare = 0.8;

// The program icon's clef, as the icon size x size pixels with its top left corner at (left,
// top) has it.
void drawIconClef(Canvas& canvas, const EngravingFont& font, double left, double top,
                  double size) {
  const double pixelSize = size * IconClefShare / TrebleClefHeight;
  const double width = TrebleClefWidth * pixelSize;
  const double originY = top + size * IconClefMargin + TrebleClefTop * pixelSize;
  font.draw(canvas, "clefs.G", pixelSize, left + (size - width) / 2, originY, White);
}

// The program icon, size x size pixels, with its top left corner at (left, top).
void drawIcon(Canvas& canvas, const EngravingFont& font, int left, int top, int size) {
  canvas.disc(left + size / 2.0, top + size / 2.0, size / 2.0 - size * IconDiscMargin, DiscBlue);
  drawIconClef(canvas, font, left, top, size);
}

}  // namespace

Canvas toolbarGlyph(const EngravingFont& font) {
  Canvas canvas(GlyphSize, GlyphSize, White, 0);
  const double fontSize = FontSize * GlyphSpace;
  const double headWidth = font.advance("noteheads.s2", fontSize);
  const double headLeft = (GlyphSize - headWidth - GlyphFlagReach * GlyphSpace) / 2;
  const double centreY = GlyphSize - GlyphHeadRise * GlyphSpace;
  const double stemRight = headLeft + headWidth;
  const double stemTop = centreY - GlyphStemLength * GlyphSpace;
  // The stem ends on the whole pixel nearest the head's right edge, and the flags start at its
  // left edge.
  const int stemEnd = int(std::lround(stemRight));
  const int stemStart = stemEnd - GlyphStemWidth;
  canvas.fill(stemStart, int(std::lround(stemTop)), stemEnd - 1, int(centreY), Crimson);
  font.draw(canvas, "noteheads.s2", fontSize, headLeft, centreY, Crimson);
  font.draw(canvas, "flags.u4", fontSize, stemStart, stemTop, Crimson);
  return canvas;
}

Canvas programIcon(const EngravingFont& font, int size) {
  Canvas canvas(size, size, White, 0);
  drawIcon(canvas, font, 0, 0, size);
  return canvas;
}

Canvas maskableIcon(const EngravingFont& font, int size) {
  Canvas canvas(size, size, DiscBlue, 1);
  const double inner = size * MaskableSafeShare;
  const double margin = (size - inner) / 2;
  drawIconClef(canvas, font, margin, margin, inner);
  return canvas;
}

Canvas installerWelcome(const EngravingFont& font) {
  Canvas canvas(InstallerWelcomeWidth, InstallerWelcomeHeight, DiscBlue, 1);
  // A white treble staff across the picture, as high as the font's em, which it divides into
  // four spaces. The clef curls round the staff's second line from the foot, G.
  const double space = WelcomeEm / 4;
  const int staffTop = int(std::lround(WelcomeStaffTop));
  const int lineWidth = int(std::lround(space / 10));
  for (int line = 0; line < 5; ++line) {
    const int top = staffTop + int(std::lround(line * space));
    canvas.fill(WelcomeStaffMargin, top, InstallerWelcomeWidth - WelcomeStaffMargin - 1,
                top + lineWidth - 1, White);
  }
  const double gLine = staffTop + 3 * space + lineWidth / 2.0;
  font.draw(canvas, "clefs.G", WelcomeEm, WelcomeStaffMargin + space, gLine, White);
  return canvas;
}

Canvas installerHeader(const EngravingFont& font) {
  Canvas canvas(InstallerHeaderWidth, InstallerHeaderHeight, White, 1);
  const int left = InstallerHeaderWidth - HeaderIconSize - HeaderIconMargin;
  drawIcon(canvas, font, left, (InstallerHeaderHeight - HeaderIconSize) / 2, HeaderIconSize);
  return canvas;
}

}  // namespace stavello::drawing

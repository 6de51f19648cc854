#include "Icons.h"

#include <cmath>

#include "EngravingFont.h"

namespace stavello::drawing {
namespace {

constexpr Colour Crimson{220 / 255.f, 20 / 255.f, 60 / 255.f};
constexpr Colour DiscBlue{30 / 255.f, 80 / 255.f, 160 / 255.f};

}  // namespace

Canvas toolbarGlyph(const EngravingFont& font) {
  constexpr int size = 64;
  constexpr double space = 12.0;
  Canvas canvas(size, size, White, 0);
  const double headWidth = font.advance("noteheads.s2", 4 * space);
  const double headLeft = (size - headWidth - 0.6 * space) / 2;
  const double centreY = size - 0.75 * space;
  const double stemRight = headLeft + headWidth;
  const double stemTop = centreY - 4.25 * space;
  canvas.fill(int(std::lround(stemRight)) - 2, int(std::lround(stemTop)),
              int(std::lround(stemRight)) - 1, int(centreY), Crimson);
  font.draw(canvas, "noteheads.s2", 4 * space, headLeft, centreY, Crimson);
  font.draw(canvas, "flags.u4", 4 * space, std::lround(stemRight) - 2, stemTop, Crimson);
  return canvas;
}

Canvas programIcon(const EngravingFont& font, int size) {
  Canvas canvas(size, size, White, 0);
  canvas.disc(size / 2.0, size / 2.0, size / 2.0 - size / 64.0, DiscBlue);
  // The clef spans 1.83 em; let it fill four fifths of the disc's height.
  const double pixelSize = size * 0.8 / 1.83;
  const double width = 23.1 / 36 * pixelSize;
  const double originY = size * 0.1 + 43.06 / 36 * pixelSize;
  font.draw(canvas, "clefs.G", pixelSize, (size - width) / 2, originY, White);
  return canvas;
}

}  // namespace stavello::drawing

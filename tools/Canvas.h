#pragma once

#include <vector>

#include "Colour.h"

namespace stavello::drawing {

// A picture under construction, with straight (not premultiplied) alpha.
class Canvas {
 public:
  Canvas(int width, int height, Colour background, float alpha);

  int width() const { return FWidth; }
  int height() const { return FHeight; }

  // Lays colour over the pixel with the given coverage, 0 to 1.
  void paint(int x, int y, float coverage, Colour colour);
  // Fills the pixels of columns left..right and rows top..bottom, all inclusive.
  void fill(int left, int top, int right, int bottom, Colour colour);
  // A disc with smooth edges, sampled 4 x 4 times a pixel.
  void disc(double centreX, double centreY, double radius, Colour colour);

  Canvas croppedToHeight(int height) const;
  std::vector<unsigned char> bytes(int channels) const;

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<float> FPixels;
};

}  // namespace stavello::drawing

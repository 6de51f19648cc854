// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
  // A disc with smooth edges: each pixel is covered by the share of a grid of samples across it
  // that fall inside.
  void disc(double centreX, double centreY, double radius, Colour colour);

  // The top rows of the picture.
  Canvas croppedToHeight(int height) const;

  // The pixels as bytes, row by row: red, green and blue, and alpha too if channels is 4.
  std::vector<unsigned char> bytes(int channels) const;

 private:
  // Each pixel holds red, green, blue and alpha, each from 0 to 1.
  static constexpr int Channels = 4;
  // A smooth edge is sampled on a grid of this many points across and down each pixel.
  static constexpr int SamplesAcross = 4;

  int FWidth = 0;
  int FHeight = 0;
  std::vector<float> FPixels;
};

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace stavello::drawing {
namespace {

constexpr int ByteMax = 255;  // a component of 1 as a byte

}  // namespace

Canvas::Canvas(int width, int height, Colour background, float alpha)
    : FWidth(width), FHeight(height), FPixels(std::size_t(width) * height * Channels) {
  for (std::size_t at = 0; at < FPixels.size(); at += Channels) {
    FPixels[at] = background.red;
    FPixels[at + 1] = background.green;
    FPixels[at + 2] = background.blue;
    FPixels[at + 3] = alpha;
  }
}

void Canvas::paint(int x, int y, float coverage, Colour colour) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight || coverage <= 0) {
    return;
  }
  coverage = std::min(coverage, 1.f);
  float* p = &FPixels[(std::size_t(y) * FWidth + x) * Channels];
  const float alpha = coverage + p[3] * (1 - coverage);
  const auto blend = [&](float under, float over) {
    return (over * coverage + under * p[3] * (1 - coverage)) / alpha;
  };
  p[0] = blend(p[0], colour.red);
  p[1] = blend(p[1], colour.green);
  p[2] = blend(p[2], colour.blue);
  p[3] = alpha;
}

void Canvas::fill(int left, int top, int right, int bottom, Colour colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      paint(x, y, 1, colour);
    }
  }
}

void Canvas::disc(double centreX, double centreY, double radius, Colour colour) {
  for (int y = 0; y < FHeight; ++y) {
    for (int x = 0; x < FWidth; ++x) {
      int inside = 0;
      for (int sy = 0; sy < SamplesAcross; ++sy) {
        for (int sx = 0; sx < SamplesAcross; ++sx) {
          const double dx = x + (sx + 0.5) / SamplesAcross - centreX;
          const double dy = y + (sy + 0.5) / SamplesAcross - centreY;
          inside += dx * dx + dy * dy <= radius * radius;
        }
      }
      paint(x, y, inside / float(SamplesAcross * SamplesAcross), colour);
    }
  }
}

Canvas Canvas::croppedToHeight(int height) const {
  Canvas cropped = *this;
  cropped.FHeight = height;
  cropped.FPixels.resize(std::size_t(FWidth) * height * Channels);
  return cropped;
}

std::vector<unsigned char> Canvas::bytes(int channels) const {
  std::vector<unsigned char> out;
  out.reserve(std::size_t(FWidth) * FHeight * channels);
  for (std::size_t at = 0; at < FPixels.size(); at += Channels) {
    for (int c = 0; c < channels; ++c) {
      out.push_back(static_cast<unsigned char>(std::lround(FPixels[at + c] * ByteMax)));
    }
  }
  return out;
}

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BmpWriter.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "Canvas.h"

namespace stavello::drawing {

namespace {

// Appends a number of that many bytes, least significant first, as a bitmap stores numbers.
void put(std::vector<unsigned char>& file, std::uint32_t value, int bytes) {
  for (int byte = 0; byte < bytes; ++byte) {
    file.push_back(static_cast<unsigned char>(value >> (8 * byte)));
  }
}

}  // namespace

void writeBmp(const Canvas& canvas, const std::filesystem::path& path) {
  constexpr std::uint32_t HeadersSize = 14 + 40;
  const std::vector<unsigned char> rgb = canvas.bytes(3);
  const auto width = static_cast<std::uint32_t>(canvas.width());
  const auto height = static_cast<std::uint32_t>(canvas.height());
  const std::uint32_t rowSize = (width * 3 + 3) / 4 * 4;  // rows take whole 4-byte words
  const std::uint32_t imageSize = rowSize * height;

  std::vector<unsigned char> file{'B', 'M'};
  put(file, HeadersSize + imageSize, 4);
  put(file, 0, 4);  // reserved
  put(file, HeadersSize, 4);
  put(file, 40, 4);  // BITMAPINFOHEADER
  put(file, width, 4);
  put(file, height, 4);  // positive: the rows run from the bottom up
  put(file, 1, 2);       // one plane
  put(file, 24, 2);      // bits a pixel
  put(file, 0, 4);       // uncompressed
  put(file, imageSize, 4);
  put(file, 2835, 4);  // 72 dots an inch, in dots a metre, across and down
  put(file, 2835, 4);
  put(file, 0, 4);  // no palette
  put(file, 0, 4);
  for (std::uint32_t row = height; row-- > 0;) {
    const unsigned char* pixel = rgb.data() + std::size_t{row} * width * 3;
    for (std::uint32_t column = 0; column < width; ++column, pixel += 3) {
      file.insert(file.end(), {pixel[2], pixel[1], pixel[0]});  // blue, green, red
    }
    file.resize(file.size() + rowSize - width * 3, 0);
  }

  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace stavello::drawing

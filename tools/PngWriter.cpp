// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngWriter.h"

#include <png.h>

#include <stdexcept>
#include <vector>

#include "Canvas.h"

namespace stavello::drawing {

void writePng(const Canvas& canvas, const std::filesystem::path& path) {
  constexpr png_uint_32 Format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> rgba = canvas.bytes(PNG_IMAGE_SAMPLE_CHANNELS(Format));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = canvas.width();
  image.height = canvas.height();
  image.format = Format;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
  }
}

}  // namespace stavello::drawing

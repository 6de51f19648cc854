#include "PngWriter.h"

#include <png.h>

#include <stdexcept>
#include <vector>

#include "Canvas.h"

namespace stavello::drawing {

void writePng(const Canvas& canvas, const std::filesystem::path& path) {
  std::vector<unsigned char> rgba = canvas.bytes(4);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = canvas.width();
  image.height = canvas.height();
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
  }
}

}  // namespace stavello::drawing

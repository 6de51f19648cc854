// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegWriter.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Canvas.h"

namespace stavello::drawing {
namespace {

constexpr int ColourComponents = 3;  // red, green and blue
// At this quality the staff and ledger lines decode dark on exactly their own rows, which the
// picture tests check row by row, and no picture reaches half the size they allow.
constexpr int Quality = 92;

// libjpeg's default error handler ends the process. This one jumps back to compressInto with
// the library's message, for writeJpeg to throw once the compressor is destroyed.
struct CompressErrors {
  jpeg_error_mgr library;  // first, so the library's pointer to it is a pointer to us
  std::jmp_buf recovery;
  char message[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void leaveCompressor(j_common_ptr info) {
  auto* errors = reinterpret_cast<CompressErrors*>(info->err);
  errors->library.format_message(info, errors->message);
  std::longjmp(errors->recovery, 1);
}

// Every library call sits behind the setjmp here, and nothing in this frame needs destroying,
// so the jump back over it is safe. Returns whether the file was written.
bool compressInto(jpeg_compress_struct& info, CompressErrors& errors, FILE* file, int width,
                  int height, std::vector<unsigned char>& rgb) {
  if (setjmp(errors.recovery) != 0) {
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width;
  info.image_height = height;
  info.input_components = ColourComponents;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, Quality, TRUE);
  info.optimize_coding = TRUE;
  for (int c = 0; c < ColourComponents; ++c) {  // 4:4:4, so thin black lines keep clean edges
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = &rgb[std::size_t(info.next_scanline) * width * ColourComponents];
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

void writeJpeg(const Canvas& canvas, const std::filesystem::path& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    throw std::runtime_error("cannot write " + path.string());
  }
  std::vector<unsigned char> rgb = canvas.bytes(ColourComponents);
  CompressErrors errors;
  jpeg_compress_struct info{};
  info.err = jpeg_std_error(&errors.library);
  errors.library.error_exit = leaveCompressor;
  const bool written =
      compressInto(info, errors, file.get(), canvas.width(), canvas.height(), rgb);
  jpeg_destroy_compress(&info);  // safe on a compressor that was never created
  if (!written) {
    throw std::runtime_error("cannot write " + path.string() + ": " + errors.message);
  }
}

}  // namespace stavello::drawing

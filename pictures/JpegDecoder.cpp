// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegDecoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <jerror.h>  // the message codes, and ERREXIT to raise one
// clang-format on

#include <csetjmp>
#include <string>

#include "PictureError.h"

namespace stavello {

namespace {

// libjpeg's default error handler ends the process. Ours jumps back to decodeInto instead,
// which hands the message code to DecodeJpeg to throw once the decompressor is destroyed.
struct ErrorManager {
  jpeg_error_mgr library;  // first, so the library's pointer to it is a pointer to us
  std::jmp_buf recovery;
  int code = 0;
};

[[noreturn]] void leaveDecoder(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->code = errors->library.msg_code;
  std::longjmp(errors->recovery, 1);
}

// A warning means damaged data, such as a file cut short, which the library would otherwise
// paper over with grey. Such a picture is an error, not a picture.
void onMessage(j_common_ptr info, int level) {
  if (level < 0) {
    leaveDecoder(info);
  }
}

void discardMessage(j_common_ptr) {}

// Destroys the decompressor however DecodeJpeg is left, by return, by the error it throws, or
// by an allocation that fails. It is safe on a decompressor that was never created.
struct DecompressorGuard {
  jpeg_decompress_struct& info;
  ~DecompressorGuard() { jpeg_destroy_decompress(&info); }
};

// Every library call sits behind the setjmp here. Nothing in this frame needs destroying, so
// a jump back over it is safe. Returns 0 or the message code of the failure.
int decodeInto(jpeg_decompress_struct& info, ErrorManager& errors,
               std::span<const std::uint8_t> bytes, Picture& picture) {
  if (setjmp(errors.recovery) != 0) {
    return errors.code;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Refused through the library's own error path, so the failure reads like any other.
  constexpr auto maxSide = static_cast<JDIMENSION>(MaxPictureSide);
  if (info.image_width > maxSide || info.image_height > maxSide) {
    ERREXIT1(&info, JERR_IMAGE_TOO_BIG, MaxPictureSide);
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.rgb.data() + std::size_t{info.output_scanline} * picture.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return 0;
}

}  // namespace

Picture DecodeJpeg(std::span<const std::uint8_t> bytes) {
  ErrorManager errors;
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&errors.library);
  errors.library.error_exit = leaveDecoder;
  errors.library.emit_message = onMessage;
  errors.library.output_message = discardMessage;

  const DecompressorGuard guard{info};

  Picture picture;
  const int code = decodeInto(info, errors, bytes, picture);
  if (code != 0) {
    throw PictureError::undecodable(code);
  }
  return picture;
}

std::string JpegErrorMessage(int messageCode) {
  return "JPEG error #" + std::to_string(messageCode);
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Picture.h"

namespace stavello {

// The widest and tallest picture DecodeJpeg accepts. The program's own pictures are at most
// 146 x 200 pixels, the double-size set included; ten times that leaves room for any set yet to
// come, while the RGB buffer of the largest picture allowed stays at 12 MiB. A damaged or hostile
// header can claim up to 65500 pixels a side, which would ask for gigabytes before the data runs
// out, so a larger claim is refused as soon as the header is read.
inline constexpr int MaxPictureSide = 2048;

// Decodes a complete JPEG file at full size to RGB. Data that is damaged, truncated included,
// throws PictureError with the JpegErrorMessage of the decoder's message code, and never leaks. A
// picture wider or taller than MaxPictureSide throws with the code JERR_IMAGE_TOO_BIG before any
// pixel memory is allocated.
Picture DecodeJpeg(std::span<const std::uint8_t> bytes);

// What the user is told when a picture does not decode: "JPEG error #N", with libjpeg's message
// code for N.
std::string JpegErrorMessage(int messageCode);

}  // namespace stavello

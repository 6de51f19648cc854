#pragma once

#include <cstdint>
#include <span>

#include "Picture.h"

namespace stavello {

// Decodes a complete JPEG file at full size to RGB. Data that is damaged, truncated included,
// throws PictureError "JPEG error #N" with the decoder's message code, and never leaks.
Picture DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace stavello

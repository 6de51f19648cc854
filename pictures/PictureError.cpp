// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureError.h"

#include <utility>

#include "JpegDecoder.h"

namespace stavello {

PictureError PictureError::noSuchPicture(const std::string& name) {
  return {Cause::NoSuchPicture, "There is no picture named " + name, name, 0};
}

PictureError PictureError::undecodable(int messageCode) {
  return {Cause::Undecodable, JpegErrorMessage(messageCode), {}, messageCode};
}

PictureError::PictureError(Cause cause, const std::string& message, std::string pictureName,
                           int messageCode)
    : std::runtime_error(message),
      FCause(cause),
      FPictureName(std::move(pictureName)),
      FMessageCode(messageCode) {}

}  // namespace stavello

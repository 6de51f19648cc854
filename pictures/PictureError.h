// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace stavello {

// A picture that could not be found or decoded. The message is the report in English; the cause
// and its detail let the window word the report in the student's language.
class PictureError : public std::runtime_error {
 public:
  enum class Cause { NoSuchPicture, Undecodable };

  // The store has no picture of that name: "There is no picture named <name>".
  static PictureError noSuchPicture(const std::string& name);
  // The decoder failed, with libjpeg's message code: "JPEG error #<code>".
  static PictureError undecodable(int messageCode);

  Cause cause() const noexcept { return FCause; }
  // The name looked up, for NoSuchPicture.
  const std::string& pictureName() const noexcept { return FPictureName; }
  // libjpeg's message code, for Undecodable.
  int messageCode() const noexcept { return FMessageCode; }

 private:
  PictureError(Cause cause, const std::string& message, std::string pictureName, int messageCode);

  Cause FCause;
  std::string FPictureName;
  int FMessageCode = 0;
};

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "Picture.h"
#include "PictureScale.h"

namespace stavello {

// Decodes the built-in picture of that name and scale, ignoring case, into the holder, replacing
// what it held. Returns false, and leaves the holder alone, when there is no such picture. Throws
// PictureError when the picture does not decode, again leaving the holder alone.
bool LoadJPEGResource(std::string_view name, std::optional<Picture>& holder, PictureScale scale);

}  // namespace stavello

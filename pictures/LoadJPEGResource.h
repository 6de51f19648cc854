// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "Picture.h"
#include "PictureScale.h"

namespace stavello {

// Decodes the built-in picture of that name and scale, ignoring case, into the slot, replacing
// what it held. Returns false, and leaves the slot alone, when there is no such picture. Throws
// PictureError when the picture does not decode, again leaving the slot alone.
bool LoadJPEGResource(std::string_view name, std::optional<Picture>& slot, PictureScale scale);

}  // namespace stavello

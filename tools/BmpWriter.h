// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace stavello::drawing {

class Canvas;

// Writes the canvas as a 24-bit Windows bitmap, the form the Windows installer takes its
// pictures in, leaving out any transparency. Throws std::runtime_error if the file cannot be
// written.
void writeBmp(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace stavello::drawing

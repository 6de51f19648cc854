// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace stavello::drawing {

class Canvas;

// Writes the canvas as an 8-bit RGBA PNG file. Throws std::runtime_error with libpng's message
// if the file cannot be written.
void writePng(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace stavello::drawing {

class Canvas;

// Writes the canvas as a baseline JFIF file with three full-resolution colour components.
// Throws std::runtime_error with libjpeg's message if the file cannot be written.
void writeJpeg(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace stavello::drawing

#pragma once

#include <filesystem>

namespace stavello::drawing {

class Canvas;

// Writes the canvas as a baseline JFIF file with three full-resolution colour components.
// Throws std::runtime_error with libjpeg's message if the file cannot be written.
void writeJpeg(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Grid.h"

namespace stavello::drawing {

class EngravingFont;

struct NamedPicture {
  std::string name;  // as the picture store knows it
  Canvas picture;
};

// The two staffs, the 38 notes and the two staff stretches, drawn at the grid's scale.
std::vector<NamedPicture> drawStaffPictures(const EngravingFont& font, Grid grid);

}  // namespace stavello::drawing

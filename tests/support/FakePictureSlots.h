// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "Picture.h"
#include "PictureSlots.h"

namespace stavello::support {

// Keeps a copy of everything shown in each slot, in order.
class FakePictureSlots final : public PictureSlots {
 public:
  void putStaff(const Picture& picture) override { staffs.push_back(picture); }
  void putNote(const Picture& picture) override { notes.push_back(picture); }

  std::vector<Picture> staffs;
  std::vector<Picture> notes;
};

}  // namespace stavello::support

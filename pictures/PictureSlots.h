// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace stavello {

struct Picture;

// The two places on screen a note is shown in: the staff, and the note beside it. Each keeps a
// copy of what it is given, drawn at its top-left corner without scaling.
class PictureSlots {
 public:
  virtual ~PictureSlots() = default;
  virtual void putStaff(const Picture& picture) = 0;
  virtual void putNote(const Picture& picture) = 0;
};

}  // namespace stavello

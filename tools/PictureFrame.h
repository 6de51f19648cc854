// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LogicalSizes.h"

namespace stavello::drawing {

// The pictures' frame, in logical pixels, as the window lays the pictures out.
inline constexpr int StaffWidth = StaffPictureWidth;
inline constexpr int NoteWidth = NotePictureWidth;
inline constexpr int StretchWidth = StretchPictureWidth;

inline constexpr double MiddleLineCentre = 50.5;  // every staff's middle line fills row 50
inline constexpr double StaffStart = 5;           // where the staff picture's lines begin

// The glyphs' origins on the staff picture. They leave two or three blank columns between the
// line that opens the staff and the clef, and seven, about three quarters of a space, between
// the clef and the common-time sign.
inline constexpr double ClefX = StaffStart + 3.5;
inline constexpr double TimeSignatureX = StaffStart + 33.5;

inline constexpr double HeadCentreX = 14;  // a note's head and ledger lines are centred here
inline constexpr double BarLineCentreX = 7;
inline constexpr double OpenEndGap = 2;  // the open stretch's lines stop this short of its edge

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPalette;

namespace stavello {

// The colours of the drill window's white panels, whatever the desktop's colour scheme: dark
// text and light controls, like print on a sheet of paper. The panels, the pictures on them
// and the answer box's flashes are white, green and red in every scheme, so the text and
// controls on them cannot take a dark scheme's light colours.
const QPalette& PaperPalette();

// What a drill window's title bar changes in the scheme, if anything, so that its title can be
// read while the window is active.
QPalette TitleBarPalette(const QPalette& scheme);

}  // namespace stavello

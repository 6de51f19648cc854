// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

namespace stavello::drawing {

class EngravingFont;

// The toolbar's glyph: a crimson semiquaver, stem up, on a transparent ground.
Canvas toolbarGlyph(const EngravingFont& font);

// The program's icon at size x size pixels: a white treble clef on a blue disc.
Canvas programIcon(const EngravingFont& font, int size);

// The program icon for a launcher that cuts icons to a shape of its own, as the web page's
// manifest offers it: the icon's clef, as the icon would have it drawn across the middle of the
// launcher's least shape, on a square of the icon's blue.
Canvas maskableIcon(const EngravingFont& font, int size);

// The Windows installer's picture down the left of its welcome and finish pages: a white treble
// staff with its clef on the icon's blue.
Canvas installerWelcome(const EngravingFont& font);

// The Windows installer's header picture, on the top of its other pages: the icon on white.
Canvas installerHeader(const EngravingFont& font);

}  // namespace stavello::drawing

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NoteNaming.h"

class QLocale;

namespace stavello {

// How the students of the desktop's first language name the notes, whether or not Stavello
// speaks it: a Czech desktop gets English texts and H for B, a Romanian one solfège. The region
// decides where it does: nl_BE gets solfège, nl_NL letters.
NoteNaming NoteNamingOfDesktop(const QLocale& desktop);

}  // namespace stavello

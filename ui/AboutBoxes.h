// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

namespace stavello {

// The Help menu's boxes, each opened over the parent and returned from at once, with no event
// loop of its own: a program in a browser runs on the page's one thread, which such a loop would
// block. Each box deletes itself when it is closed.

// What the program is, in rich text, under the program's icon, as Qt's own about box shows it.
void OpenAboutBox(QWidget* parent, const QString& title, const QString& text);

// Qt's own about box: its version and licensing, in Qt's words and translations.
void OpenAboutQtBox(QWidget* parent);

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollBar>

class QKeyEvent;

namespace stavello {

// The horizontal bar that sets the difficulty level. Its keys move it as a horizontal scroll
// bar's do on the desktops most students know: the arrows pointing left and up and Page Up step
// towards the lowest level, those pointing right and down and Page Down towards the highest, and
// Home and End go to either end. Qt's own scroll bar takes Up and Page Up towards the maximum.
class LevelBar final : public QScrollBar {
  Q_OBJECT

 public:
  LevelBar(int lowest, int highest, int start, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace stavello

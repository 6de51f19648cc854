// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QEvent;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace stavello {

// Where the focus is on a control that takes no typing, a caption's underlined letter alone
// presses its button, as it does in the dialogs of the desktops most students know; with Alt,
// Qt's own shortcut presses it from anywhere. The letter is the one of the caption in the
// language shown, and a hidden button never fires.
class MnemonicKeys final : public QObject {
  Q_OBJECT

 public:
  MnemonicKeys(const QList<QPushButton*>& buttons, const QList<QWidget*>& takingNoTyping,
               QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool pressButtonOf(const QKeyEvent& press);

  QList<QPushButton*> FButtons;
};

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MnemonicKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

namespace stavello {

MnemonicKeys::MnemonicKeys(const QList<QPushButton*>& buttons,
                           const QList<QWidget*>& takingNoTyping, QObject* parent)
    : QObject(parent), FButtons(buttons) {
  for (QWidget* control : takingNoTyping) {
    control->installEventFilter(this);
  }
}

bool MnemonicKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && pressButtonOf(static_cast<const QKeyEvent&>(*event))) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

bool MnemonicKeys::pressButtonOf(const QKeyEvent& press) {
  const Qt::KeyboardModifiers modifiers = press.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) {
    return false;
  }
  const QKeySequence letter(QKeyCombination(Qt::AltModifier, Qt::Key(press.key())));
  for (QPushButton* button : FButtons) {
    if (button->isVisible() && QKeySequence::mnemonic(button->text()) == letter) {
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace stavello

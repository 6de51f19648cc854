// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LevelBar.h"

#include <QKeyEvent>

namespace stavello {

namespace {

QAbstractSlider::SliderAction actionOfKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
      return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
      return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
      return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
      return QAbstractSlider::SliderToMaximum;
    default:
      return QAbstractSlider::SliderNoAction;
  }
}

}  // namespace

LevelBar::LevelBar(int lowest, int highest, int start, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
  setRange(lowest, highest);
  setValue(start);
  setSingleStep(1);
  setPageStep(1);
  setInvertedControls(false);       // so rolling the wheel up raises the level
  setFocusPolicy(Qt::StrongFocus);  // so the level can be set from the keyboard
}

void LevelBar::keyPressEvent(QKeyEvent* event) {
  const SliderAction action = actionOfKey(event->key());
  if (action == SliderNoAction) {
    QScrollBar::keyPressEvent(event);
    return;
  }
  triggerAction(action);
  event->accept();
}

}  // namespace stavello

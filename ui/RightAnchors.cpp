// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RightAnchors.h"

#include <QEvent>
#include <QWidget>

namespace stavello {

RightAnchors::RightAnchors(QWidget* parent, int designedWidth)
    : QObject(parent), FParent(parent), FDesignedWidth(designedWidth) {
  parent->installEventFilter(this);
}

void RightAnchors::anchor(QWidget* control) {
  FAnchors.push_back({control, FDesignedWidth - (control->x() + control->width())});
}

bool RightAnchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FParent && event->type() == QEvent::Resize) {
    follow();
  }
  return QObject::eventFilter(watched, event);
}

void RightAnchors::follow() {
  for (const Anchor& anchor : FAnchors) {
    anchor.control->resize(FParent->width() - anchor.distance - anchor.control->x(),
                           anchor.control->height());
  }
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <QtDebug>

namespace stavello {

void ShowErrorReport(QWidget* window, const char* message) {
  // The box runs its own event loop, in which the drill's timers go on firing. A handler that
  // fails on every tick would otherwise open box after box, each inside the last, until the
  // stack gave out; while one report is up, further ones go to the log.
  static bool reporting = false;
  if (reporting) {
    qWarning("%s", message);
    return;
  }
  reporting = true;
  // The frame outlives any drill window that might close while the box is up.
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                  QString::fromUtf8(message), QMessageBox::Ok,
                  window != nullptr ? window->window() : nullptr);
  box.exec();
  reporting = false;
}

}  // namespace stavello

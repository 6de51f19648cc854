// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorReport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <QtDebug>

#include <exception>
#include <new>

#include "PictureError.h"

namespace stavello {

namespace {

QString reportOf(const PictureError& error) {
  switch (error.cause()) {
    case PictureError::Cause::NoSuchPicture:
      //: The error report when a picture built into the program is missing; %1 is the
      //: picture's name, such as "rhstaff". Shown in a message box.
      return QCoreApplication::translate("ErrorReport", "There is no picture named %1")
          .arg(QString::fromStdString(error.pictureName()));
    case PictureError::Cause::Undecodable:
      //: The error report when a picture built into the program does not decode; %1 is the
      //: JPEG library's error number. Shown in a message box.
      return QCoreApplication::translate("ErrorReport", "JPEG error #%1").arg(error.messageCode());
  }
  return QString::fromUtf8(error.what());
}

}  // namespace

void ShowErrorReport(QWidget* window, const QString& message) {
  // The box is open while the drill's timers go on firing. A handler that fails on every tick
  // would otherwise open box after box over the frame; while one report is up, further ones go
  // to the log. The box opens and returns at once, with no event loop of its own, which a
  // browser's single thread could not give it.
  static bool reporting = false;
  if (reporting) {
    qWarning("%s", qUtf8Printable(message));
    return;
  }
  reporting = true;
  // The frame outlives any drill window that might close while the box is up.
  auto* box =
      new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                      QMessageBox::Ok, window != nullptr ? window->window() : nullptr);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QObject::destroyed, [] { reporting = false; });
  box->open();
}

void ReportCurrentException(QWidget* window) noexcept {
  try {
    throw;
  } catch (const PictureError& error) {
    ShowErrorReport(window, reportOf(error));
  } catch (const std::bad_alloc&) {
    //: The error report when the computer runs out of memory. Shown in a message box.
    ShowErrorReport(window, QCoreApplication::translate("ErrorReport", "Out of memory."));
  } catch (const std::exception& error) {
    // Not ours: the library's own words are all there is to show.
    ShowErrorReport(window, QString::fromUtf8(error.what()));
  } catch (...) {
    //: The error report for a failure of no known kind. Shown in a message box.
    ShowErrorReport(window,
                    QCoreApplication::translate("ErrorReport", "An unexpected error occurred."));
  }
}

}  // namespace stavello

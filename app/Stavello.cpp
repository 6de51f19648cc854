// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLocale>

#include "MainForm.h"
#include "SystemClock.h"
#include "Translations.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The display name follows the application name. Setting it as well would make X11 window
  // titles repeat it, as in "Stavello - [Learn Your Notes] - Stavello" for a maximised drill.
  QApplication::setApplicationName(QStringLiteral("Stavello"));
  QApplication::setApplicationVersion(QStringLiteral(STAVELLO_VERSION));
  // Wayland desktops match the windows with the installed stavello.desktop by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("stavello"));

  // The desktop's languages choose the texts, and its first language how the notes are named.
  const QLocale desktop = QLocale::system();
  const stavello::Translations translations(desktop);
  const stavello::NoteNaming naming = stavello::NoteNamingOfDesktop(desktop);

  const stavello::SystemClock clock{};
  stavello::TfrmMain frmMain(clock, naming);
  frmMain.show();
  return QApplication::exec();
}

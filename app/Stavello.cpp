// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLocale>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

#include "Fonts.h"
#include "MainForm.h"
#include "NoteNamingOfDesktop.h"
#include "SystemClock.h"
#include "Translations.h"
#ifdef Q_OS_WASM
#include "PageScale.h"
#include "WebKeyboard.h"
#endif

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
  stavello::AddBuiltInFonts();

  const stavello::SystemClock clock{};
#ifdef Q_OS_WASM
  const stavello::Pointer pointer = stavello::PageScale::pointerOfPage();
#else
  const stavello::Pointer pointer = stavello::Pointer::Mouse;
#endif
  stavello::TfrmMain frmMain(clock, naming, pointer);
#ifdef Q_OS_WASM
  // Both before the frame shows: it shows at the page's scale, and brings no keyboard up.
  stavello::PageScale scale(frmMain, pointer);
  stavello::WebKeyboard keyboard;
#endif
  frmMain.show();
#ifdef Q_OS_WASM
  // In a page, exec() hands the event loop to the browser's and never returns, and quit() has
  // no loop of its own to end. Quitting closes the frame, the program's one window; then the
  // program ends, and the page says so. It ends from a call of the browser's own, once the
  // handler that closed the frame has returned, where emscripten takes the end as it means it
  // rather than as an error.
  QObject::connect(&application, &QGuiApplication::lastWindowClosed, [] {
    emscripten_async_call([](void*) { emscripten_force_exit(0); }, nullptr, 0);
  });
#endif
  return QApplication::exec();
}

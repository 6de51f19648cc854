// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLocale>
#include <memory>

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
#include "WebTexts.h"
#endif

namespace {

// The program from the desktop's language on, made once its texts are there: the frame, and what
// the frame and its drills take from the desktop.
class Program {
 public:
  explicit Program(const QLocale& desktop)
      : FTranslations(desktop), FNaming(stavello::NoteNamingOfDesktop(desktop)) {
    stavello::AddBuiltInFonts();
    FFrame = std::make_unique<stavello::TfrmMain>(FClock, FNaming, FPointer);
#ifdef Q_OS_WASM
    // Both before the frame shows: it shows at the page's scale, and brings no keyboard up.
    FScale = std::make_unique<stavello::PageScale>(*FFrame, FPointer);
    FKeyboard = std::make_unique<stavello::WebKeyboard>();
#endif
    FFrame->show();
  }

 private:
  const stavello::Translations FTranslations;
  const stavello::NoteNaming FNaming;
  const stavello::SystemClock FClock{};
#ifdef Q_OS_WASM
  const stavello::Pointer FPointer = stavello::PageScale::pointerOfPage();
#else
  const stavello::Pointer FPointer = stavello::Pointer::Mouse;
#endif
  std::unique_ptr<stavello::TfrmMain> FFrame;
#ifdef Q_OS_WASM
  std::unique_ptr<stavello::PageScale> FScale;
  std::unique_ptr<stavello::WebKeyboard> FKeyboard;
#endif
};

}  // namespace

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
  std::unique_ptr<Program> program;
#ifdef Q_OS_WASM
  // A page downloads the texts of the student's language beside it: the frame shows once they
  // are there.
  stavello::WhenWebTextsArrive(
      desktop, [&program, desktop] { program = std::make_unique<Program>(desktop); });
  // In a page, exec() hands the event loop to the browser's and never returns, and quit() has
  // no loop of its own to end. Quitting closes the frame, the program's one window; then the
  // program ends, and the page says so. It ends from a call of the browser's own, once the
  // handler that closed the frame has returned, where emscripten takes the end as it means it
  // rather than as an error.
  QObject::connect(&application, &QGuiApplication::lastWindowClosed, [] {
    emscripten_async_call([](void*) { emscripten_force_exit(0); }, nullptr, 0);
  });
#else
  program = std::make_unique<Program>(desktop);
#endif
  return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QShortcut>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

#include "AboutBoxes.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "LogicalSizes.h"
#include "NotesForm.h"
#include "TouchTargetStyle.h"
#include "WindowIconSizes.h"

namespace stavello {

namespace {

// Where the frame stands, and how big it is, when it is restored; it starts maximised.
constexpr QPoint RestoredPlace{501, 310};
constexpr QSize RestoredSize{601, 377};
// The toolbar's height, and the "Notes" button, which fills it at its left end.
constexpr int ToolbarHeight = 89;
constexpr QRect NotesButtonPlace{0, 0, 70, ToolbarHeight};

// A white treble clef on a blue disc, at the sizes built in. The drill windows and message
// boxes inside the frame take it from the frame.
QIcon programIcon() {
  QIcon icon;
  for (const int size : WindowIconSizes) {
    icon.addFile(QStringLiteral(":/images/stavello-%1.png").arg(size), {size, size});
  }
  return icon;
}

}  // namespace

TfrmMain::TfrmMain(const Clock& clock, NoteNaming naming, Pointer pointer)
    : FClock(clock), FNaming(naming), FPointer(pointer) {
  createActions();
  createControls();
  createMenu();
  createKeys();
  connectHandlers();
}

QSize TfrmMain::sizeForOneDrill() const {
  const QSize drill = TfrmLearnYourNotes::restoredSize(*FClientArea->style());
  // The menu bar's height as the frame's layout gives it, which on Windows' style holds a pixel
  // below the menu bar that its size hint leaves out.
  const int menuBarHeight = menuBar()->heightForWidth(drill.width());
  return {drill.width(), (menuBarHeight >= 0 ? menuBarHeight : menuBar()->sizeHint().height()) +
                             ToolbarHeight + drill.height()};
}

void TfrmMain::btnNotesClick() {
  // Owned by the frame from the start, so that it takes its pictures for the frame's screen.
  auto* form = new TfrmLearnYourNotes(FClock, FNaming, FPointer, FClientArea);
  FClientArea->addSubWindow(form);
  form->show();
}

void TfrmMain::mnuFileExitClick() {
#ifdef Q_OS_WASM
  // In a page, the windows go as the program quits; the menu's handler, and the browser's key or
  // click handler that runs it, must have returned first, or Qt's next step reads what went.
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
#else
  QApplication::quit();
#endif
}

void TfrmMain::mnuHelpAboutClick() {
  //: The title of the About box.
  OpenAboutBox(this, tr("About Stavello"), aboutText());
}

void TfrmMain::mnuHelpAboutQtClick() {
  OpenAboutQtBox(this);
}

void TfrmMain::createControls() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Stavello"));
  setWindowIcon(programIcon());
  setFont(WindowFont());
  move(RestoredPlace);
  resize(RestoredSize);
  setWindowState(Qt::WindowMaximized);

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  pnlToolbar = new QFrame(client);
  pnlToolbar->setObjectName(QStringLiteral("pnlToolbar"));
  pnlToolbar->setFrameShape(QFrame::NoFrame);
  pnlToolbar->setFixedHeight(ToolbarHeight);
  btnNotes = new QToolButton(pnlToolbar);
  btnNotes->setObjectName(QStringLiteral("btnNotes"));
  btnNotes->setGeometry(NotesButtonPlace);
  btnNotes->setDefaultAction(actNewDrill);
  btnNotes->setIconSize({ToolbarGlyphSize, ToolbarGlyphSize});
  btnNotes->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Unlike a toolbar's glyph buttons elsewhere, it takes the focus from Tab: it is the only way
  // to open a drill, and the keyboard alone must be able to.
  btnNotes->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(pnlToolbar);

  FClientArea = new QMdiArea(client);
  FClientArea->setObjectName(QStringLiteral("mdiClientArea"));
  layout->addWidget(FClientArea);
  setCentralWidget(client);
}

void TfrmMain::createActions() {
  //: The toolbar button that opens a new drill window: 70 pixels wide, under a picture of a
  //: note. One short word.
  actNewDrill = new QAction(QIcon(QStringLiteral(":/images/notes.png")), tr("Notes"), this);
  actNewDrill->setObjectName(QStringLiteral("actNewDrill"));
  // A new document's key opens a drill from anywhere in the frame, a drill window's answer box
  // included: the "Notes" button is out of Tab's reach once a drill has the focus.
  actNewDrill->setShortcuts(QKeySequence::New);
#ifdef Q_OS_WASM
  // A browser keeps Ctrl+N for a window of its own, and the page never sees it. Alt+N, first so
  // that the tooltip names it, reaches the page.
  actNewDrill->setShortcuts(QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_N)} +
                            actNewDrill->shortcuts());
#endif
  addAction(actNewDrill);
  //: The tooltip of the toolbar button that opens a drill window; %1 is its key, as Ctrl+N.
  actNewDrill->setToolTip(tr("Open a new drill window (%1)")
                              .arg(actNewDrill->shortcut().toString(QKeySequence::NativeText)));
}

void TfrmMain::createMenu() {
  menuBar()->setObjectName(QStringLiteral("mnuMainMenu"));
  //: The program's only menu. & marks the letter that opens it with Alt.
  mnuFile = menuBar()->addMenu(tr("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  //: The File menu's item that ends the program. & marks the letter that chooses it.
  mnuFileExit = mnuFile->addAction(tr("E&xit"));
  mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
  //: The menu after File, with the About boxes. & marks the letter that opens it with Alt.
  mnuHelp = menuBar()->addMenu(tr("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  //: The Help menu's item that shows what Stavello is, its version and its licence.
  mnuHelpAbout = mnuHelp->addAction(tr("&About Stavello"));
  mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
  //: The Help menu's item that shows Qt's own About box.
  mnuHelpAboutQt = mnuHelp->addAction(tr("About &Qt"));
  mnuHelpAboutQt->setObjectName(QStringLiteral("mnuHelpAboutQt"));
  if (FPointer == Pointer::Touch) {
    auto* style = new TouchTargetStyle;
    style->setParent(this);
    for (QWidget* menu : std::initializer_list<QWidget*>{menuBar(), mnuFile, mnuHelp}) {
      menu->setStyle(style);
    }
  }
}

void TfrmMain::createKeys() {
  // The next and the previous document window, as Windows' programs have them, step through
  // every drill in the order the drills were opened. Left to itself, the frame's area would take
  // Ctrl+Tab back to the drill used last, so that a third one could not be reached.
  auto* nextDrill = new QShortcut(this);
  nextDrill->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)});
  connect(nextDrill, &QShortcut::activated, FClientArea, &QMdiArea::activateNextSubWindow);
  auto* previousDrill = new QShortcut(this);
  previousDrill->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)});
  connect(previousDrill, &QShortcut::activated, FClientArea, &QMdiArea::activatePreviousSubWindow);
#ifdef Q_OS_WASM
  // A browser keeps Ctrl+Tab and Ctrl+Shift+Tab, which Ctrl+F6 and Ctrl+Shift+F6 stand in for,
  // and Ctrl+F4, which closes its tab: Alt+W closes the drill instead.
  auto* closeDrill = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_W), this);
  connect(closeDrill, &QShortcut::activated, FClientArea, &QMdiArea::closeActiveSubWindow);
#endif
}

void TfrmMain::connectHandlers() {
  connect(actNewDrill, &QAction::triggered, this,
          ReportingHandler(this, &TfrmMain::btnNotesClick));
  connect(mnuFileExit, &QAction::triggered, this,
          ReportingHandler(this, &TfrmMain::mnuFileExitClick));
  connect(mnuHelpAbout, &QAction::triggered, this,
          ReportingHandler(this, &TfrmMain::mnuHelpAboutClick));
  connect(mnuHelpAboutQt, &QAction::triggered, this,
          ReportingHandler(this, &TfrmMain::mnuHelpAboutQtClick));
}

QString TfrmMain::aboutText() const {
  const QString version = QStringLiteral(STAVELLO_VERSION);
  const QString homepage = QStringLiteral(STAVELLO_HOMEPAGE);
  const QString licence = QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");
  const auto link = [](const QString& address) {
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(address);
  };
  QStringList paragraphs{
      //: The program's one-line description, under its name and version in the About box.
      tr("Learn to read notes on the treble and bass staff"),
      // REUSE-IgnoreStart
      QStringLiteral("\u00A9 2026 The Stavello developers"),
      // REUSE-IgnoreEnd
      //: The About box's licence paragraph; %1 is the licence's short name, GPL-3.0-or-later.
      tr("Stavello is free software: you may share it and change it under the terms of the GNU "
         "General Public License, version 3 or any later version (%1). It comes with no "
         "warranty.")
          .arg(QStringLiteral("GPL-3.0-or-later")),
      //: The About box's paragraph on where to find things; %1 is the address of the sources,
      //: %2 that of the licence's text.
      tr("Its source code is at %1, and the licence's text at %2.")
          .arg(link(homepage), link(licence)),
  };
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
  // The program carries Qt and the libraries Qt bundles, linked in, under their own licences,
  // listed in a file beside it: on Windows, the program's folder; in a browser, the page's, to
  // which an address relative to the page leads.
  const QString name = QStringLiteral("THIRD-PARTY-NOTICES.txt");
#ifdef Q_OS_WIN
  const QString notices =
      QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath()).filePath(name));
#else
  const QString notices = link(name);
#endif
  //: The About box's paragraph on the libraries built into the Windows program and the web
  //: page; %1 is the path or the address of the file that lists them.
  paragraphs.append(tr("It includes Qt and the other libraries named, with their licences, in "
                       "%1.")
                        .arg(notices));
#endif
  return QStringLiteral("<h3>Stavello %1</h3><p>").arg(version) +
         paragraphs.join(QStringLiteral("</p><p>")) + QStringLiteral("</p>");
}

}  // namespace stavello

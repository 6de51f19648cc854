// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainForm.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ErrorReport.h"
#include "Fonts.h"
#include "NotesForm.h"
#include "WindowIconSizes.h"

namespace stavello {

namespace {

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

TfrmMain::TfrmMain(const Clock& clock, NoteNaming naming) : FClock(clock), FNaming(naming) {
  createControls();
  createMenu();
  connectHandlers();
}

void TfrmMain::btnNotesClick() {
  // Owned by the frame from the start, so that it takes its pictures for the frame's screen.
  auto* form = new TfrmLearnYourNotes(FClock, FNaming, FClientArea);
  FClientArea->addSubWindow(form);
  form->show();
}

void TfrmMain::mnuFileExitClick() {
  QApplication::quit();
}

void TfrmMain::createControls() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Stavello"));
  setWindowIcon(programIcon());
  setFont(WindowFont());
  // Its restored place and size; it starts maximised.
  move(501, 310);
  resize(601, 377);
  setWindowState(Qt::WindowMaximized);

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  pnlToolbar = new QFrame(client);
  pnlToolbar->setObjectName(QStringLiteral("pnlToolbar"));
  pnlToolbar->setFrameShape(QFrame::NoFrame);
  pnlToolbar->setFixedHeight(89);
  btnNotes = new QToolButton(pnlToolbar);
  btnNotes->setObjectName(QStringLiteral("btnNotes"));
  btnNotes->setGeometry(0, 0, 70, 89);
  //: The toolbar button that opens a new drill window: 70 pixels wide, under a picture of a
  //: note. One short word.
  btnNotes->setText(tr("Notes"));
  btnNotes->setIcon(QIcon(QStringLiteral(":/images/notes.png")));
  btnNotes->setIconSize({64, 64});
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

void TfrmMain::createMenu() {
  menuBar()->setObjectName(QStringLiteral("mnuMainMenu"));
  //: The program's only menu. & marks the letter that opens it with Alt.
  mnuFile = menuBar()->addMenu(tr("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  //: The File menu's item that ends the program. & marks the letter that chooses it.
  mnuFileExit = mnuFile->addAction(tr("E&xit"));
  mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
}

void TfrmMain::connectHandlers() {
  connect(btnNotes, &QToolButton::clicked, this, ReportingHandler(this, &TfrmMain::btnNotesClick));
  connect(mnuFileExit, &QAction::triggered, this,
          ReportingHandler(this, &TfrmMain::mnuFileExitClick));
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include "NoteNaming.h"
#include "Pointer.h"

class QAction;
class QFrame;
class QMdiArea;
class QMenu;
class QToolButton;

namespace stavello {

class Clock;

// The "Stavello" frame: a toolbar whose "Notes" button opens drill windows, as many as the
// student likes, in the area below it. It owns them, and closing it ends them all.
class TfrmMain final : public QMainWindow {
  Q_OBJECT

 public:
  // The drill windows take their time from the clock, and the answers from the naming. What the
  // student points with sizes the controls.
  TfrmMain(const Clock& clock, NoteNaming naming, Pointer pointer);

  // The least size of the frame that shows a whole drill window below its menu and toolbar.
  QSize sizeForOneDrill() const;

 private:
  void btnNotesClick();
  void mnuFileExitClick();
  void mnuHelpAboutClick();
  void mnuHelpAboutQtClick();

  void createActions();
  void createControls();
  void createMenu();
  void createKeys();
  void connectHandlers();
  QString aboutText() const;

  const Clock& FClock;
  NoteNaming FNaming;
  Pointer FPointer;
  QAction* actNewDrill = nullptr;  // the "Notes" button's, and its key's
  QFrame* pnlToolbar = nullptr;
  QToolButton* btnNotes = nullptr;
  QMdiArea* FClientArea = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* mnuFileExit = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuHelpAbout = nullptr;
  QAction* mnuHelpAboutQt = nullptr;
};

}  // namespace stavello

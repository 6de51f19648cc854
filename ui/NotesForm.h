// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMdiSubWindow>

#include <optional>
#include <string>
#include <vector>

#include "Drill.h"
#include "DrillView.h"
#include "NoteDisplay.h"
#include "NoteNaming.h"
#include "PictureScale.h"
#include "PictureSlots.h"
#include "Pointer.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStyle;
class QTimer;

namespace stavello {

class AnswerBox;
class Clock;
class LevelBar;

// The "Learn Your Notes" window: one drill, shown inside the frame. It only adapts the drill's
// window operations and events to its controls; the drill itself holds every rule.
class TfrmLearnYourNotes final : public QMdiSubWindow, public DrillView, public PictureSlots {
  Q_OBJECT

 public:
  // Decodes the two staffs, so it throws PictureError if either is damaged. The clock seeds
  // the note draw and times the drill; the naming says what the student answers with, and the
  // pointer what the student taps with.
  TfrmLearnYourNotes(const Clock& clock, NoteNaming naming, Pointer pointer,
                     QWidget* owner = nullptr);

  // The size the window takes in a frame's area, its own frame and title bar drawn in the style.
  static QSize restoredSize(const QStyle& style);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the drill does to the window.
  int difficultyLevel() const override;
  bool ShowNote(const Note& note) override;
  void setFeedbackColour(Rgb colour) override;
  void setCountdownText(const std::string& text) override;
  void setScoreText(const std::string& text) override;
  void clearAnswer() override;
  void setStageVisibility(Stage stage, Visibility visibility) override;
  void setNoteTimer(TimerSwitch state) override;
  void focusAnswer() override;
  void fillStatistics(const std::vector<std::string>& lines) override;

  // Where the note display puts its pictures.
  void putStaff(const Picture& picture) override;
  void putNote(const Picture& picture) override;

  void sbDifficultyChange();
  void btnStartClick();
  void tmrNotesTimer();
  void edtNoteKeyPress(const QString& typed);
  void tmrRefreshTimer();
  void btnStopClick();

  static QString answerHint(NoteNaming naming);
  static ReportWording reportWording();

  void FormCreate();
  void fitFrame();
  bool isRestored() const;
  void fitTitleBar();
  void createControls();
  void createDifficultyStage();
  void createProgressStage();
  void createStatisticsStage();
  void anchorControls();
  void orderTabs();
  void connectHandlers();

  QWidget* FClient = nullptr;
  QFrame* pnlNotes = nullptr;
  QLabel* imgClef = nullptr;
  QLabel* imgNote = nullptr;
  QFrame* pnlDifficulty = nullptr;
  QGroupBox* gbDifficulty = nullptr;
  LevelBar* sbDifficulty = nullptr;
  QLabel* lblDifficulty = nullptr;
  QPushButton* btnStart = nullptr;
  QFrame* pnlProgress = nullptr;
  QGroupBox* gbCountdown = nullptr;
  QLabel* lblCountdown = nullptr;
  QGroupBox* gbNoteEntry = nullptr;
  AnswerBox* edtNote = nullptr;
  QGroupBox* gbScore = nullptr;
  QLabel* lblScore = nullptr;
  QPushButton* btnStop = nullptr;
  QFrame* pnlStatistics = nullptr;
  QGroupBox* gbStatistics = nullptr;
  QPlainTextEdit* memStatistics = nullptr;
  QTimer* tmrNotes = nullptr;
  QTimer* tmrRefresh = nullptr;

  NoteNaming FNaming = NoteNaming::English;
  Pointer FPointer = Pointer::Mouse;
  Rgb FFeedbackColour = White;
  PictureScale FPictureScale = PictureScale::Single;  // chosen for the screen in FormCreate
  std::optional<NoteDisplay> FNoteDisplay;
  Drill FDrill;
};

}  // namespace stavello

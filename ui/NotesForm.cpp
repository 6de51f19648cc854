// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QStyle>
#include <QTimer>

#include <utility>

#include "AnswerBox.h"
#include "DifficultyLevel.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "LevelBar.h"
#include "LogicalSizes.h"
#include "MnemonicKeys.h"
#include "Palettes.h"
#include "RegionalSettings.h"
#include "RightAnchors.h"

namespace stavello {

namespace {

constexpr int ClientWidth = 288;
constexpr int OuterHeight = 265;
constexpr int StripHeight = 101;
// The three stage panels share the place below the note strip. Their measures are the layout's
// own, not worked out from the client area's: each is a pixel wider than the area, and while the
// difficulty stage starts at its left edge, the two later ones start a pixel left of it.
constexpr int StageTop = StripHeight;
constexpr int StageWidth = 289;
constexpr int StageHeight = 129;
constexpr int DifficultyStageLeft = 0;
constexpr int LaterStagesLeft = -1;
// The level bar and the answer box, in their group boxes. For a fingertip each is as high as its
// target, about the same middle line, so that the window keeps its look: the level bar as high as
// the level beside it.
constexpr QRect LevelBarPlace{8, 32, 217, 17};
constexpr QRect TouchLevelBarPlace{8, 28, 217, TouchTarget};
constexpr QRect LevelPlace{240, 28, 25, 24};
constexpr QRect AnswerPlace{8, 24, 97, 21};
constexpr QRect TouchAnswerPlace{8, 22, 97, TouchTarget};

// Creates a control of the window's layout: its name, its parent and its place in the parent.
template <typename Control, typename... Arguments>
Control* place(QWidget* parent, const char* name, QRect geometry, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
  control->setObjectName(QLatin1String(name));
  control->setGeometry(geometry);
  return control;
}

void setBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QColor toQColor(Rgb colour) {
  return {colour.red, colour.green, colour.blue};
}

// A white panel with a one-pixel raised bevel. It is white in every colour scheme, so it takes
// the paper's colours along with the white, and lends them to every control on it.
QFrame* placePanel(QWidget* parent, const char* name, QRect geometry) {
  auto* panel = place<QFrame>(parent, name, geometry);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setPalette(PaperPalette());
  panel->setAutoFillBackground(true);
  return panel;
}

// A number in the large font, centred in a box that keeps its size whatever the text.
QLabel* placeNumber(QWidget* parent, const char* name, QRect geometry, const QString& text) {
  auto* label = place<QLabel>(parent, name, geometry, text);
  label->setFont(LargeFont());
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// The slot's picture is its own copy, independent of the one the drill holds. The pictures are
// grey, every one (the picture store's tests hold them to it), so the copy keeps one byte a pixel
// rather than four. A picture drawn at twice the size says so, so that it takes the same logical
// place as one at the window's size, each of its pixels one device pixel.
QPixmap toPixmap(const Picture& picture, PictureScale scale) {
  const QImage shared(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                      QImage::Format_RGB888);
  QPixmap pixmap = QPixmap::fromImage(shared.convertToFormat(QImage::Format_Grayscale8),
                                      Qt::NoFormatConversion);
  pixmap.setDevicePixelRatio(scale == PictureScale::Double ? 2 : 1);
  return pixmap;
}

}  // namespace

TfrmLearnYourNotes::TfrmLearnYourNotes(const Clock& clock, NoteNaming naming, Pointer pointer,
                                       QWidget* owner)
    : QMdiSubWindow(owner),
      FNaming(naming),
      FPointer(pointer),
      FDrill(*this, clock, naming, reportWording()) {
  createControls();
  anchorControls();
  orderTabs();
  connectHandlers();
  FormCreate();
}

QSize TfrmLearnYourNotes::restoredSize(const QStyle& style) {
  return {ClientWidth + 2 * style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth), OuterHeight};
}

bool TfrmLearnYourNotes::event(QEvent* event) {
  // The frame takes its measure from the style once the window is in the frame's area.
  if (event->type() == QEvent::ContentsRectChange) {
    fitFrame();
  }
  // The desktop's colour scheme can change while the window is open. The title bar's own
  // change comes back here once and changes nothing more.
  if (event->type() == QEvent::PaletteChange) {
    fitTitleBar();
  }
  return QMdiSubWindow::event(event);
}

void TfrmLearnYourNotes::changeEvent(QEvent* event) {
  // Maximised or minimised, the window takes the size the frame's area gives it: its own size is
  // let go before the area sizes it, and fixed again once it is restored.
  const bool stateChanges = event->type() == QEvent::WindowStateChange;
  if (stateChanges && !isRestored()) {
    fitFrame();
  }
  QMdiSubWindow::changeEvent(event);
  if (stateChanges) {
    fitFrame();
  }
}

void TfrmLearnYourNotes::closeEvent(QCloseEvent* event) {
  // Closing is always allowed and destroys the window. It is deleted once control is back in
  // the event loop, so the timers stop now: no tick or refresh comes after the close.
  QMdiSubWindow::closeEvent(event);
  if (event->isAccepted()) {
    tmrNotes->stop();
    tmrRefresh->stop();
  }
}

int TfrmLearnYourNotes::difficultyLevel() const {
  return sbDifficulty->value();
}

bool TfrmLearnYourNotes::ShowNote(const Note& note) {
  return FNoteDisplay->ShowNote(note);
}

void TfrmLearnYourNotes::setFeedbackColour(Rgb colour) {
  // Every refresh sets white; only a change is worth the palette's work.
  if (colour == FFeedbackColour) {
    return;
  }
  FFeedbackColour = colour;
  setBackground(gbNoteEntry, toQColor(colour));
}

void TfrmLearnYourNotes::setCountdownText(const std::string& text) {
  lblCountdown->setText(QString::fromStdString(text));
}

void TfrmLearnYourNotes::setScoreText(const std::string& text) {
  lblScore->setText(QString::fromStdString(text));
}

void TfrmLearnYourNotes::clearAnswer() {
  edtNote->setText(QString());
}

void TfrmLearnYourNotes::setStageVisibility(Stage stage, Visibility visibility) {
  QFrame* const panels[] = {pnlDifficulty, pnlProgress, pnlStatistics};
  panels[static_cast<int>(stage)]->setVisible(visibility == Visibility::Shown);
}

void TfrmLearnYourNotes::setNoteTimer(TimerSwitch state) {
  if (state == TimerSwitch::On) {
    tmrNotes->start();  // restarts a running timer's period
  } else {
    tmrNotes->stop();
  }
}

void TfrmLearnYourNotes::focusAnswer() {
  edtNote->setFocus(Qt::OtherFocusReason);
}

void TfrmLearnYourNotes::fillStatistics(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) {
    text.append(QString::fromStdString(line));
  }
  memStatistics->setPlainText(text.join(u'\n'));
}

void TfrmLearnYourNotes::putStaff(const Picture& picture) {
  imgClef->setPixmap(toPixmap(picture, FPictureScale));
}

void TfrmLearnYourNotes::putNote(const Picture& picture) {
  imgNote->setPixmap(toPixmap(picture, FPictureScale));
}

void TfrmLearnYourNotes::sbDifficultyChange() {
  lblDifficulty->setText(QString::number(sbDifficulty->value()));
}

void TfrmLearnYourNotes::btnStartClick() {
  FDrill.start();
}

void TfrmLearnYourNotes::tmrNotesTimer() {
  FDrill.tick();
}

void TfrmLearnYourNotes::edtNoteKeyPress(const QString& typed) {
  for (const char32_t character : typed.toUcs4()) {
    FDrill.key(character);
  }
}

void TfrmLearnYourNotes::tmrRefreshTimer() {
  FDrill.refresh();
}

void TfrmLearnYourNotes::btnStopClick() {
  FDrill.stop();
}

QString TfrmLearnYourNotes::answerHint(NoteNaming naming) {
  if (naming.answerForm() == AnswerForm::Syllable) {
    QStringList syllables;
    for (const std::u32string_view syllable : ShownSyllables(naming.syllables())) {
      syllables.append(QString::fromUcs4(syllable.data(), std::ssize(syllable)));
    }
    //: The answer box's tooltip where students name the notes by solfège. %1 is the seven
    //: syllables in the students' own script, joined by commas: "do, ré, mi, fa, sol, la, si".
    return tr("Type the note's name: %1").arg(syllables.join(QStringLiteral(", ")));
  }
  if (naming == NoteNaming::German) {
    //: The answer box's tooltip where students name the notes by letter and call B natural H:
    //: in German, "C, D, E, F, G, A oder H".
    return tr("Type the note's letter: C, D, E, F, G, A or H");
  }
  //: The answer box's tooltip where students name the notes by letter, B included.
  return tr("Type the note's letter: A to G");
}

ReportWording TfrmLearnYourNotes::reportWording() {
  // Each label ends as its number follows it, with the language's own punctuation and space;
  // the longest line, with a four-digit number, must fit the statistics box's 230 pixels.
  return {
      //: The first line of a finished drill's statistics, followed by the level, 1 to 10.
      //: Keep what follows the colon, a space in English, as the language puts it.
      tr("Difficulty Level: ", "statistics line").toStdString(),
      //: A line of a finished drill's statistics, followed by the time the drill took, such
      //: as 00:12:34.
      tr("Time: ", "statistics line").toStdString(),
      //: A line of a finished drill's statistics, followed by how many notes the student
      //: answered or let run out.
      tr("Notes Shown: ", "statistics line").toStdString(),
      //: A line of a finished drill's statistics, followed by how many notes the student named
      //: correctly.
      tr("Correctly Identified: ", "statistics line").toStdString(),
      //: The last line of a finished drill's statistics, followed by the score.
      tr("Total Score: ", "statistics line").toStdString(),
      TimeSeparator(QLocale()),
  };
}

void TfrmLearnYourNotes::FormCreate() {
  // Where a logical pixel is more than one device pixel, pictures at the window's size would be
  // scaled up and blur, so the window shows those drawn at twice the size. It chooses once.
  FPictureScale = devicePixelRatio() > 1 ? PictureScale::Double : PictureScale::Single;
  FNoteDisplay.emplace(*this, FPictureScale);
  // The frame around the client area is the style's; the outer height is the window's own.
  fitFrame();
  fitTitleBar();
  tmrRefresh->start();
}

void TfrmLearnYourNotes::fitFrame() {
  // Restored, the client area keeps its width and the window its outer height, whatever the
  // style's frame and title bar take. Maximised or minimised, it takes what the area gives it.
  if (!isRestored()) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return;
  }
  const QMargins frame = contentsMargins();
  setFixedSize(ClientWidth + frame.left() + frame.right(), OuterHeight);
}

bool TfrmLearnYourNotes::isRestored() const {
  return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
}

void TfrmLearnYourNotes::fitTitleBar() {
  setPalette(TitleBarPalette(QApplication::palette(this)));
}

void TfrmLearnYourNotes::createControls() {
  setObjectName(QStringLiteral("frmLearnYourNotes"));
  //: The title of a drill window, in its title bar beside the window's three buttons: about
  //: 170 pixels, some 25 characters at most.
  setWindowTitle(tr("Learn Your Notes"));
  setAttribute(Qt::WA_DeleteOnClose);

  FClient = new QWidget(this);
  FClient->setFont(WindowFont());
  setBackground(FClient, FClient->palette().color(QPalette::Button));
  setWidget(FClient);

  // The two pictures sit side by side, so the note continues the staff; they are taller than
  // the strip, which cuts them off at its lower edge.
  pnlNotes = placePanel(FClient, "pnlNotes", {0, 0, ClientWidth, StripHeight});
  imgClef = place<QLabel>(pnlNotes, "imgClef", {88, 0, StaffPictureWidth, 105});
  imgNote = place<QLabel>(pnlNotes, "imgNote", {160, 0, 30, 105});
  for (QLabel* slot : {imgClef, imgNote}) {
    slot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  //: What a screen reader calls the picture of the staff, with its clef.
  imgClef->setAccessibleName(tr("Staff", "accessible name"));
  //: What a screen reader calls the picture of the note on the staff; it never says which note.
  imgNote->setAccessibleName(tr("Note", "accessible name"));

  createDifficultyStage();
  createProgressStage();
  createStatisticsStage();

  tmrNotes = new QTimer(this);
  tmrNotes->setObjectName(QStringLiteral("tmrNotes"));
  tmrRefresh = new QTimer(this);
  tmrRefresh->setObjectName(QStringLiteral("tmrRefresh"));
  tmrNotes->setInterval(TickPeriod);
  tmrRefresh->setInterval(RefreshPeriod);
  // A second of countdown lasts a second. The refresh may run a few milliseconds early or late,
  // which lets the event loop serve the refreshes of several windows in one wake-up.
  tmrNotes->setTimerType(Qt::PreciseTimer);
  tmrRefresh->setTimerType(Qt::CoarseTimer);
}

void TfrmLearnYourNotes::createDifficultyStage() {
  pnlDifficulty = placePanel(FClient, "pnlDifficulty",
                             {DifficultyStageLeft, StageTop, StageWidth, StageHeight});
  gbDifficulty = place<QGroupBox>(pnlDifficulty, "gbDifficulty", {8, 8, 273, 65});
  //: The caption over the bar that sets the difficulty level, in a box 273 pixels wide.
  gbDifficulty->setTitle(tr("Difficulty Level:", "caption"));
  sbDifficulty = place<LevelBar>(gbDifficulty, "sbDifficulty",
                                 FPointer == Pointer::Touch ? TouchLevelBarPlace : LevelBarPlace,
                                 LowestLevel, HighestLevel, StartingLevel);
  sbDifficulty->setAccessibleName(gbDifficulty->title());
  lblDifficulty = placeNumber(gbDifficulty, "lblDifficulty", LevelPlace,
                              QString::number(sbDifficulty->value()));
  btnStart = place<QPushButton>(pnlDifficulty, "btnStart", {104, 88, 75, 25});
  //: The button that starts a drill: 75 pixels wide, some ten characters at most. & marks
  //: the letter that presses it with Alt.
  btnStart->setText(tr("&Start!"));
  btnStart->setAutoDefault(true);  // so that Enter presses it when it has the focus
}

void TfrmLearnYourNotes::createProgressStage() {
  pnlProgress =
      placePanel(FClient, "pnlProgress", {LaterStagesLeft, StageTop, StageWidth, StageHeight});
  pnlProgress->hide();
  gbCountdown = place<QGroupBox>(pnlProgress, "gbCountdown", {8, 8, 73, 65});
  //: The caption of the box that counts down the seconds left for the note: 73 pixels wide,
  //: some ten characters at most.
  gbCountdown->setTitle(tr("Countdown:"));
  // The first refresh overwrites both placeholders.
  lblCountdown = placeNumber(gbCountdown, "lblCountdown", {24, 20, 25, 24}, QStringLiteral("5"));
  gbNoteEntry = place<QGroupBox>(pnlProgress, "gbNoteEntry", {88, 8, 113, 65});
  //: The caption of the box the student types the note's name into, a letter or a syllable:
  //: 113 pixels wide.
  gbNoteEntry->setTitle(tr("NOTE:"));
  setBackground(gbNoteEntry, toQColor(FFeedbackColour));
  edtNote = place<AnswerBox>(gbNoteEntry, "edtNote",
                             FPointer == Pointer::Touch ? TouchAnswerPlace : AnswerPlace,
                             FNaming.answerForm());
  edtNote->setAccessibleName(gbNoteEntry->title());
  edtNote->setToolTip(answerHint(FNaming));
  edtNote->setAccessibleDescription(edtNote->toolTip());
  gbScore = place<QGroupBox>(pnlProgress, "gbScore", {208, 8, 73, 65});
  //: The caption of the box that shows the drill's score: 73 pixels wide, some ten characters
  //: at most.
  gbScore->setTitle(tr("Total Score:", "caption"));
  lblScore = placeNumber(gbScore, "lblScore", {8, 20, 57, 24}, QStringLiteral("5"));
  btnStop = place<QPushButton>(pnlProgress, "btnStop", {104, 88, 75, 25});
  //: The button that ends a drill and shows its statistics: 75 pixels wide, some ten
  //: characters at most. & marks the letter that presses it with Alt.
  btnStop->setText(tr("&Stop"));
  btnStop->setAutoDefault(true);
}

void TfrmLearnYourNotes::createStatisticsStage() {
  pnlStatistics =
      placePanel(FClient, "pnlStatistics", {LaterStagesLeft, StageTop, StageWidth, StageHeight});
  pnlStatistics->hide();
  gbStatistics = place<QGroupBox>(pnlStatistics, "gbStatistics", {8, 8, 273, 113});
  //: The caption over a finished drill's statistics, in a box 273 pixels wide.
  gbStatistics->setTitle(tr("Statistics:"));
  memStatistics = place<QPlainTextEdit>(gbStatistics, "memStatistics", {8, 16, 257, 89});
  memStatistics->setReadOnly(true);
  memStatistics->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memStatistics->setAccessibleName(gbStatistics->title());
}

void TfrmLearnYourNotes::anchorControls() {
  // The note strip, aligned to the top, spans the client area; the stage panels, anchored left,
  // top and right, stretch with it. Everything else keeps its place.
  auto* anchors = new RightAnchors(FClient, ClientWidth);
  for (QFrame* control : {pnlNotes, pnlDifficulty, pnlProgress, pnlStatistics}) {
    anchors->anchor(control);
  }
}

void TfrmLearnYourNotes::orderTabs() {
  // The stages in turn; within the running stage, Stop comes before the answer box.
  QWidget::setTabOrder(sbDifficulty, btnStart);
  QWidget::setTabOrder(btnStart, btnStop);
  QWidget::setTabOrder(btnStop, edtNote);
  QWidget::setTabOrder(edtNote, memStatistics);
}

void TfrmLearnYourNotes::connectHandlers() {
  connect(sbDifficulty, &LevelBar::valueChanged, this,
          ReportingHandler(this, &TfrmLearnYourNotes::sbDifficultyChange));
  connect(btnStart, &QPushButton::clicked, this,
          ReportingHandler(this, &TfrmLearnYourNotes::btnStartClick));
  connect(tmrNotes, &QTimer::timeout, this,
          ReportingHandler(this, &TfrmLearnYourNotes::tmrNotesTimer));
  // The drill sees each typed character before the box shows it, and the box then shows the
  // answer being typed: the last letter, or the syllable so far.
  connect(edtNote, &AnswerBox::typed, this,
          ReportingHandler(this, &TfrmLearnYourNotes::edtNoteKeyPress));
  new MnemonicKeys({btnStart, btnStop}, {sbDifficulty, btnStart, btnStop}, this);
  connect(tmrRefresh, &QTimer::timeout, this,
          ReportingHandler(this, &TfrmLearnYourNotes::tmrRefreshTimer));
  connect(btnStop, &QPushButton::clicked, this,
          ReportingHandler(this, &TfrmLearnYourNotes::btnStopClick));
  // Ctrl+F4 closes a document window on every desktop. The close key Qt gives the window follows
  // the desktop's own keys, and those of X11 and Wayland desktops have only Ctrl+W.
  const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
  if (!QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey)) {
    new QShortcut(closeKey, this, this, &QWidget::close, Qt::WidgetWithChildrenShortcut);
  }
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "Clock.h"
#include "DifficultyLevel.h"
#include "NotesForm.h"
#include "support/NotesFormProbe.h"
#include "support/UiTestSupport.h"

namespace stavello {
namespace {

using testing::control;
using testing::fire;
using testing::NotesFormProbe;

// A failing run names its seed; setting this variable to it replays the same run.
constexpr const char* SeedVariable = "STAVELLO_SOAK_SEED";
constexpr std::uint32_t DefaultSeed = 20'260'611;
constexpr int EventCount = 100'000;
constexpr int WindowsAtFirst = 20;
// Opening and closing keep the count of open windows within these bounds, around twenty.
constexpr int FewestWindows = 16;
constexpr int MostWindows = 24;

// A clock that moves on. Each UTC reading is one millisecond after the one before, as the note
// draw sees it while it waits for the next millisecond, so the draw never spins on a candidate
// without a picture; between events the soak moves both readings on.
class RunningClock final : public Clock {
 public:
  explicit RunningClock(std::uint32_t utcStart) : FUtc(utcStart % MillisecondsPerDay) {}

  std::uint32_t utcMillisecondsOfDay() const override {
    const std::uint32_t reading = FUtc;
    FUtc = (FUtc + 1) % MillisecondsPerDay;
    return reading;
  }
  DateTime localNow() const override { return FLocal; }

  void advance(std::uint32_t milliseconds) {
    FUtc = (FUtc + milliseconds) % MillisecondsPerDay;
    FLocal += milliseconds / MillisecondsPerDayAsDouble;
  }

 private:
  mutable std::uint32_t FUtc;
  DateTime FLocal = 46'000.0;
};

enum class EventKind { Key, Slider, Start, Stop, Tick, Refresh, Close, CtrlF4, Open, Collect };
constexpr std::array EventNames = {"key",     "slider", "Start",   "Stop",  "tick",
                                   "refresh", "close",  "Ctrl+F4", "Notes", "deferred deletes"};
constexpr int EventKinds = static_cast<int>(EventNames.size());

// How often each kind of event comes, out of the sum. Opening and closing share one weight, and
// whichever keeps the window count within its bounds is done. Stop is rare, so most drills run
// long. Keys come less often than ticks and refreshes because each costs several of them, most
// of it in the answer box's own handling.
struct EventWeight {
  EventKind kind;
  int weight;
};
constexpr EventWeight EventMix[] = {
    {EventKind::Key, 200},   {EventKind::Tick, 250}, {EventKind::Refresh, 250},
    {EventKind::Slider, 60}, {EventKind::Start, 4},  {EventKind::Stop, 1},
    {EventKind::Collect, 8}, {EventKind::Open, 3},  // or a close
};
constexpr int TotalWeight = [] {
  int sum = 0;
  for (const EventWeight& entry : EventMix) {
    sum += entry.weight;
  }
  return sum;
}();

// One drill window in the soak: the controls it is driven through and what it has shown so far.
struct Subject {
  int serial = 0;
  QPointer<TfrmLearnYourNotes> form;
  QScrollBar* sbDifficulty = nullptr;
  QPushButton* btnStart = nullptr;
  QPushButton* btnStop = nullptr;
  QLineEdit* edtNote = nullptr;
  QTimer* tmrNotes = nullptr;
  QTimer* tmrRefresh = nullptr;
  std::array<QWidget*, 3> stages{};
  std::optional<int> levelAtStart;  // none until Start is clicked
  std::int32_t lastScore = 0;
};

}  // namespace

// Twenty drill windows in one frame, driven by a long random run of what a student can do to
// them, with the drill's invariants checked in every window after every event.
class DrillWindowsSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void drillsStaySoundThroughALongRandomRun();

 private:
  EventKind pickEvent();
  void applyEvent(EventKind kind);
  void report();

  // Each returns whether the event reached a window; one that applies to none is skipped.
  bool deliver(EventKind kind);
  bool typeKey(Subject& subject);
  bool moveSlider(Subject& subject);
  bool clickStart(Subject& subject);
  void closeWindow(EventKind kind, std::size_t index);
  bool openWindow();
  void collectClosedWindows();

  void checkOpenWindow(Subject& subject);
  void checkClosedWindow(const Subject& subject);
  void fail(const Subject* subject, const QString& what);

  std::uint32_t draw(std::uint32_t range) { return FRandom() % range; }
  template <typename Applies>
  Subject* pickOpenWindow(Applies applies);

  std::uint32_t FSeed = DefaultSeed;
  std::mt19937 FRandom;
  std::unique_ptr<RunningClock> FClock;
  std::unique_ptr<TfrmMain> FFrame;
  QMdiArea* FArea = nullptr;

  std::vector<Subject> FOpen;
  std::vector<Subject> FClosed;  // closed, awaiting their deferred deletion
  int FNextSerial = 0;

  int FEvent = -1;  // -1 while the first windows open
  EventKind FKind = EventKind::Open;
  int FTarget = -1;
  QString FFailure;

  std::array<int, EventKinds> FDelivered{};
  std::array<int, EventKinds> FSkipped{};
  std::size_t FPeakOpen = 0;
  int FDestroyed = 0;
  long FNotesShown = 0;
  long FCorrect = 0;
};

void DrillWindowsSoakTest::initTestCase() {
  if (qEnvironmentVariableIsSet(SeedVariable)) {
    bool isNumber = false;
    FSeed = qEnvironmentVariable(SeedVariable).toUInt(&isNumber, 0);
    QVERIFY2(isNumber, "STAVELLO_SOAK_SEED is not a 32-bit unsigned number");
  }
  qInfo("soak seed %u (replay with %s=%u)", FSeed, SeedVariable, FSeed);
}

void DrillWindowsSoakTest::cleanup() {
  FOpen.clear();
  FClosed.clear();
  FFrame.reset();  // before the clock its windows read
  FClock.reset();
}

void DrillWindowsSoakTest::drillsStaySoundThroughALongRandomRun() {
  FRandom.seed(FSeed);
  FClock = std::make_unique<RunningClock>(static_cast<std::uint32_t>(FRandom()));
  FFrame = std::make_unique<TfrmMain>(*FClock, NoteNaming::English);
  FFrame->show();
  // Nothing is drawn: the checks read the drills and the controls, not pixels, and drawing is
  // the toolkit's alone. Left on, every click would draw whatever had changed in twenty windows,
  // which took most of the run's time.
  FFrame->setUpdatesEnabled(false);
  QVERIFY(testing::activate(*FFrame));
  FArea = FFrame->findChild<QMdiArea*>();
  QVERIFY(FArea != nullptr);

  for (int window = 0; window < WindowsAtFirst && FFailure.isEmpty(); ++window) {
    openWindow();
  }
  QVERIFY2(FFailure.isEmpty(), qPrintable(FFailure));

  for (FEvent = 0; FEvent < EventCount && FFailure.isEmpty(); ++FEvent) {
    FClock->advance(draw(1000));  // time passes between events
    applyEvent(pickEvent());
  }
  QVERIFY2(FFailure.isEmpty(), qPrintable(FFailure));
  FKind = EventKind::Collect;
  collectClosedWindows();
  QVERIFY2(FFailure.isEmpty(), qPrintable(FFailure));

  report();
  // A run that never reached some event, or never scored, would prove little.
  for (int kind = 0; kind < EventKinds; ++kind) {
    QVERIFY2(FDelivered[kind] > 0, EventNames[kind]);
  }
  QVERIFY(FCorrect > 0);
}

// Draws the next event's kind by the weights of the mix.
EventKind DrillWindowsSoakTest::pickEvent() {
  int roll = static_cast<int>(draw(TotalWeight));
  for (const EventWeight& entry : EventMix) {
    if (roll < entry.weight) {
      return entry.kind;
    }
    roll -= entry.weight;
  }
  return EventMix[0].kind;  // not reached: the roll is below the sum of the weights
}

// Delivers the event, then checks every window, open or closed.
void DrillWindowsSoakTest::applyEvent(EventKind kind) {
  FKind = kind;  // opening and closing settle which of them it is as they are delivered
  FTarget = -1;
  const bool delivered = deliver(kind);
  ++(delivered ? FDelivered : FSkipped)[static_cast<int>(FKind)];

  for (Subject& subject : FOpen) {
    checkOpenWindow(subject);
  }
  for (const Subject& subject : FClosed) {
    checkClosedWindow(subject);
  }
  FPeakOpen = std::max(FPeakOpen, FOpen.size());
}

// Says what the run did: the events of each kind, the windows, and the notes the drills showed
// and had answered correctly, the windows still open included.
void DrillWindowsSoakTest::report() {
  for (const Subject& subject : FOpen) {
    const DrillTally tally = NotesFormProbe::drill(*subject.form).tally();
    FNotesShown += tally.notesShown;
    FCorrect += tally.correct;
  }

  QString mix;
  for (int kind = 0; kind < EventKinds; ++kind) {
    mix += QStringLiteral(" %1 %2/%3")
               .arg(QLatin1String(EventNames[kind]))
               .arg(FDelivered[kind])
               .arg(FDelivered[kind] + FSkipped[kind]);
  }
  qInfo("seed %u: %d events, delivered/drawn:%s", FSeed, EventCount, qPrintable(mix));
  qInfo(
      "windows: %d opened, %d destroyed during the run, at most %d open at once, %d open at "
      "the end; %ld notes shown, %ld answered correctly",
      FNextSerial, FDestroyed, static_cast<int>(FPeakOpen), static_cast<int>(FOpen.size()),
      FNotesShown, FCorrect);
}

bool DrillWindowsSoakTest::deliver(EventKind kind) {
  Subject* subject = nullptr;
  switch (kind) {
    case EventKind::Key:
      subject = pickOpenWindow([](const Subject& s) { return s.edtNote->isVisible(); });
      return subject != nullptr && typeKey(*subject);
    case EventKind::Slider:
      subject = pickOpenWindow([](const Subject& s) { return s.sbDifficulty->isVisible(); });
      return subject != nullptr && moveSlider(*subject);
    case EventKind::Start:
      subject = pickOpenWindow([](const Subject& s) { return s.btnStart->isVisible(); });
      return subject != nullptr && clickStart(*subject);
    case EventKind::Stop:
      subject = pickOpenWindow([](const Subject& s) { return s.btnStop->isVisible(); });
      if (subject != nullptr) {
        QTest::mouseClick(subject->btnStop, Qt::LeftButton);
      }
      return subject != nullptr;
    // A timer ticks only while it runs.
    case EventKind::Tick:
      subject = pickOpenWindow([](const Subject& s) { return s.tmrNotes->isActive(); });
      if (subject != nullptr) {
        fire(*subject->tmrNotes);
      }
      return subject != nullptr;
    case EventKind::Refresh:
      subject = pickOpenWindow([](const Subject& s) { return s.tmrRefresh->isActive(); });
      if (subject != nullptr) {
        fire(*subject->tmrRefresh);
      }
      return subject != nullptr;
    case EventKind::Open:
    case EventKind::Close:
    case EventKind::CtrlF4: {
      const auto open = static_cast<int>(FOpen.size());
      const bool opening = open < FewestWindows || (open < MostWindows && draw(2) == 0);
      if (opening) {
        FKind = EventKind::Open;
        return openWindow();
      }
      FKind = draw(2) == 0 ? EventKind::Close : EventKind::CtrlF4;
      closeWindow(FKind, draw(static_cast<std::uint32_t>(FOpen.size())));
      return true;
    }
    case EventKind::Collect:
      collectClosedWindows();
      return true;
  }
  return false;
}

template <typename Applies>
Subject* DrillWindowsSoakTest::pickOpenWindow(Applies applies) {
  std::vector<Subject*> candidates;
  for (Subject& subject : FOpen) {
    if (applies(subject)) {
      candidates.push_back(&subject);
    }
  }
  if (candidates.empty()) {
    return nullptr;
  }
  Subject* picked = candidates[draw(static_cast<std::uint32_t>(candidates.size()))];
  FTarget = picked->serial;
  return picked;
}

bool DrillWindowsSoakTest::typeKey(Subject& subject) {
  QLineEdit* box = subject.edtNote;
  const Qt::KeyboardModifiers shift = draw(2) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
  switch (draw(8)) {
    case 0:
    case 1:
    case 2:  // the note letters come most often, so answers are often right
      QTest::keyClick(box, static_cast<Qt::Key>(Qt::Key_A + draw(7)), shift);
      break;
    case 3:
      QTest::keyClick(box, static_cast<Qt::Key>(Qt::Key_A + draw(26)), shift);
      break;
    case 4:
      QTest::keyClick(box, static_cast<char>('0' + draw(10)));
      break;
    case 5: {
      constexpr Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter};
      QTest::keyClick(box, keys[draw(4)]);
      break;
    }
    case 6: {
      // Beyond 8 bits: one whose low byte is 'e', a Cyrillic letter like 'c', and one that
      // takes two UTF-16 units.
      constexpr char32_t wide[] = {U'\u0165', U'\u0441', U'\U0001F3B5'};
      testing::typeCharacter(box, wide[draw(3)]);
      break;
    }
    default:  // an 8-bit letter outside ASCII
      testing::typeCharacter(box, U'\u00E9');
      break;
  }
  return true;
}

bool DrillWindowsSoakTest::moveSlider(Subject& subject) {
  constexpr Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
                              Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
  QTest::keyClick(subject.sbDifficulty, keys[draw(6)]);
  return true;
}

bool DrillWindowsSoakTest::clickStart(Subject& subject) {
  subject.levelAtStart = subject.sbDifficulty->value();
  QTest::mouseClick(subject.btnStart, Qt::LeftButton);
  return true;
}

void DrillWindowsSoakTest::closeWindow(EventKind kind, std::size_t index) {
  Subject& subject = FOpen[index];
  FTarget = subject.serial;
  TfrmLearnYourNotes* form = subject.form;
  if (kind == EventKind::Close) {
    form->close();
  } else {
    FArea->setActiveSubWindow(form);
    QWidget* focused = QApplication::focusWidget();
    const bool inWindow = focused != nullptr && (focused == form || form->isAncestorOf(focused));
    QTest::keyClick(inWindow ? focused : form, Qt::Key_F4, Qt::ControlModifier);
  }
  if (form->isVisible()) {
    fail(&subject, QStringLiteral("the window is still open"));
    return;
  }
  const DrillTally tally = NotesFormProbe::drill(*form).tally();
  FNotesShown += tally.notesShown;
  FCorrect += tally.correct;
  FClosed.push_back(subject);
  FOpen.erase(FOpen.begin() + static_cast<std::ptrdiff_t>(index));
}

bool DrillWindowsSoakTest::openWindow() {
  const qsizetype before = FArea->subWindowList().size();
  auto* form = qobject_cast<TfrmLearnYourNotes*>(testing::openDrillWindow(*FFrame));
  Subject subject;
  subject.serial = FNextSerial++;
  FTarget = subject.serial;
  if (FArea->subWindowList().size() != before + 1 || form == nullptr || !form->isVisible()) {
    fail(nullptr, QStringLiteral("Notes opened no drill window"));
    return false;
  }
  subject.form = form;
  subject.sbDifficulty = control<QScrollBar>(*form, "sbDifficulty");
  subject.btnStart = control<QPushButton>(*form, "btnStart");
  subject.btnStop = control<QPushButton>(*form, "btnStop");
  subject.edtNote = control<QLineEdit>(*form, "edtNote");
  subject.tmrNotes = control<QTimer>(*form, "tmrNotes");
  subject.tmrRefresh = control<QTimer>(*form, "tmrRefresh");
  subject.stages = {control<QWidget>(*form, "pnlDifficulty"),
                    control<QWidget>(*form, "pnlProgress"),
                    control<QWidget>(*form, "pnlStatistics")};
  FOpen.push_back(subject);
  checkOpenWindow(FOpen.back());
  return true;
}

void DrillWindowsSoakTest::collectClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const Subject& subject : FClosed) {
    if (!subject.form.isNull()) {
      fail(&subject, QStringLiteral("the closed window was not destroyed"));
      return;
    }
    ++FDestroyed;
  }
  FClosed.clear();
  if (FArea->subWindowList().size() != static_cast<qsizetype>(FOpen.size())) {
    fail(nullptr, QStringLiteral("the frame holds %1 drill windows, not the %2 open")
                      .arg(FArea->subWindowList().size())
                      .arg(FOpen.size()));
  }
}

void DrillWindowsSoakTest::checkOpenWindow(Subject& subject) {
  if (subject.form.isNull()) {
    fail(&subject, QStringLiteral("the window was destroyed while open"));
    return;
  }
  const TfrmLearnYourNotes& form = *subject.form;
  const DrillTally tally = NotesFormProbe::drill(form).tally();
  if (tally.correct > tally.notesShown) {
    fail(&subject, QStringLiteral("%1 correct answers of %2 notes shown")
                       .arg(tally.correct)
                       .arg(tally.notesShown));
  }
  if (tally.score < subject.lastScore) {
    fail(&subject, QStringLiteral("the score went down from %1 to %2")
                       .arg(subject.lastScore)
                       .arg(tally.score));
  }
  subject.lastScore = tally.score;

  // The slider is hidden once the drill starts, so every note has the level set at Start.
  const int level = subject.levelAtStart.value_or(subject.sbDifficulty->value());
  if (subject.levelAtStart && subject.sbDifficulty->value() != level) {
    fail(&subject, QStringLiteral("the level moved from %1 to %2 after Start")
                       .arg(level)
                       .arg(subject.sbDifficulty->value()));
  }
  const std::int32_t countdown = NotesFormProbe::drill(form).countdown();
  if (countdown < 0 || countdown > HighestLevel - level) {
    fail(&subject, QStringLiteral("the countdown is %1 at level %2").arg(countdown).arg(level));
  }

  const auto shown = std::count_if(subject.stages.begin(), subject.stages.end(),
                                   [](const QWidget* stage) { return !stage->isHidden(); });
  if (shown != 1) {
    fail(&subject, QStringLiteral("%1 stage panels are shown").arg(shown));
  }

  // The two staffs are decoded with the window; Start shows the first note.
  const int expectedPictures = subject.levelAtStart ? 3 : 2;
  const int held = NotesFormProbe::picturesHeld(form);
  if (held != expectedPictures) {
    fail(&subject,
         QStringLiteral("the window holds %1 pictures, not %2").arg(held).arg(expectedPictures));
  }
}

void DrillWindowsSoakTest::checkClosedWindow(const Subject& subject) {
  // Until its deletion comes round, a closed window must not tick or refresh.
  if (!subject.form.isNull() && (subject.tmrNotes->isActive() || subject.tmrRefresh->isActive())) {
    fail(&subject, QStringLiteral("a timer still runs after the close"));
  }
}

void DrillWindowsSoakTest::fail(const Subject* subject, const QString& what) {
  if (!FFailure.isEmpty()) {
    return;  // the first failure is the one to replay
  }
  const QString seed = QString::number(FSeed);
  const QString target = FTarget < 0 ? QStringLiteral("no window")
                                     : QStringLiteral("window #") + QString::number(FTarget);
  const QString where =
      subject == nullptr ? QString() : QStringLiteral("window #%1: ").arg(subject->serial);
  FFailure = QStringLiteral("seed ") + seed + QStringLiteral(", event ") +
             QString::number(FEvent) + QStringLiteral(" (") +
             QLatin1String(EventNames[static_cast<int>(FKind)]) + QStringLiteral(" on ") + target +
             QStringLiteral("): ") + where + what + QStringLiteral(" [replay with ") +
             QLatin1String(SeedVariable) + u'=' + seed + u']';
}

}  // namespace stavello

QTEST_MAIN(stavello::DrillWindowsSoakTest)
#include "DrillWindowsSoakTest.moc"

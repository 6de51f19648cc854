// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainForm.h"

#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Clock.h"
#include "DifficultyLevel.h"
#include "NotesForm.h"
#include "PictureScale.h"
#include "support/FakeDrillView.h"
#include "support/StoredPicture.h"
#include "support/UiTestSupport.h"

// Counts the decoded pictures the program holds on the heap, which the drill windows keep to
// themselves. A picture keeps its pixels in a block of its own, whose size, three bytes a pixel,
// is that of one of the built-in pictures; nothing else the run makes comes in those sizes. So
// the live blocks of those sizes are the pictures held, and the run can see a window that holds
// on to one too many or lets one leak. Every form of new whose blocks can reach these deletes is
// replaced too, as in the pictures' tests. Qt may allocate on threads of its own, so the record
// of pictures has a lock.
namespace {

constexpr std::size_t MostPictureSizes = 16;
constexpr std::size_t MostPicturesAlive = 1024;

std::array<std::size_t, MostPictureSizes> pictureSizes{};
std::atomic<std::size_t> pictureSizesKnown{0};  // none until the run has measured them
std::array<void*, MostPicturesAlive> picturesAlive{};
std::size_t picturesAliveCount = 0;
std::atomic_flag picturesLock = ATOMIC_FLAG_INIT;

bool isPictureSize(std::size_t size) {
  const std::size_t known = pictureSizesKnown.load(std::memory_order_acquire);
  return std::find(pictureSizes.begin(), pictureSizes.begin() + known, size) !=
         pictureSizes.begin() + known;
}

class PicturesLocked {
 public:
  PicturesLocked() {
    while (picturesLock.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~PicturesLocked() { picturesLock.clear(std::memory_order_release); }
  PicturesLocked(const PicturesLocked&) = delete;
  PicturesLocked& operator=(const PicturesLocked&) = delete;
};

void recordPicture(void* block) {
  const PicturesLocked locked;
  if (picturesAliveCount == MostPicturesAlive) {
    std::fputs("more pictures alive than the soak can count\n", stderr);
    std::abort();
  }
  picturesAlive[picturesAliveCount++] = block;
}

void forgetPicture(void* block) {
  const PicturesLocked locked;
  const auto end = picturesAlive.begin() + picturesAliveCount;
  const auto found = std::find(picturesAlive.begin(), end, block);
  if (found != end) {
    *found = *(end - 1);
    --picturesAliveCount;
  }
}

std::size_t picturesAliveNow() {
  const PicturesLocked locked;
  return picturesAliveCount;
}

void* allocate(std::size_t size) noexcept {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr && isPictureSize(size)) {
    recordPicture(block);
  }
  return block;
}

// Kept out of line: inlined into a caller, its free() looks to GCC like the wrong way to
// release what operator new returned, and it warns of a mismatch that is not there.
[[gnu::noinline]] void release(void* block) noexcept {
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* block = allocate(size)) {
    return block;
  }
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void operator delete(void* block) noexcept {
  forgetPicture(block);
  release(block);
}
void operator delete(void* block, std::size_t size) noexcept {
  if (isPictureSize(size)) {
    forgetPicture(block);
  }
  release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  forgetPicture(block);
  release(block);
}

namespace stavello {
namespace {

using support::control;
using support::fire;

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

// One drill window in the soak: the controls it is driven through and read by, and what it has
// shown so far.
struct Subject {
  int serial = 0;
  QPointer<TfrmLearnYourNotes> form;
  QScrollBar* sbDifficulty = nullptr;
  QPushButton* btnStart = nullptr;
  QPushButton* btnStop = nullptr;
  QLineEdit* edtNote = nullptr;
  QGroupBox* gbNoteEntry = nullptr;
  QLabel* lblCountdown = nullptr;
  QLabel* lblScore = nullptr;
  QTimer* tmrNotes = nullptr;
  QTimer* tmrRefresh = nullptr;
  std::array<QWidget*, 3> stages{};
  std::optional<int> levelAtStart;  // none until Start is clicked
  int lastScore = 0;
  int answers = 0;  // the keys typed while the drill ran, each judged
  int rightAnswers = 0;
};

// The count on a line of the report, such as 12 on "Notes Shown: 12", or -1 if the line is not
// the label and a count.
int countOn(const QString& line, QLatin1String label) {
  bool isNumber = false;
  const int count = line.startsWith(label) ? line.mid(label.size()).toInt(&isNumber) : -1;
  return isNumber ? count : -1;
}

// Measures the sizes of the built-in pictures at both scales, so that the blocks of those sizes
// count from now on.
void countPicturesFromNow() {
  std::vector<std::string> names(support::picturedNoteNames().begin(),
                                 support::picturedNoteNames().end());
  names.insert(names.end(), {"lhstaff", "rhstaff"});
  std::size_t known = 0;
  for (const std::string& name : names) {
    for (const PictureScale scale : {PictureScale::Single, PictureScale::Double}) {
      const std::size_t size = support::storedPicture(name, scale).rgb.size();
      if (std::find(pictureSizes.begin(), pictureSizes.begin() + known, size) ==
          pictureSizes.begin() + known) {
        pictureSizes.at(known++) = size;
      }
    }
  }
  pictureSizesKnown.store(known, std::memory_order_release);
}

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

  void stopDrill(Subject& subject);
  void stopRunningDrills();

  void checkOpenWindow(Subject& subject);
  void checkClosedWindow(const Subject& subject);
  void checkPicturesHeld();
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
  int FReports = 0;
  long FNotesShown = 0;  // in the reports
  long FCorrect = 0;
};

void DrillWindowsSoakTest::initTestCase() {
  if (qEnvironmentVariableIsSet(SeedVariable)) {
    bool isNumber = false;
    FSeed = qEnvironmentVariable(SeedVariable).toUInt(&isNumber, 0);
    QVERIFY2(isNumber, "STAVELLO_SOAK_SEED is not a 32-bit unsigned number");
  }
  qInfo("soak seed %u (replay with %s=%u)", FSeed, SeedVariable, FSeed);
  countPicturesFromNow();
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
  FFrame = std::make_unique<TfrmMain>(*FClock, NoteNaming::English, Pointer::Mouse);
  FFrame->show();
  // Nothing is drawn: the checks read the drills and the controls, not pixels, and drawing is
  // the toolkit's alone. Left on, every click would draw whatever had changed in twenty windows,
  // which took most of the run's time.
  FFrame->setUpdatesEnabled(false);
  QVERIFY(support::activate(*FFrame));
  FArea = FFrame->findChild<QMdiArea*>();
  QVERIFY(FArea != nullptr);

  for (int window = 0; window < WindowsAtFirst && FFailure.isEmpty(); ++window) {
    openWindow();
    checkPicturesHeld();
  }
  QVERIFY2(FFailure.isEmpty(), qPrintable(FFailure));

  for (FEvent = 0; FEvent < EventCount && FFailure.isEmpty(); ++FEvent) {
    FClock->advance(draw(1000));  // time passes between events
    applyEvent(pickEvent());
  }
  QVERIFY2(FFailure.isEmpty(), qPrintable(FFailure));
  FKind = EventKind::Collect;
  collectClosedWindows();
  checkPicturesHeld();
  QVERIFY2(FFailure.isEmpty(), qPrintable(FFailure));
  // The drills still running report too, so that the counts take in the longest drills.
  stopRunningDrills();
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
  checkPicturesHeld();
  FPeakOpen = std::max(FPeakOpen, FOpen.size());
}

// Says what the run did: the events of each kind, the windows, and the notes that the drills'
// reports counted as shown and answered correctly.
void DrillWindowsSoakTest::report() {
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
      "the end; %d reports, %ld notes shown, %ld answered correctly",
      FNextSerial, FDestroyed, static_cast<int>(FPeakOpen), static_cast<int>(FOpen.size()),
      FReports, FNotesShown, FCorrect);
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
        stopDrill(*subject);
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
      support::typeCharacter(box, wide[draw(3)]);
      break;
    }
    default:  // an 8-bit letter outside ASCII
      support::typeCharacter(box, U'\u00E9');
      break;
  }
  // Every key the soak types is an answer, and the box's colour shows the verdict until the
  // next refresh: green for a right one, red for a wrong one.
  const QColor verdict = subject.gbNoteEntry->palette().color(QPalette::Window);
  if (verdict == QColor(0, 255, 0)) {
    ++subject.rightAnswers;
  } else if (verdict != QColor(255, 0, 0)) {
    fail(&subject, QStringLiteral("the key was not judged"));
  }
  ++subject.answers;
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
  FClosed.push_back(subject);
  FOpen.erase(FOpen.begin() + static_cast<std::ptrdiff_t>(index));
}

bool DrillWindowsSoakTest::openWindow() {
  const qsizetype before = FArea->subWindowList().size();
  auto* form = qobject_cast<TfrmLearnYourNotes*>(support::openDrillWindow(*FFrame));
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
  subject.gbNoteEntry = control<QGroupBox>(*form, "gbNoteEntry");
  subject.lblCountdown = control<QLabel>(*form, "lblCountdown");
  subject.lblScore = control<QLabel>(*form, "lblScore");
  subject.tmrNotes = control<QTimer>(*form, "tmrNotes");
  subject.tmrRefresh = control<QTimer>(*form, "tmrRefresh");
  subject.stages = {control<QWidget>(*form, "pnlDifficulty"),
                    control<QWidget>(*form, "pnlProgress"),
                    control<QWidget>(*form, "pnlStatistics")};
  // Until the first refresh the labels hold the layout's placeholders, not the drill's figures.
  fire(*subject.tmrRefresh);
  FOpen.push_back(subject);
  checkOpenWindow(FOpen.back());
  return true;
}

// Clicks Stop and reads the report, which must count the answers the box showed as right, every
// answer among the notes shown, and no lower a score than the window showed.
void DrillWindowsSoakTest::stopDrill(Subject& subject) {
  QTest::mouseClick(subject.btnStop, Qt::LeftButton);
  const QStringList report = support::readStatistics(*subject.form);
  const int shown = countOn(report.value(2), QLatin1String("Notes Shown: "));
  const int correct = countOn(report.value(3), QLatin1String("Correctly Identified: "));
  const int score = countOn(report.value(4), QLatin1String("Total Score: "));
  if (shown < 0 || correct < 0 || score < 0) {
    fail(&subject, QStringLiteral("the report reads \"%1\"").arg(report.join(u'/')));
    return;
  }
  if (correct != subject.rightAnswers) {
    fail(&subject, QStringLiteral("the report counts %1 correct answers, where the box showed %2")
                       .arg(correct)
                       .arg(subject.rightAnswers));
  }
  if (shown < subject.answers) {
    fail(&subject,
         QStringLiteral("the report counts %1 notes shown, fewer than the %2 answers typed")
             .arg(shown)
             .arg(subject.answers));
  }
  if (score < subject.lastScore) {
    fail(&subject, QStringLiteral("the report's score is %1, below the %2 shown")
                       .arg(score)
                       .arg(subject.lastScore));
  }
  ++FReports;
  FNotesShown += shown;
  FCorrect += correct;
}

void DrillWindowsSoakTest::stopRunningDrills() {
  FKind = EventKind::Stop;
  for (Subject& subject : FOpen) {
    if (subject.btnStop->isVisible() && FFailure.isEmpty()) {
      FTarget = subject.serial;
      stopDrill(subject);
    }
  }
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
  // The score and the countdown as the window shows them, from the last refresh.
  bool scoreIsNumber = false;
  bool countdownIsNumber = false;
  const int score = subject.lblScore->text().toInt(&scoreIsNumber);
  const int countdown = subject.lblCountdown->text().toInt(&countdownIsNumber);
  if (!scoreIsNumber || !countdownIsNumber) {
    fail(&subject, QStringLiteral("the window shows a score of \"%1\" and a countdown of \"%2\"")
                       .arg(subject.lblScore->text(), subject.lblCountdown->text()));
    return;
  }
  if (score < subject.lastScore) {
    fail(&subject, QStringLiteral("the score shown went down from %1 to %2")
                       .arg(subject.lastScore)
                       .arg(score));
  }
  subject.lastScore = score;

  // The slider is hidden once the drill starts, so every note has the level set at Start.
  const int level = subject.levelAtStart.value_or(subject.sbDifficulty->value());
  if (subject.levelAtStart && subject.sbDifficulty->value() != level) {
    fail(&subject, QStringLiteral("the level moved from %1 to %2 after Start")
                       .arg(level)
                       .arg(subject.sbDifficulty->value()));
  }
  if (countdown < 0 || countdown > HighestLevel - level) {
    fail(&subject, QStringLiteral("the countdown shows %1 at level %2").arg(countdown).arg(level));
  }

  const auto shown = std::count_if(subject.stages.begin(), subject.stages.end(),
                                   [](const QWidget* stage) { return !stage->isHidden(); });
  if (shown != 1) {
    fail(&subject, QStringLiteral("%1 stage panels are shown").arg(shown));
  }
}

void DrillWindowsSoakTest::checkClosedWindow(const Subject& subject) {
  // Until its deletion comes round, a closed window must not tick or refresh.
  if (!subject.form.isNull() && (subject.tmrNotes->isActive() || subject.tmrRefresh->isActive())) {
    fail(&subject, QStringLiteral("a timer still runs after the close"));
  }
}

// Each window decodes its two staffs as it is made, and Start shows its first note: from then
// on it holds three pictures, however many notes come, until its deletion.
void DrillWindowsSoakTest::checkPicturesHeld() {
  std::size_t expected = 0;
  for (const Subject& subject : FOpen) {
    expected += subject.levelAtStart ? 3 : 2;
  }
  for (const Subject& subject : FClosed) {
    expected += subject.form.isNull() ? 0 : subject.levelAtStart ? 3 : 2;
  }
  const std::size_t held = picturesAliveNow();
  if (held != expected) {
    fail(nullptr, QStringLiteral("the windows hold %1 pictures, not %2").arg(held).arg(expected));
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

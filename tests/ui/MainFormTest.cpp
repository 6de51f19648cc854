// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainForm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "NotesForm.h"
#include "Translations.h"
#include "support/FakeClock.h"
#include "support/UiTestSupport.h"

namespace stavello {
namespace {

using support::control;
using support::ReadingForLhe3;
using support::stopAndReadStatistics;

// Where each control of a window sits in its parent, by name.
QMap<QString, QRect> layoutOf(const QMdiSubWindow& window) {
  QMap<QString, QRect> layout;
  const QList<QWidget*> controls = window.widget()->findChildren<QWidget*>();
  for (const QWidget* control : controls) {
    if (!control->objectName().isEmpty()) {
      layout.insert(control->objectName(), control->geometry());
    }
  }
  return layout;
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startsMaximisedWithItsToolbarAndMenu();
  void eachClickOnNotesOpensAnIndependentDrillWindow();
  void theKeyboardAloneOpensAndRunsADrill();
  void twoRunningDrillsKeepTheirOwnCountsAndScores();
  void aMaximisedDrillFillsTheAreaAndRestoresToItsSize_data();
  void aMaximisedDrillFillsTheAreaAndRestoresToItsSize();
  void aMinimisedDrillShrinksToItsTitleAndRestoresToItsSize();
  void aFrameOfTheSizeForOneDrillShowsAWholeDrill_data();
  void aFrameOfTheSizeForOneDrillShowsAWholeDrill();
  void onATouchScreenEveryControlIsAFingertipsTarget();
  void ctrlNOpensADrillFromAnywhereInTheFrame_data();
  void ctrlNOpensADrillFromAnywhereInTheFrame();
  void keysMoveThroughEveryDrill_data();
  void keysMoveThroughEveryDrill();
  void theAboutBoxSaysWhatStavelloIsAndItsLicence();
  void theAboutQtBoxSaysWhatQtsOwnSays_data();
  void theAboutQtBoxSaysWhatQtsOwnSays();
  void onWindowsTheProgramWearsWindowsOwnStyle();
  void endingTheProgramDestroysEveryDrillWindow_data();
  void endingTheProgramDestroysEveryDrillWindow();

 private:
  QList<QMdiSubWindow*> clickNotes(int times);

  support::FakeClock FClock{{ReadingForLhe3}};
  std::unique_ptr<TfrmMain> FFrame;
};

void MainFormTest::init() {
  FFrame = std::make_unique<TfrmMain>(FClock, NoteNaming::English, Pointer::Mouse);
  FFrame->show();
}

void MainFormTest::cleanup() {
  FFrame.reset();
}

QList<QMdiSubWindow*> MainFormTest::clickNotes(int times) {
  for (int click = 0; click < times; ++click) {
    support::openDrillWindow(*FFrame);
  }
  return FFrame->findChild<QMdiArea*>()->subWindowList(QMdiArea::CreationOrder);
}

void MainFormTest::startsMaximisedWithItsToolbarAndMenu() {
  QVERIFY(FFrame->isMaximized());
  QCOMPARE(FFrame->windowTitle(), QStringLiteral("Stavello"));
  QCOMPARE(FFrame->normalGeometry().size(), QSize(601, 377));
  QVERIFY(!FFrame->windowIcon().pixmap(32, 32).isNull());
  QVERIFY(FFrame->windowIcon().availableSizes().contains(QSize(32, 32)));

  const QWidget* toolbar = control<QWidget>(*FFrame, "pnlToolbar");
  QCOMPARE(toolbar->y(), 0);
  QCOMPARE(toolbar->height(), 89);
  QCOMPARE(toolbar->width(), FFrame->centralWidget()->width());  // it spans the frame
  const QToolButton* notes = control<QToolButton>(*FFrame, "btnNotes");
  QCOMPARE(notes->parentWidget(), toolbar);
  QCOMPARE(notes->geometry(), QRect(0, 0, 70, 89));
  QCOMPARE(notes->text(), QStringLiteral("Notes"));
  QCOMPARE(notes->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  QCOMPARE(notes->icon().pixmap(64, 64).size(), QSize(64, 64));
  QVERIFY(FFrame->findChild<QMdiArea*>()->subWindowList().isEmpty());

  const QList<QAction*> menus = FFrame->menuBar()->actions();
  QCOMPARE(menus.size(), 2);
  QCOMPARE(menus.front()->text(), QStringLiteral("&File"));
  const QList<QAction*> entries = menus.front()->menu()->actions();
  QCOMPARE(entries.size(), 1);
  QCOMPARE(entries.front()->text(), QStringLiteral("E&xit"));
  QCOMPARE(menus.back()->text(), QStringLiteral("&Help"));
  QStringList help;
  for (const QAction* entry : menus.back()->menu()->actions()) {
    help.append(entry->text());
  }
  QCOMPARE(help, (QStringList{"&About Stavello", "About &Qt"}));
}

void MainFormTest::eachClickOnNotesOpensAnIndependentDrillWindow() {
  const QList<QMdiSubWindow*> forms = clickNotes(3);

  QCOMPARE(forms.size(), 3);
  for (QMdiSubWindow* form : forms) {
    QVERIFY(qobject_cast<TfrmLearnYourNotes*>(form) != nullptr);
    QCOMPARE(form->windowTitle(), QStringLiteral("Learn Your Notes"));
    QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    QVERIFY(form->isVisible());
    QVERIFY(control<QWidget>(*form, "pnlDifficulty")->isVisible());
    QVERIFY(!control<QWidget>(*form, "pnlProgress")->isVisible());
    QVERIFY(FFrame->isAncestorOf(form));
  }
  QVERIFY2(forms[0]->geometry() != forms[1]->geometry(), "the frame places each one");
  QVERIFY(forms[1]->geometry() != forms[2]->geometry());
}

void MainFormTest::theKeyboardAloneOpensAndRunsADrill() {
  QVERIFY(support::activate(*FFrame));
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  };
  const QWidget* notes = control<QWidget>(*FFrame, "btnNotes");
  for (int presses = 0; presses < 3 && QApplication::focusWidget() != notes; ++presses) {
    press(Qt::Key_Tab);
  }
  QCOMPARE(QApplication::focusWidget(), notes);

  press(Qt::Key_Space);
  const QList<QMdiSubWindow*> forms = FFrame->findChild<QMdiArea*>()->subWindowList();
  QCOMPARE(forms.size(), 1);
  const QMdiSubWindow& form = *forms.front();
  QCOMPARE(QApplication::focusWidget(), control<QWidget>(form, "sbDifficulty"));
  press(Qt::Key_Tab);
  press(Qt::Key_Space);  // Start
  QCOMPARE(QApplication::focusWidget(), control<QWidget>(form, "edtNote"));
  press(Qt::Key_E);
  press(Qt::Key_Tab, Qt::ShiftModifier);
  press(Qt::Key_Space);  // Stop
  QCOMPARE(control<QPlainTextEdit>(form, "memStatistics")->toPlainText().split(u'\n').mid(2),
           (QStringList{"Notes Shown: 1", "Correctly Identified: 1", "Total Score: 5"}));
}

void MainFormTest::twoRunningDrillsKeepTheirOwnCountsAndScores() {
  const QList<QMdiSubWindow*> forms = clickNotes(2);
  QTest::mouseClick(control<QPushButton>(*forms[0], "btnStart"), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(*forms[1], "btnStart"), Qt::LeftButton);
  QLineEdit* first = control<QLineEdit>(*forms[0], "edtNote");
  QLineEdit* second = control<QLineEdit>(*forms[1], "edtNote");

  support::fire(*control<QTimer>(*forms[0], "tmrNotes"));
  QTest::keyClick(first, Qt::Key_E);  // four seconds left
  QTest::keyClick(first, Qt::Key_E);  // five
  QTest::keyClicks(second, QStringLiteral("abe"));

  QCOMPARE(stopAndReadStatistics(*forms[0]).mid(2),
           (QStringList{"Notes Shown: 2", "Correctly Identified: 2", "Total Score: 9"}));
  QCOMPARE(stopAndReadStatistics(*forms[1]).mid(2),
           (QStringList{"Notes Shown: 3", "Correctly Identified: 1", "Total Score: 5"}));
}

void MainFormTest::aMaximisedDrillFillsTheAreaAndRestoresToItsSize_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("maximised") << "maximise";
  QTest::newRow("maximised, then the frame resized") << "maximise, resize frame";
  QTest::newRow("opened while another is maximised") << "open while maximised";
}

void MainFormTest::aMaximisedDrillFillsTheAreaAndRestoresToItsSize() {
  QFETCH(QString, how);
  QMdiSubWindow* form = clickNotes(1).front();
  QTest::mouseClick(control<QPushButton>(*form, "btnStart"), Qt::LeftButton);
  const QMap<QString, QRect> designed = layoutOf(*form);
  form->showMaximized();
  if (how == "maximise, resize frame") {
    FFrame->showNormal();
    FFrame->resize(FFrame->size() + QSize(150, 100));
  }
  if (how == "open while maximised") {
    form = clickNotes(1).back();
    QVERIFY(form->isMaximized());
  }

  // Its title buttons went to the menu bar, so its client area is the frame's whole area.
  const QWidget* area = FFrame->findChild<QMdiArea*>()->viewport();
  QCOMPARE(form->geometry(), area->rect());
  const int width = area->width();
  QCOMPARE(form->widget()->size(), area->size());
  QVERIFY(width > 288);
  // The strip spans the width; the stage panels keep their distances from both sides, their
  // right edges a pixel past the area's as designed. Everything else stays where it was.
  QMap<QString, QRect> expected = designed;
  expected["pnlNotes"].setWidth(width);
  expected["pnlDifficulty"].setWidth(width + 1);
  expected["pnlProgress"].setWidth(width + 1);
  expected["pnlStatistics"].setWidth(width + 1);
  QCOMPARE(layoutOf(*form), expected);

  form->showNormal();
  QCOMPARE(form->height(), 265);
  QCOMPARE(form->widget()->width(), 288);
  QCOMPARE(form->minimumSize(), form->maximumSize());
  QCOMPARE(layoutOf(*form), designed);
}

void MainFormTest::aMinimisedDrillShrinksToItsTitleAndRestoresToItsSize() {
  QMdiSubWindow* form = clickNotes(1).front();

  form->showMinimized();
  QVERIFY2(form->height() < 265 / 4, "only its title bar shows");
  QVERIFY(form->width() < 288);

  form->showNormal();
  QCOMPARE(form->height(), 265);
  QCOMPARE(form->widget()->width(), 288);
  QCOMPARE(form->minimumSize(), form->maximumSize());
}

void MainFormTest::aFrameOfTheSizeForOneDrillShowsAWholeDrill_data() {
  QTest::addColumn<Pointer>("pointer");
  QTest::addColumn<QString>("style");  // the application's, where empty
  QTest::newRow("a mouse") << Pointer::Mouse << QString();
  QTest::newRow("a finger") << Pointer::Touch << QString();
  // Whose layout keeps a pixel below the menu bar that the menu bar's size hint leaves out.
  QTest::newRow("a mouse, in Windows' style") << Pointer::Mouse << QStringLiteral("Windows");
  QTest::newRow("a finger, in Windows' style") << Pointer::Touch << QStringLiteral("Windows");
}

// A page on a touch screen scales the program by how many times the screen holds this size.
void MainFormTest::aFrameOfTheSizeForOneDrillShowsAWholeDrill() {
  QFETCH(Pointer, pointer);
  QFETCH(QString, style);
  // The application's style, which the frame's menu bar and its style for a finger take; back
  // once the frame is gone.
  const QString applicationStyle = QApplication::style()->name();
  const auto restoreStyle = qScopeGuard([&] {
    if (!style.isEmpty()) {
      QApplication::setStyle(applicationStyle);
    }
  });
  if (!style.isEmpty()) {
    QApplication::setStyle(style);
  }
  TfrmMain frame(FClock, NoteNaming::English, pointer);
  frame.setWindowState(Qt::WindowNoState);
  const QSize least = frame.sizeForOneDrill();

  // A pixel less high, and the area cannot hold the drill.
  for (const int lacking : {0, 1}) {
    frame.resize(least - QSize(0, lacking));
    frame.show();
    const QMdiSubWindow* drill = support::openDrillWindow(frame);
    const QMdiArea* area = control<QMdiArea>(frame, "mdiClientArea");
    QCOMPARE(drill->width(), least.width());
    QCOMPARE(area->viewport()->rect().contains(drill->geometry()), lacking == 0);
  }
}

void MainFormTest::onATouchScreenEveryControlIsAFingertipsTarget() {
  TfrmMain frame(FClock, NoteNaming::English, Pointer::Touch);
  frame.show();
  QMdiSubWindow* drill = support::openDrillWindow(frame);
  const QMdiSubWindow* mouseDrill = clickNotes(1).front();

  // The level bar and the answer box grow about their middles, the level bar as high as the level
  // beside it; nothing else moves.
  QMap<QString, QRect> layout = layoutOf(*mouseDrill);
  layout["sbDifficulty"] = {8, 28, 217, 24};
  layout["edtNote"] = {8, 22, 97, 24};
  QCOMPARE(layoutOf(*drill), layout);
  QCOMPARE(drill->size(), mouseDrill->size());

  QMap<QString, QSize> targets;
  for (const char* name : {"btnNotes", "sbDifficulty", "btnStart", "btnStop", "edtNote"}) {
    targets.insert(name, control<QWidget>(frame, name)->size());
  }
  for (QAction* menu : frame.menuBar()->actions()) {
    targets.insert(menu->text(), frame.menuBar()->actionGeometry(menu).size());
    for (QAction* entry : menu->menu()->actions()) {
      targets.insert(entry->text(), menu->menu()->actionGeometry(entry).size());
    }
  }
  QCOMPARE(targets.size(), 10);
  for (auto target = targets.cbegin(); target != targets.cend(); ++target) {
    QVERIFY2(target->width() >= TouchTarget && target->height() >= TouchTarget,
             qPrintable(QStringLiteral("%1: %2 x %3")
                            .arg(target.key())
                            .arg(target->width())
                            .arg(target->height())));
  }
}

void MainFormTest::ctrlNOpensADrillFromAnywhereInTheFrame_data() {
  QTest::addColumn<QString>("focus");  // a control of the drill already open, or the frame's
  QTest::addColumn<bool>("running");
  QTest::newRow("the Notes button") << "btnNotes" << false;
  QTest::newRow("the level bar") << "sbDifficulty" << false;
  QTest::newRow("Start") << "btnStart" << false;
  QTest::newRow("the answer box") << "edtNote" << true;
  QTest::newRow("Stop") << "btnStop" << true;
}

void MainFormTest::ctrlNOpensADrillFromAnywhereInTheFrame() {
  QFETCH(QString, focus);
  QFETCH(bool, running);
  QMdiSubWindow* first = clickNotes(1).front();
  if (running) {
    QTest::mouseClick(control<QPushButton>(*first, "btnStart"), Qt::LeftButton);
  }
  QVERIFY(support::activate(*FFrame));
  QWidget* focused = focus == "btnNotes" ? control<QWidget>(*FFrame, "btnNotes")
                                         : control<QWidget>(*first, qPrintable(focus));
  focused->setFocus();
  const QString tooltip = control<QToolButton>(*FFrame, "btnNotes")->toolTip();
  QVERIFY2(tooltip.contains(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText)),
           qPrintable(tooltip));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);

  const QList<QMdiSubWindow*> forms = clickNotes(0);
  QCOMPARE(forms.size(), 2);
  QVERIFY(control<QWidget>(*forms.back(), "pnlDifficulty")->isVisible());
  // The key opened a window and did nothing else: no answer, no Start, no Stop.
  QCOMPARE(control<QWidget>(*first, "pnlProgress")->isVisible(), running);
  if (running) {
    QCOMPARE(stopAndReadStatistics(*first).value(2), QStringLiteral("Notes Shown: 0"));
  }
}

void MainFormTest::keysMoveThroughEveryDrill_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QList<int>>("drills");  // the drill each stroke makes active, by order opened
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers ctrlShift = ctrl | Qt::ShiftModifier;
  QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << ctrl << QList<int>{0, 1, 2};
  QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << QList<int>{0, 1, 2};
  QTest::newRow("Ctrl+Shift+F6") << int(Qt::Key_F6) << ctrlShift << QList<int>{1, 0, 2};
  QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << ctrlShift << QList<int>{1, 0, 2};
}

// The third drill opened is the active one at first. Each stroke comes with Ctrl pressed before
// it and let go after it, as on a keyboard.
void MainFormTest::keysMoveThroughEveryDrill() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QList<int>, drills);
  const QList<QMdiSubWindow*> all = clickNotes(3);
  QVERIFY(support::activate(*FFrame));
  const QMdiArea* area = FFrame->findChild<QMdiArea*>();
  QCOMPARE(area->activeSubWindow(), all[2]);

  QList<int> active;
  for (int stroke = 0; stroke < 3; ++stroke) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyPress(focused, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    QTest::keyRelease(focused, Qt::Key_Control, Qt::NoModifier);
    active.append(static_cast<int>(all.indexOf(area->activeSubWindow())));
  }

  QCOMPARE(active, drills);
}

void MainFormTest::theAboutBoxSaysWhatStavelloIsAndItsLicence() {
  FFrame->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();

  QMessageBox* box = support::openMessageBox();
  QVERIFY2(box != nullptr, "the About box is open once the menu item returns");
  const QString text = box->text();
  QCOMPARE(box->windowTitle(), QStringLiteral("About Stavello"));
  QVERIFY(!box->iconPixmap().isNull());
  for (const QString& part :
       {QStringLiteral("Stavello " STAVELLO_VERSION), QStringLiteral(STAVELLO_DESCRIPTION),
        QStringLiteral("GPL-3.0-or-later"), QStringLiteral("no warranty"),
        QStringLiteral(STAVELLO_HOMEPAGE)}) {
    QVERIFY2(text.contains(part), qPrintable(part));
  }
  box->accept();
  QTRY_VERIFY(support::openMessageBox() == nullptr);
#ifdef Q_OS_WIN
  QVERIFY2(text.contains(QStringLiteral("THIRD-PARTY-NOTICES.txt")), qPrintable(text));
#endif
}

void MainFormTest::theAboutQtBoxSaysWhatQtsOwnSays_data() {
  QTest::addColumn<QLocale>("language");
  QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
  QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// The box is opened the program's way, which returns at once, with Qt's own words and their
// translations: Qt's box, whose event loop the test has to answer from inside, is the reference.
void MainFormTest::theAboutQtBoxSaysWhatQtsOwnSays() {
  QFETCH(QLocale, language);
  const Translations translations(language);
  QStringList qts;
  QTimer::singleShot(0, this, [&qts] {
    if (QMessageBox* box = support::openMessageBox()) {
      qts = {box->windowTitle(), box->text(), box->informativeText()};
      box->accept();
    }
  });
  QMessageBox::aboutQt(FFrame.get());
  QCOMPARE(qts.size(), 3);

  FFrame->findChild<QAction*>(QStringLiteral("mnuHelpAboutQt"))->trigger();

  QMessageBox* box = support::openMessageBox();
  QVERIFY2(box != nullptr, "the About Qt box is open once the menu item returns");
  QCOMPARE((QStringList{box->windowTitle(), box->text(), box->informativeText()}), qts);
  if (language.language() == QLocale::German) {
    QCOMPARE(box->windowTitle(), QStringLiteral("Über Qt"));
  }
  QVERIFY(!box->iconPixmap().isNull());
  box->accept();
  QTRY_VERIFY(support::openMessageBox() == nullptr);
}

// A static Qt draws in its plain "windows" style, as Windows 95 did, unless the native style's
// plugin is linked in. Qt 6.4 gives Windows 10 and 11 alike its "windowsvista" style; Qt 6.8's
// plugin gives Windows 11 its "windows11" style, and "windowsvista" to Windows 10 and to Wine,
// which passes for Windows 10.
void MainFormTest::onWindowsTheProgramWearsWindowsOwnStyle() {
#ifdef Q_OS_WIN
  const QString style = QApplication::style()->name();
  QVERIFY2(style == QLatin1String("windowsvista") || style == QLatin1String("windows11"),
           qPrintable(style));
#else
  QSKIP("Windows' own style is on Windows alone");
#endif
}

void MainFormTest::endingTheProgramDestroysEveryDrillWindow_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("File, Exit from the keyboard") << "menu";
  QTest::newRow("closing the frame") << "close";
}

void MainFormTest::endingTheProgramDestroysEveryDrillWindow() {
  QFETCH(QString, how);
  QList<QPointer<QMdiSubWindow>> forms;
  for (QMdiSubWindow* form : clickNotes(3)) {
    forms.append(form);
  }
  QTest::mouseClick(control<QPushButton>(*forms[0], "btnStart"), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(*forms[1], "btnStart"), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(*forms[1], "btnStop"), Qt::LeftButton);

  // The menu's keys reach the active window only.
  QVERIFY(support::activate(*FFrame));
  QTimer::singleShot(0, FFrame.get(), [this, how] {
    if (how == "close") {
      FFrame->close();
      return;
    }
    QMenu* file = FFrame->menuBar()->actions().front()->menu();
    QTest::keyClick(FFrame.get(), Qt::Key_F, Qt::AltModifier);
    QVERIFY2(file->isVisible(), "Alt+F opens the File menu");
    QTest::keyClick(file, Qt::Key_X);
  });
  // A broken exit fails the test rather than hanging it.
  QTimer fallback;
  fallback.setSingleShot(true);
  connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  fallback.start(5000);

  QCOMPARE(QApplication::exec(), 0);
  for (const QPointer<QMdiSubWindow>& form : forms) {
    QVERIFY2(!form.isNull(), "the drills go with the frame, not before it");
  }

  FFrame.reset();
  for (const QPointer<QMdiSubWindow>& form : forms) {
    QVERIFY(form.isNull());
  }
}

}  // namespace stavello

QTEST_MAIN(stavello::MainFormTest)
#include "MainFormTest.moc"

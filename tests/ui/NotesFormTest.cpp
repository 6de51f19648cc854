// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesForm.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

#include "AnswerBox.h"
#include "PictureError.h"
#include "Translations.h"
#include "support/FakeClock.h"
#include "support/UiTestSupport.h"

namespace stavello {
namespace {

using support::commitText;
using support::control;
using support::FakeClock;
using support::fire;
using support::ReadingForLhe3;
using support::readStatistics;
using support::stopAndReadStatistics;
using support::storedImage;
using support::typeCharacter;

QColor feedbackOf(const TfrmLearnYourNotes& form) {
  return control<QGroupBox>(form, "gbNoteEntry")->palette().color(QPalette::Window);
}

QImage slotImage(const TfrmLearnYourNotes& form, const char* slot) {
  return control<QLabel>(form, slot)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// A clock that fails, once told to, as a damaged picture would fail a handler: the local time
// fails Start, and the UTC reading fails the draw of the next note.
class FailingClock final : public Clock {
 public:
  enum class Failing { Nothing, LocalTime, UtcReading };

  std::uint32_t utcMillisecondsOfDay() const override {
    failIf(Failing::UtcReading);
    return ReadingForLhe3;
  }
  DateTime localNow() const override {
    failIf(Failing::LocalTime);
    return 0.0;
  }

  Failing failing = Failing::Nothing;

 private:
  void failIf(Failing reading) const {
    if (failing == reading) {
      throw PictureError::undecodable(53);
    }
  }
};

}  // namespace

class NotesFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void controlsAreLaidOutAsDesigned_data();
  void controlsAreLaidOutAsDesigned();
  void windowHasItsFixedSizeCaptionAndFonts();
  void timersAreSetUpStoppedAndRunning();
  void sliderShowsItsLevelAndStaysWithinOneToTen();
  void levelBarKeysMoveItAsAHorizontalScrollBar_data();
  void levelBarKeysMoveItAsAHorizontalScrollBar();
  void startShowsTheProgressStageAndTheFirstNote();
  void answersAreJudgedAndFlashTheBoxUntilTheRefresh();
  void boxHoldsOnlyTheLastCharacterTyped();
  void keysWithoutTextAreNotAnswers();
  void keysThatTypeAreAnswersAndOthersAreNot_data();
  void keysThatTypeAreAnswersAndOthersAreNot();
  void aLetterOfAnotherScriptAnswersWithItsKeysLatinLetter_data();
  void aLetterOfAnotherScriptAnswersWithItsKeysLatinLetter();
  void theAnswerBoxTakesKeysNotAnInputMethod();
  void mnemonicsPressTheirButtonsAndAreNoAnswers_data();
  void mnemonicsPressTheirButtonsAndAreNoAnswers();
  void keysPressTheButtonOfTheFocus_data();
  void keysPressTheButtonOfTheFocus();
  void stopShowsTheReportAndLeavesTheLastNote();
  void closingDestroysTheWindowAndItsTimers_data();
  void closingDestroysTheWindowAndItsTimers();
  void charactersAnInputMethodCommitsAreAnswersToo();
  void eachLetterAKeyboardComposesIsOneAnswer_data();
  void eachLetterAKeyboardComposesIsOneAnswer();
  void deadKeysAreNotAnswers_data();
  void deadKeysAreNotAnswers();
  void aSyllableShowsWholeInTheBoxUntilTheNextAnswer();
  void theAnswerBoxNamesWhatToType_data();
  void theAnswerBoxNamesWhatToType();
  void controlsAreNamedForAssistiveTechnology();
  void anErrorInAHandlerIsReportedAndTheWindowGoesOn_data();
  void anErrorInAHandlerIsReportedAndTheWindowGoesOn();

 private:
  TfrmLearnYourNotes* openWindow(const Clock& clock, NoteNaming naming = NoteNaming::English);
  TfrmLearnYourNotes* startDrill(int level);
  // A drill of the language's naming started at level 5, showing a note of the letter first.
  void startDrillShowing(const QString& language, char note);

  FakeClock FClock{{ReadingForLhe3}};
  std::unique_ptr<QMdiArea> FArea;
  TfrmLearnYourNotes* FForm = nullptr;
};

void NotesFormTest::init() {
  FClock.setUtcReadings({ReadingForLhe3});
  FArea = std::make_unique<QMdiArea>();
  FArea->resize(800, 600);
  FArea->show();
  FForm = openWindow(FClock);
}

void NotesFormTest::cleanup() {
  FArea.reset();
  FForm = nullptr;
}

TfrmLearnYourNotes* NotesFormTest::openWindow(const Clock& clock, NoteNaming naming) {
  auto* form = new TfrmLearnYourNotes(clock, naming, Pointer::Mouse);
  FArea->addSubWindow(form);
  form->show();
  return form;
}

TfrmLearnYourNotes* NotesFormTest::startDrill(int level) {
  control<QScrollBar>(*FForm, "sbDifficulty")->setValue(level);
  QTest::mouseClick(control<QPushButton>(*FForm, "btnStart"), Qt::LeftButton);
  return FForm;
}

void NotesFormTest::startDrillShowing(const QString& language, char note) {
  FClock.setUtcReadings({support::ReadingForLetter(note)});
  FForm = openWindow(FClock, NoteNamingOfLanguage(language.toStdString()));
  startDrill(5);
}

void NotesFormTest::controlsAreLaidOutAsDesigned_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("parent");  // "window" is the window's client area
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("visible");

  const auto row = [](const char* name, const char* kind, const char* parent, QRect geometry,
                      const char* caption, bool visible) {
    QTest::newRow(name) << kind << parent << geometry << caption << visible;
  };
  row("pnlNotes", "QFrame", "window", {0, 0, 288, 101}, "", true);
  row("imgClef", "QLabel", "pnlNotes", {88, 0, 73, 105}, "", true);
  row("imgNote", "QLabel", "pnlNotes", {160, 0, 30, 105}, "", true);
  row("pnlDifficulty", "QFrame", "window", {0, 101, 289, 129}, "", true);
  row("gbDifficulty", "QGroupBox", "pnlDifficulty", {8, 8, 273, 65}, "Difficulty Level:", true);
  row("sbDifficulty", "QScrollBar", "gbDifficulty", {8, 32, 217, 17}, "", true);
  row("lblDifficulty", "QLabel", "gbDifficulty", {240, 28, 25, 24}, "5", true);
  row("btnStart", "QPushButton", "pnlDifficulty", {104, 88, 75, 25}, "&Start!", true);
  row("pnlProgress", "QFrame", "window", {-1, 101, 289, 129}, "", false);
  row("gbCountdown", "QGroupBox", "pnlProgress", {8, 8, 73, 65}, "Countdown:", false);
  row("lblCountdown", "QLabel", "gbCountdown", {24, 20, 25, 24}, "5", false);
  row("gbNoteEntry", "QGroupBox", "pnlProgress", {88, 8, 113, 65}, "NOTE:", false);
  row("edtNote", "QLineEdit", "gbNoteEntry", {8, 24, 97, 21}, "", false);
  row("gbScore", "QGroupBox", "pnlProgress", {208, 8, 73, 65}, "Total Score:", false);
  row("lblScore", "QLabel", "gbScore", {8, 20, 57, 24}, "5", false);
  row("btnStop", "QPushButton", "pnlProgress", {104, 88, 75, 25}, "&Stop", false);
  row("pnlStatistics", "QFrame", "window", {-1, 101, 289, 129}, "", false);
  row("gbStatistics", "QGroupBox", "pnlStatistics", {8, 8, 273, 113}, "Statistics:", false);
  row("memStatistics", "QPlainTextEdit", "gbStatistics", {8, 16, 257, 89}, "", false);
}

void NotesFormTest::controlsAreLaidOutAsDesigned() {
  QFETCH(QString, kind);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  QFETCH(bool, visible);

  const QWidget* widget = control<QWidget>(*FForm, QTest::currentDataTag());
  QVERIFY2(widget->inherits(qPrintable(kind)), widget->metaObject()->className());
  const QWidget* expectedParent =
      parent == "window" ? FForm->widget() : control<QWidget>(*FForm, qPrintable(parent));
  QCOMPARE(widget->parentWidget(), expectedParent);
  QCOMPARE(widget->geometry(), geometry);
  QCOMPARE(support::captionOf(*widget), caption);
  QCOMPARE(widget->isVisible(), visible);
}

void NotesFormTest::windowHasItsFixedSizeCaptionAndFonts() {
  QCOMPARE(FForm->windowTitle(), QStringLiteral("Learn Your Notes"));
  QCOMPARE(FForm->height(), 265);
  QCOMPARE(FForm->widget()->width(), 288);
  QCOMPARE(FForm->minimumSize(), FForm->maximumSize());
  QVERIFY(FForm->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint));
  QCOMPARE(FForm->widget()->palette().color(QPalette::Window),
           FForm->palette().color(QPalette::Button));
  QCOMPARE(control<QWidget>(*FForm, "pnlNotes")->palette().color(QPalette::Window),
           QColor(Qt::white));
  QCOMPARE(FForm->widget()->font().pixelSize(), 11);

  for (const char* name : {"lblDifficulty", "lblCountdown", "lblScore"}) {
    const QLabel* label = control<QLabel>(*FForm, name);
    QVERIFY2(support::drawsFixedPitch(label->font()), name);
    QVERIFY2(label->font().bold(), name);
    QCOMPARE(label->font().pixelSize(), 19);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
  }
}

void NotesFormTest::timersAreSetUpStoppedAndRunning() {
  const QTimer* notes = control<QTimer>(*FForm, "tmrNotes");
  const QTimer* refresh = control<QTimer>(*FForm, "tmrRefresh");
  QCOMPARE(notes->interval(), 1000);
  QVERIFY(!notes->isActive());
  QCOMPARE(refresh->interval(), 250);
  QVERIFY(refresh->isActive());
  QCOMPARE(notes->timerType(), Qt::PreciseTimer);
}

void NotesFormTest::sliderShowsItsLevelAndStaysWithinOneToTen() {
  QScrollBar* slider = control<QScrollBar>(*FForm, "sbDifficulty");
  const QLabel* level = control<QLabel>(*FForm, "lblDifficulty");
  QCOMPARE(slider->value(), 5);
  QCOMPARE(slider->pageStep(), 1);
  QCOMPARE(slider->singleStep(), 1);

  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_End);
  QCOMPARE(level->text(), QStringLiteral("10"));
  QTest::keyClick(slider, Qt::Key_Right);
  QCOMPARE(slider->value(), 10);
  QTest::keyClick(slider, Qt::Key_Home);
  QCOMPARE(level->text(), QStringLiteral("1"));
  QTest::keyClick(slider, Qt::Key_Left);
  QCOMPARE(slider->value(), 1);
  QTest::keyClick(slider, Qt::Key_Right);
  QCOMPARE(level->text(), QStringLiteral("2"));

  slider->setValue(0);
  QCOMPARE(level->text(), QStringLiteral("1"));
  slider->setValue(11);
  QCOMPARE(level->text(), QStringLiteral("10"));
}

void NotesFormTest::levelBarKeysMoveItAsAHorizontalScrollBar_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  const auto row = [](const char* name, Qt::Key key, int from, int to) {
    QTest::newRow(name) << int(key) << from << to;
  };
  row("Left", Qt::Key_Left, 5, 4);
  row("Up", Qt::Key_Up, 5, 4);
  row("PageUp", Qt::Key_PageUp, 5, 4);
  row("Right", Qt::Key_Right, 5, 6);
  row("Down", Qt::Key_Down, 5, 6);
  row("PageDown", Qt::Key_PageDown, 5, 6);
  row("Home", Qt::Key_Home, 5, 1);
  row("End", Qt::Key_End, 5, 10);
  row("Up at 1", Qt::Key_Up, 1, 1);
  row("Down at 10", Qt::Key_Down, 10, 10);
}

void NotesFormTest::levelBarKeysMoveItAsAHorizontalScrollBar() {
  QFETCH(int, key);
  QFETCH(int, from);
  QFETCH(int, to);
  QScrollBar* slider = control<QScrollBar>(*FForm, "sbDifficulty");
  slider->setValue(from);

  QTest::keyClick(slider, Qt::Key(key));

  QCOMPARE(slider->value(), to);
  QCOMPARE(control<QLabel>(*FForm, "lblDifficulty")->text(), QString::number(to));
}

void NotesFormTest::startShowsTheProgressStageAndTheFirstNote() {
  QVERIFY(control<QLabel>(*FForm, "imgClef")->pixmap().isNull());
  QVERIFY(control<QLabel>(*FForm, "imgNote")->pixmap().isNull());

  startDrill(5);

  QVERIFY(!control<QWidget>(*FForm, "pnlDifficulty")->isVisible());
  QVERIFY(control<QWidget>(*FForm, "pnlProgress")->isVisible());
  QVERIFY(!control<QWidget>(*FForm, "pnlStatistics")->isVisible());
  QVERIFY(control<QTimer>(*FForm, "tmrNotes")->isActive());
  QCOMPARE(FForm->focusWidget(), control<QWidget>(*FForm, "edtNote"));
  QCOMPARE(slotImage(*FForm, "imgClef"), storedImage("LHSTAFF", PictureScale::Single));
  QCOMPARE(slotImage(*FForm, "imgNote"), storedImage("LHE3", PictureScale::Single));
}

void NotesFormTest::answersAreJudgedAndFlashTheBoxUntilTheRefresh() {
  startDrill(3);
  QLineEdit* box = control<QLineEdit>(*FForm, "edtNote");
  const QLabel* score = control<QLabel>(*FForm, "lblScore");
  const QLabel* countdown = control<QLabel>(*FForm, "lblCountdown");
  QTimer* notes = control<QTimer>(*FForm, "tmrNotes");
  QTimer* refresh = control<QTimer>(*FForm, "tmrRefresh");

  fire(*notes);
  fire(*notes);
  QTest::keyClick(box, Qt::Key_E, Qt::ShiftModifier);  // 'E' for an E: five seconds were left
  QCOMPARE(feedbackOf(*FForm), QColor(0, 255, 0));
  QCOMPARE(score->text(), QStringLiteral("5"));  // the placeholder: labels wait for the refresh
  fire(*refresh);
  QCOMPARE(feedbackOf(*FForm), QColor(Qt::white));
  QCOMPARE(score->text(), QStringLiteral("5"));
  QCOMPARE(countdown->text(), QStringLiteral("7"));  // the next note has the full time

  fire(*notes);
  QTest::keyClick(box, Qt::Key_E);  // six seconds left now
  fire(*refresh);
  QCOMPARE(score->text(), QStringLiteral("11"));

  QTest::keyClick(box, Qt::Key_D);
  QCOMPARE(feedbackOf(*FForm), QColor(255, 0, 0));
  fire(*refresh);
  QCOMPARE(feedbackOf(*FForm), QColor(Qt::white));

  QTest::keyClick(box, Qt::Key_Backspace);
  QCOMPARE(feedbackOf(*FForm), QColor(255, 0, 0));
  fire(*refresh);
  // Beyond 8 bits: a letter whose low byte is the one for 'e', and one that takes two UTF-16
  // units. Each is one wrong answer.
  for (const char32_t typed : {U'\u0165', U'\U0001F3B5'}) {
    typeCharacter(box, typed);
    QCOMPARE(feedbackOf(*FForm), QColor(255, 0, 0));
    fire(*refresh);
  }
  QCOMPARE(score->text(), QStringLiteral("11"));

  const QStringList report = stopAndReadStatistics(*FForm);
  QCOMPARE(report.value(2), QStringLiteral("Notes Shown: 6"));
  QCOMPARE(report.value(3), QStringLiteral("Correctly Identified: 2"));
  QCOMPARE(report.value(4), QStringLiteral("Total Score: 11"));
}

void NotesFormTest::boxHoldsOnlyTheLastCharacterTyped() {
  startDrill(5);
  QLineEdit* box = control<QLineEdit>(*FForm, "edtNote");

  QTest::keyClicks(box, QStringLiteral("xy7"));
  QCOMPARE(box->text(), QStringLiteral("7"));
  QTest::keyClick(box, Qt::Key_E);
  QCOMPARE(box->text(), QStringLiteral("e"));
  QTest::keyClick(box, Qt::Key_Backspace);
  QCOMPARE(box->text(), QString());
}

void NotesFormTest::keysWithoutTextAreNotAnswers() {
  startDrill(5);
  QLineEdit* box = control<QLineEdit>(*FForm, "edtNote");

  QTest::keyClick(box, Qt::Key_X);
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Shift, Qt::Key_F2, Qt::Key_Control}) {
    QTest::keyClick(box, key);
  }
  QCOMPARE(feedbackOf(*FForm), QColor(255, 0, 0));
  QVERIFY(support::activate(*FArea));
  QTest::keyClick(box, Qt::Key_Tab);
  // Tab moves on to Stop rather than answering.
  QCOMPARE(FForm->focusWidget(), control<QWidget>(*FForm, "btnStop"));

  QCOMPARE(stopAndReadStatistics(*FForm).value(2), QStringLiteral("Notes Shown: 1"));
}

void NotesFormTest::keysThatTypeAreAnswersAndOthersAreNot_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");     // what Qt on X11 delivers with the key
  QTest::addColumn<QString>("verdict");  // "right" or "wrong" for an answer, "none" if it is none
  QTest::addColumn<QString>("box");      // the box held "x", with the cursor before it

  const auto row = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers,
                      QStringView text, const char* verdict, QStringView box) {
    QTest::newRow(name) << int(key) << modifiers << text.toString() << verdict << box.toString();
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers alt = Qt::AltModifier;
  const auto euroSign = static_cast<Qt::Key>(0x20AC);  // keys without a name are their character
  row("E", Qt::Key_E, none, u"e", "right", u"e");
  row("Shift+E", Qt::Key_E, Qt::ShiftModifier, u"E", "right", u"E");
  row("D", Qt::Key_D, none, u"d", "wrong", u"d");
  // Commands to the window that no control takes: neither judged nor typed.
  row("Alt+E", Qt::Key_E, alt, u"e", "none", u"x");
  row("Alt+Shift+E", Qt::Key_E, alt | Qt::ShiftModifier, u"E", "none", u"x");
  row("Alt+digit", Qt::Key_5, alt, u"5", "none", u"x");
  // AltGr types: X11 reports it as a group switch, Windows as Ctrl+Alt.
  row("AltGr+E on X11", euroSign, Qt::GroupSwitchModifier, u"\u20AC", "wrong", u"\u20AC");
  row("AltGr+E on Windows", Qt::Key_E, ctrl | alt, u"\u20AC", "wrong", u"\u20AC");
  // Control characters are answers, never right ones: the key's letter is not what is judged.
  row("Ctrl+E", Qt::Key_E, ctrl, u"\x05", "wrong", u"");
  row("Ctrl+Alt+E", Qt::Key_E, ctrl | alt, u"\x05", "wrong", u"");
  row("Backspace", Qt::Key_Backspace, none, u"\b", "wrong", u"");
  row("Enter", Qt::Key_Return, none, u"\r", "wrong", u"");
  row("Escape", Qt::Key_Escape, none, u"\x1B", "wrong", u"");
  row("Ctrl+[", Qt::Key_BracketLeft, ctrl, u"\x1B", "wrong", u"");
  // Delete only edits the box.
  row("Delete", Qt::Key_Delete, none, u"\x7F", "none", u"");
  row("Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, u"\x7F", "none", u"x");
}

void NotesFormTest::keysThatTypeAreAnswersAndOthersAreNot() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(QString, verdict);
  QFETCH(QString, box);
  startDrill(5);
  QLineEdit* answer = control<QLineEdit>(*FForm, "edtNote");
  QTest::keyClick(answer, Qt::Key_X);
  fire(*control<QTimer>(*FForm, "tmrRefresh"));
  answer->setCursorPosition(0);

  QTest::sendKeyEvent(QTest::Click, answer, Qt::Key(key), text, modifiers);

  const QColor flash = verdict == "none"    ? QColor(Qt::white)
                       : verdict == "right" ? QColor(0, 255, 0)
                                            : QColor(255, 0, 0);
  QCOMPARE(feedbackOf(*FForm), flash);
  QCOMPARE(answer->text(), box);
  // The report counts the wrong "x" and the key, if it was an answer.
  const QStringList report = stopAndReadStatistics(*FForm);
  QCOMPARE(report.value(2), QStringLiteral("Notes Shown: %1").arg(verdict == "none" ? 1 : 2));
  QCOMPARE(report.value(3),
           QStringLiteral("Correctly Identified: %1").arg(verdict == "right" ? 1 : 0));
}

void NotesFormTest::aLetterOfAnotherScriptAnswersWithItsKeysLatinLetter_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<quint32>("scanCode");    // the key's place, as X11 and Wayland give it
  QTest::addColumn<quint32>("virtualKey");  // the key's name, as Windows gives it
  QTest::addColumn<bool>("right");          // the note is an E

  const auto row = [](const char* name, QStringView text, quint32 scanCode, quint32 virtualKey,
                      bool right) {
    QTest::newRow(name) << text.toString() << scanCode << virtualKey << right;
  };
  row("Russian у on the E key", u"у", 26, 'E', true);
  row("Russian У on the E key", u"У", 26, 'E', true);
  row("Greek ε on the E key", u"ε", 26, 'E', true);
  row("Japanese kana い on the E key", u"い", 26, 'E', true);
  row("Russian с on the C key", u"с", 54, 'C', false);
  row("Russian ж on the semicolon key", u"ж", 47, 0xBA, false);
  // Latin letters answer as they are typed, whichever key types them.
  row("Czech ě on the 2 key", u"ě", 11, '2', false);
  row("é on the E key", u"é", 26, 'E', false);
  row("e on the E key", u"e", 26, 'E', true);
}

void NotesFormTest::aLetterOfAnotherScriptAnswersWithItsKeysLatinLetter() {
  QFETCH(QString, text);
  QFETCH(quint32, scanCode);
  QFETCH(quint32, virtualKey);
  QFETCH(bool, right);
  startDrill(5);
  QLineEdit* box = control<QLineEdit>(*FForm, "edtNote");

  support::typeLayoutKey(box, text, scanCode, virtualKey);

  QCOMPARE(feedbackOf(*FForm), right ? QColor(0, 255, 0) : QColor(255, 0, 0));
  QCOMPARE(box->text(), text);  // the box shows what was typed
  QCOMPARE(stopAndReadStatistics(*FForm).mid(2, 2),
           (QStringList{QStringLiteral("Notes Shown: 1"),
                        QStringLiteral("Correctly Identified: %1").arg(right ? 1 : 0)}));
}

void NotesFormTest::theAnswerBoxTakesKeysNotAnInputMethod() {
  // An input method asks the focused widget this before it takes any key, and leaves the keys
  // of one that says no to reach it at once.
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QApplication::sendEvent(control<QLineEdit>(*FForm, "edtNote"), &query);
  QVERIFY(!query.value(Qt::ImEnabled).toBool());
}

void NotesFormTest::mnemonicsPressTheirButtonsAndAreNoAnswers_data() {
  QTest::addColumn<bool>("running");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QString>("button");
  QTest::newRow("&Start!") << false << "sbDifficulty"
                           << "btnStart";
  QTest::newRow("&Stop") << true << "edtNote"
                         << "btnStop";
}

void NotesFormTest::mnemonicsPressTheirButtonsAndAreNoAnswers() {
  QFETCH(bool, running);
  QFETCH(QString, focus);
  QFETCH(QString, button);
  if (running) {
    startDrill(5);
    QTest::keyClick(control<QWidget>(*FForm, "edtNote"), Qt::Key_X);
  }
  QVERIFY(support::activate(*FArea));
  FArea->setActiveSubWindow(FForm);
  QWidget* focused = control<QWidget>(*FForm, qPrintable(focus));
  focused->setFocus();

  QTest::keyClick(focused, Qt::Key_S, Qt::AltModifier);

  // A mnemonic presses its button at once and lets it up, clicked, a moment later.
  QVERIFY(control<QPushButton>(*FForm, qPrintable(button))->isDown());
  if (running) {
    QCOMPARE(control<QLineEdit>(*FForm, "edtNote")->text(), QStringLiteral("x"));
  }
  // Once the click has come, the report counts no answer for Alt+S, only a running drill's "x".
  QTRY_VERIFY(control<QWidget>(*FForm, running ? "pnlStatistics" : "pnlProgress")->isVisible());
  const QStringList report = running ? readStatistics(*FForm) : stopAndReadStatistics(*FForm);
  QCOMPARE(report.value(2), QStringLiteral("Notes Shown: %1").arg(running ? 1 : 0));
}

void NotesFormTest::keysPressTheButtonOfTheFocus_data() {
  QTest::addColumn<QString>("language");  // whose captions mark the letters
  QTest::addColumn<bool>("running");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("stage");  // the stage panel shown after the key
  QTest::addColumn<int>("answers");    // the answers the drill took from it

  const auto row = [](const char* name, const char* language, bool running, const char* focus,
                      Qt::Key key, Qt::KeyboardModifiers modifiers, const char* text,
                      const char* stage, int answers) {
    QTest::newRow(name) << language << running << focus << int(key) << modifiers << text << stage
                        << answers;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  // A focused button takes Enter and Space.
  row("Enter on Start", "en", false, "btnStart", Qt::Key_Return, none, "\r", "pnlProgress", 0);
  row("keypad Enter on Start", "en", false, "btnStart", Qt::Key_Enter, Qt::KeypadModifier, "\r",
      "pnlProgress", 0);
  row("Space on Start", "en", false, "btnStart", Qt::Key_Space, none, " ", "pnlProgress", 0);
  row("Enter on Stop", "en", true, "btnStop", Qt::Key_Return, none, "\r", "pnlStatistics", 0);
  // A caption's underlined letter alone presses its button where the focus takes no typing.
  row("s on the level bar", "en", false, "sbDifficulty", Qt::Key_S, none, "s", "pnlProgress", 0);
  row("S on Start", "en", false, "btnStart", Qt::Key_S, shift, "S", "pnlProgress", 0);
  // Start, first among the buttons and marked S too, is hidden by now and never fires.
  row("s on Stop", "en", true, "btnStop", Qt::Key_S, none, "s", "pnlStatistics", 0);
  row("another letter on Start", "en", false, "btnStart", Qt::Key_X, none, "x", "pnlDifficulty",
      0);
  row("Ctrl+S on Start", "en", false, "btnStart", Qt::Key_S, Qt::ControlModifier, "\x13",
      "pnlDifficulty", 0);
  row("the French D on the level bar", "fr", false, "sbDifficulty", Qt::Key_D, none, "d",
      "pnlProgress", 0);
  row("the English S in French", "fr", false, "sbDifficulty", Qt::Key_S, none, "s",
      "pnlDifficulty", 0);
  // In the answer box every key is an answer: Enter and S never press Stop.
  row("Enter in the answer box", "en", true, "edtNote", Qt::Key_Return, none, "\r", "pnlProgress",
      1);
  row("s in the answer box", "en", true, "edtNote", Qt::Key_S, none, "s", "pnlProgress", 1);
}

void NotesFormTest::keysPressTheButtonOfTheFocus() {
  QFETCH(QString, language);
  QFETCH(bool, running);
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(QString, stage);
  QFETCH(int, answers);
  const Translations translations{QLocale(language)};
  TfrmLearnYourNotes* form = openWindow(FClock);
  if (running) {
    QTest::mouseClick(control<QPushButton>(*form, "btnStart"), Qt::LeftButton);
  }
  QVERIFY(support::activate(*FArea));
  FArea->setActiveSubWindow(form);
  QWidget* focused = control<QWidget>(*form, qPrintable(focus));
  focused->setFocus();

  QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(key), text, modifiers);

  for (const char* panel : {"pnlDifficulty", "pnlProgress", "pnlStatistics"}) {
    QCOMPARE(control<QWidget>(*form, panel)->isVisible(), stage == QLatin1String(panel));
  }
  // The report counts the answers the key gave; a drill the key left unstarted is started and
  // stopped to give one.
  if (stage == "pnlDifficulty") {
    QTest::mouseClick(control<QPushButton>(*form, "btnStart"), Qt::LeftButton);
  }
  const QStringList report =
      stage == "pnlStatistics" ? readStatistics(*form) : stopAndReadStatistics(*form);
  // The third line is the notes shown, its count last, after the label in the window's language.
  QCOMPARE(report.value(2).section(u' ', -1), QString::number(answers));
  delete form;  // before the translations go
}

void NotesFormTest::stopShowsTheReportAndLeavesTheLastNote() {
  FClock.setLocalNow(46'000.0);
  startDrill(7);
  QTest::keyClick(control<QWidget>(*FForm, "edtNote"), Qt::Key_C);
  const QImage lastNote = slotImage(*FForm, "imgNote");
  FClock.setLocalNow(46'000.0 + 65'400.0 / MillisecondsPerDayAsDouble);

  const QStringList report = stopAndReadStatistics(*FForm);

  QCOMPARE(report, (QStringList{"Difficulty Level: 7", "Time: 00:01:05", "Notes Shown: 1",
                                "Correctly Identified: 0", "Total Score: 0"}));
  QVERIFY(control<QWidget>(*FForm, "pnlStatistics")->isVisible());
  QVERIFY(!control<QTimer>(*FForm, "tmrNotes")->isActive());
  QVERIFY(control<QTimer>(*FForm, "tmrRefresh")->isActive());
  QCOMPARE(slotImage(*FForm, "imgNote"), lastNote);
  for (const char* name : {"btnStart", "btnStop", "sbDifficulty", "edtNote"}) {
    QVERIFY2(!control<QWidget>(*FForm, name)->isVisible(), name);
  }
  QVERIFY(control<QPlainTextEdit>(*FForm, "memStatistics")->isReadOnly());
}

void NotesFormTest::closingDestroysTheWindowAndItsTimers_data() {
  QTest::addColumn<QString>("stage");
  QTest::addColumn<bool>("byKeyboard");
  for (const char* stage : {"ready", "running", "finished"}) {
    QTest::addRow("%s, close request", stage) << stage << false;
    QTest::addRow("%s, Ctrl+F4", stage) << stage << true;
  }
}

void NotesFormTest::closingDestroysTheWindowAndItsTimers() {
  QFETCH(QString, stage);
  QFETCH(bool, byKeyboard);
  if (stage != "ready") {
    startDrill(5);
  }
  if (stage == "finished") {
    stopAndReadStatistics(*FForm);
  }
  const QPointer<TfrmLearnYourNotes> form(FForm);
  const QPointer<QTimer> notes(control<QTimer>(*FForm, "tmrNotes"));
  const QPointer<QTimer> refresh(control<QTimer>(*FForm, "tmrRefresh"));

  if (byKeyboard) {
    QVERIFY(support::activate(*FArea));
    FArea->setActiveSubWindow(FForm);
    QTest::keyClick(FForm->focusWidget(), Qt::Key_F4, Qt::ControlModifier);
  } else {
    FForm->close();
  }

  QVERIFY(!notes->isActive());
  QVERIFY(!refresh->isActive());
  QVERIFY(!form->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(form.isNull());
  QVERIFY(notes.isNull());
  QVERIFY(refresh.isNull());
  QVERIFY(FArea->subWindowList().isEmpty());
}

void NotesFormTest::charactersAnInputMethodCommitsAreAnswersToo() {
  startDrill(5);
  QLineEdit* box = control<QLineEdit>(*FForm, "edtNote");

  commitText(box, QStringLiteral("\u00EA"));  // 'e' with a circumflex, from a dead key
  QCOMPARE(feedbackOf(*FForm), QColor(255, 0, 0));
  QCOMPARE(box->text(), QStringLiteral("\u00EA"));
  commitText(box, QStringLiteral("E"));
  QCOMPARE(feedbackOf(*FForm), QColor(0, 255, 0));
  fire(*control<QTimer>(*FForm, "tmrRefresh"));
  // A commit of two characters, as a phonetic input method may make: two answers, in order.
  commitText(box, QStringLiteral("dE"));
  QCOMPARE(feedbackOf(*FForm), QColor(0, 255, 0));

  QCOMPARE(stopAndReadStatistics(*FForm).mid(2),
           (QStringList{"Notes Shown: 4", "Correctly Identified: 2", "Total Score: 10"}));
}

// What an on-screen keyboard sends, one input method event at a time: the composition it shows
// after the event, and what the event commits, written "composition|commit"; or "#", where the
// page ends the composition under the keyboard, as a page does after each answer.
using Compositions = QStringList;

void NotesFormTest::eachLetterAKeyboardComposesIsOneAnswer_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<int>("note");  // every note the drill shows
  QTest::addColumn<Compositions>("events");
  QTest::addColumn<int>("answers");  // notes shown, as the statistics count them
  QTest::addColumn<int>("right");
  // The box's text at the end, without the composition, which shows after it: no letter twice.
  QTest::addColumn<QString>("shown");

  const auto row = [](const char* name, const char* language, char note, Compositions events,
                      int answers, int right, const char* shown) {
    QTest::newRow(name) << language << int(note) << events << answers << right
                        << QString::fromUtf8(shown);
  };
  row("a letter composed", "en", 'c', {"c|"}, 1, 1, "");
  row("a composition committed as it stands", "en", 'c', {"c|", "|c"}, 1, 1, "c");
  row("a composition that grows, then is committed", "en", 'c', {"c|", "cx|", "|cx"}, 2, 1, "cx");
  row("a letter the keyboard replaces", "en", 'c', {"c|", "x|"}, 1, 1, "");
  row("a composition committed as another text", "en", 'c', {"c|", "|xy"}, 1, 1, "xy");
  row("a composition cut short, then grown again", "en", 'c', {"cx|", "c|", "cc|"}, 3, 2, "");
  row("a composition dropped, then a new one", "en", 'c', {"c|", "|", "c|"}, 2, 2, "");
  row("a commit that starts the next composition", "en", 'c', {"c|", "c|c"}, 2, 2, "c");
  row("a capital from automatic capitalisation", "en", 'c', {"C|", "|C"}, 1, 1, "C");
  row("a syllable composed letter by letter", "fr", 'g', {"s|", "so|", "sol|", "|sol"}, 1, 1,
      "sol");
  row("a syllable committed, then composed", "fr", 'g', {"|s", "o|", "ol|", "|ol"}, 1, 1, "sol");
  row("an ended composition, committed by the keyboard", "en", 'c', {"c|", "#", "|c"}, 1, 1, "c");
  row("an ended composition, committed grown", "en", 'c', {"c|", "#", "|cx"}, 2, 1, "x");
  row("ended compositions, sent again grown", "fr", 'g',
      {"s|", "#", "so|", "#", "sol|", "#", "|sol"}, 1, 1, "sol");
  row("an ended composition, then the same letter again", "en", 'c', {"c|", "#", "c|"}, 2, 2, "");
  row("an ended composition, then another letter", "en", 'c', {"x|", "#", "c|"}, 2, 1, "");
}

void NotesFormTest::eachLetterAKeyboardComposesIsOneAnswer() {
  QFETCH(QString, language);
  QFETCH(int, note);
  QFETCH(Compositions, events);
  QFETCH(int, answers);
  QFETCH(int, right);
  QFETCH(QString, shown);
  startDrillShowing(language, static_cast<char>(note));
  AnswerBox* box = control<AnswerBox>(*FForm, "edtNote");

  QString composition;  // as the keyboard shows it
  for (const QString& sent : events) {
    if (sent == "#") {
      // Qt's input method commits what it holds of a composition once told that it ended.
      commitText(box, composition);
      box->compositionEnded(composition);
      composition.clear();
      continue;
    }
    const QStringList parts = sent.split(u'|');
    QInputMethodEvent event(parts[0], {});
    event.setCommitString(parts[1]);
    QApplication::sendEvent(box, &event);
    composition = parts[0];
  }

  QCOMPARE(box->text(), shown);
  QCOMPARE(stopAndReadStatistics(*FForm).mid(2, 2),
           (QStringList{QStringLiteral("Notes Shown: %1").arg(answers),
                        QStringLiteral("Correctly Identified: %1").arg(right)}));
}

void NotesFormTest::deadKeysAreNotAnswers_data() {
  QTest::addColumn<QString>("language");  // whose naming the drill takes
  QTest::addColumn<int>("note");
  QTest::addColumn<QString>("letters");  // typed after the dead key, and right for the note
  QTest::addColumn<QString>("deadKeyText");
  // A dead key whose event carries no text is no answer anyway (keysWithoutTextAreNotAnswers);
  // these carry the accent, as some platforms give it.
  QTest::newRow("a letter") << "en" << int('e') << "e" << "\u00B4";
  QTest::newRow("a syllable") << "es" << int('d') << "re" << "\u00B4";
}

// A dead key waits for the letter it accents. The answer box takes no compose method, so the
// letter comes as it is, and only the letter is an answer.
void NotesFormTest::deadKeysAreNotAnswers() {
  QFETCH(QString, language);
  QFETCH(int, note);
  QFETCH(QString, letters);
  QFETCH(QString, deadKeyText);
  startDrillShowing(language, static_cast<char>(note));
  QLineEdit* box = control<QLineEdit>(*FForm, "edtNote");

  QTest::keyClick(box, letters.front().toLatin1());
  fire(*control<QTimer>(*FForm, "tmrRefresh"));
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Dead_Acute, deadKeyText, Qt::NoModifier);
  QCOMPARE(feedbackOf(*FForm), QColor(Qt::white));
  QTest::keyClicks(box, letters.mid(1));

  QCOMPARE(stopAndReadStatistics(*FForm).mid(2, 2),
           (QStringList{"Notes Shown: 1", "Correctly Identified: 1"}));
}

// The box shows a syllable as the student types it, judged or not, and only the next answer
// clears it.
void NotesFormTest::aSyllableShowsWholeInTheBoxUntilTheNextAnswer() {
  FClock.setUtcReadings({support::ReadingForLetter('g'), support::ReadingForLetter('a')});
  FForm = openWindow(FClock, NoteNamingOfLanguage("it"));
  startDrill(5);
  QLineEdit* box = control<QLineEdit>(*FForm, "edtNote");

  const struct {
    Qt::Key key;
    const char* shown;
    QColor flash;
  } steps[] = {
      {Qt::Key_S, "s", Qt::white}, {Qt::Key_O, "so", Qt::white}, {Qt::Key_L, "sol", Qt::green},
      {Qt::Key_L, "l", Qt::green}, {Qt::Key_A, "la", Qt::white}, {Qt::Key_Space, "la ", Qt::white},
      {Qt::Key_X, "x", Qt::red},
  };
  for (const auto& step : steps) {
    QTest::keyClick(box, step.key);
    QCOMPARE(box->text(), QLatin1String(step.shown));
    QCOMPARE(feedbackOf(*FForm), step.flash);
    fire(*control<QTimer>(*FForm, "tmrRefresh"));
  }
}

void NotesFormTest::theAnswerBoxNamesWhatToType_data() {
  QTest::addColumn<QString>("language");  // whose naming the drill takes
  QTest::addColumn<QString>("hint");
  QTest::newRow("letters") << "en"
                           << "Type the note's letter: A to G";
  QTest::newRow("letters with H") << "de"
                                  << "Type the note's letter: C, D, E, F, G, A or H";
  QTest::newRow("solfège") << "pt"
                           << "Type the note's name: dó, ré, mi, fá, sol, lá, si";
  QTest::newRow("solfège in Cyrillic") << "uk"
                                       << "Type the note's name: до, ре, мі, фа, соль, ля, сі";
}

void NotesFormTest::theAnswerBoxNamesWhatToType() {
  QFETCH(QString, language);
  QFETCH(QString, hint);
  FForm = openWindow(FClock, NoteNamingOfLanguage(language.toStdString()));
  QWidget* box = control<QWidget>(*FForm, "edtNote");

  QCOMPARE(box->toolTip(), hint);
  QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), hint);
}

void NotesFormTest::controlsAreNamedForAssistiveTechnology() {
  startDrill(5);
  const auto nameOf = [this](const char* name) {
    return QAccessible::queryAccessibleInterface(control<QWidget>(*FForm, name))
        ->text(QAccessible::Name);
  };
  QCOMPARE(nameOf("edtNote"), QStringLiteral("NOTE:"));
  QCOMPARE(nameOf("sbDifficulty"), QStringLiteral("Difficulty Level:"));
  QCOMPARE(nameOf("memStatistics"), QStringLiteral("Statistics:"));
  QCOMPARE(nameOf("imgClef"), QStringLiteral("Staff"));
  QCOMPARE(nameOf("imgNote"), QStringLiteral("Note"));
  QCOMPARE(nameOf("btnStop"), QStringLiteral("Stop"));
  QCOMPARE(nameOf("gbCountdown"), QStringLiteral("Countdown:"));

  // The note now shown is an E on the bass staff; nothing may give its name away.
  const QList<QWidget*> widgets = FForm->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QStringList texts{widget->toolTip(), widget->statusTip(), widget->whatsThis()};
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
      texts.append(accessible->text(kind));
    }
    for (const QString& text : texts) {
      QVERIFY2(!text.contains(QStringLiteral("lhe3"), Qt::CaseInsensitive),
               qPrintable(widget->objectName()));
    }
  }
}

void NotesFormTest::anErrorInAHandlerIsReportedAndTheWindowGoesOn_data() {
  QTest::addColumn<QString>("handler");
  QTest::addColumn<QString>("stage");  // the stage panel shown once the handler has stopped
  QTest::addColumn<QString>("score");
  QTest::newRow("Start") << "start"
                         << "pnlDifficulty"
                         << "0";
  // A right answer has scored its second when the next note fails to come.
  QTest::newRow("right answer") << "answer"
                                << "pnlProgress"
                                << "1";
  QTest::newRow("time-out") << "tick"
                            << "pnlProgress"
                            << "0";
}

void NotesFormTest::anErrorInAHandlerIsReportedAndTheWindowGoesOn() {
  QFETCH(QString, handler);
  QFETCH(QString, stage);
  QFETCH(QString, score);
  FailingClock clock;
  TfrmLearnYourNotes* form = openWindow(clock);
  if (handler == "start") {
    clock.failing = FailingClock::Failing::LocalTime;
  } else {
    control<QScrollBar>(*form, "sbDifficulty")->setValue(9);  // a second for each note
    QTest::mouseClick(control<QPushButton>(*form, "btnStart"), Qt::LeftButton);
    clock.failing = FailingClock::Failing::UtcReading;
  }
  if (handler == "start") {
    QTest::mouseClick(control<QPushButton>(*form, "btnStart"), Qt::LeftButton);
  } else if (handler == "answer") {
    QTest::keyClick(control<QWidget>(*form, "edtNote"), Qt::Key_E);
  } else {
    fire(*control<QTimer>(*form, "tmrNotes"));
  }

  QMessageBox* report = support::openMessageBox();
  QVERIFY2(report != nullptr, "the failure is reported in a box");
  QCOMPARE(report->text(), QStringLiteral("JPEG error #53"));
  report->accept();
  QVERIFY(control<QWidget>(*form, qPrintable(stage))->isVisible());
  // The window goes on: its other handlers still work.
  clock.failing = FailingClock::Failing::Nothing;
  fire(*control<QTimer>(*form, "tmrRefresh"));
  QCOMPARE(control<QLabel>(*form, "lblScore")->text(), score);
  delete form;  // before the clock it holds goes
}

}  // namespace stavello

QTEST_MAIN(stavello::NotesFormTest)
#include "NotesFormTest.moc"

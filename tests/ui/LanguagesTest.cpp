// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the student's language: which language and note naming a desktop's settings
// choose, every caption and tooltip whole in every language, drills in German, French and
// Russian, and Qt's own menus translated too.
#include "Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

#include <memory>
#include <string_view>
#include <vector>

#include "Languages.h"
#include "MainForm.h"
#include "NoteNaming.h"
#include "NoteNamingOfDesktop.h"
#include "NotesForm.h"
#include "support/FakeClock.h"
#include "support/UiTestSupport.h"

namespace stavello {
namespace {

using support::control;
using support::FakeClock;
using support::fire;
using support::ReadingForLetter;
using support::ReadingForLhe3;
using support::ReadingForRhb4;

// A frame as the student sees it in a language: the translations installed before the windows
// are made, as the program does, and a drill window opened from the frame.
struct Desktop {
  explicit Desktop(const QLocale& locale)
      : translations(locale), frame(clock, NoteNamingOfDesktop(locale), Pointer::Mouse) {
    frame.show();
    drill = support::openDrillWindow(frame);
  }

  FakeClock clock{{ReadingForLhe3}};
  Translations translations;
  TfrmMain frame;
  QMdiSubWindow* drill = nullptr;
};

// The characters of the text that the font cannot draw, which would show as empty boxes.
QString missingCharacters(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QString missing;
  for (const char32_t character : text.toUcs4()) {
    if (!QChar::isSpace(character) && !metrics.inFontUcs4(character)) {
      missing += QString::fromUcs4(&character, 1);
    }
  }
  return missing;
}

// The room a drill window's title bar leaves its title, beside the icon and the buttons, as
// QMdiSubWindow lays its bar out: what is wider is cut short with an ellipsis.
int titleRoom(const QMdiSubWindow& window, const QFont& font) {
  QStyleOptionTitleBar option;
  option.initFrom(&window);
  option.titleBarFlags = window.windowFlags();
  option.titleBarState = window.windowState();
  option.text = window.windowTitle();
  option.icon = window.windowIcon();
  option.fontMetrics = QFontMetrics(font);
  const int height = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
  constexpr int border = 4;  // what QMdiSubWindow keeps round the bar, in every style but macOS's
  option.rect = QRect(border, border, window.width() - 2 * border, height);
  return window.style()
      ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &window)
      .width();
}

// Where a group box's style draws its caption, which must lie within the box.
QRect captionPlace(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

// The room a push button leaves its caption: its width less the style's frame and margin on
// either side, and its default-button ring if it has one. (A style's size hint for a button may
// also ask for a width it finds pleasing, more than the caption needs.)
int captionRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const QStyle& style = *button.style();
  int room = button.width() - style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button) -
             2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
  if (button.autoDefault()) {
    room -= 2 * style.pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, &button);
  }
  return room;
}

// The room a tool button with its caption under its icon leaves the caption, as Qt's styles lay
// out its label: within the button's frame, below the icon and the gap that follows it.
QSize captionRoom(const QToolButton& button) {
  QStyleOptionToolButton option;
  option.initFrom(&button);
  const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
  constexpr int gapBelowIcon = 3;
  constexpr int marginBelowText = 1;
  return {button.width() - 2 * frame, button.height() - 2 * frame - button.iconSize().height() -
                                          gapBelowIcon - marginBelowText};
}

// The statistics of the longest drill a student could sit: every number at four or five digits.
QStringList longestReport(const QStringList& report) {
  const QString longest[] = {QStringLiteral("10"), QStringLiteral("23:59:59"),
                             QStringLiteral("9999"), QStringLiteral("9999"),
                             QStringLiteral("89991")};
  QStringList lines;
  for (qsizetype line = 0; line < report.size(); ++line) {
    QString text = report[line];
    while (!text.isEmpty() && (text.back().isDigit() || text.back() == u':')) {
      text.chop(1);
    }
    lines.append(text + longest[line]);
  }
  return lines;
}

// What the students of the naming answer a B with, as the answer box names it: "b", "h", "si".
QString shownAnswerForB(NoteNaming naming) {
  if (naming.answerForm() == AnswerForm::Letter) {
    return QString(QLatin1Char(AnswerLetter('b', naming)));
  }
  const std::u32string_view b = ShownSyllables(naming.syllables()).back();
  return QString::fromUcs4(b.data(), std::ssize(b));
}

QColor feedbackOf(const QWidget& form) {
  return control<QGroupBox>(form, "gbNoteEntry")->palette().color(QPalette::Window);
}

// A key of the Russian layout: the letter it types, and the key's place and Latin letter.
struct LayoutKey {
  char32_t character;
  quint32 scanCode;
  char latinKey;
};

void press(QWidget* box, const LayoutKey& key) {
  support::typeLayoutKey(box, QString::fromUcs4(&key.character, 1), key.scanCode,
                         static_cast<quint32>(key.latinKey));
}

// A naming of each form, and each table of syllables, for the texts that name the answers.
std::vector<NoteNaming> tooltipNamings() {
  std::vector<NoteNaming> namings{NoteNaming::English, NoteNaming::German};
  for (const char* language :
       {"fr", "it", "pt", "gl", "vi", "el", "ru", "uk", "be", "bg", "he", "ar", "fa"}) {
    namings.push_back(NoteNamingOfLanguage(language));
  }
  return namings;
}

// What a Qt widget's standard menu offers, by the actions' texts.
QStringList textsOf(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) {
    if (!action->isSeparator()) {
      texts.append(action->text());
    }
  }
  return texts;
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheDesktopsSettings();
  void aLocaleFindsItsLanguage_data();
  void aLocaleFindsItsLanguage();
  void everyTextIsWholeInItsControl_data();
  void everyTextIsWholeInItsControl();
  void aGermanDrillTakesHForBAndReportsInGerman();
  void aFrenchDrillTakesSyllables();
  void aRussianDrillTakesSyllablesOnEitherLayout();
  void qtsOwnMenusSpeakTheLanguage_data();
  void qtsOwnMenusSpeakTheLanguage();
};

// Each run of this program sits on a desktop of its own, set up by the run's environment, which
// also says in STAVELLO_DESKTOP_GIVES what that desktop must give: the language of the texts
// and the answer for a B, as in "de,h", "en,b" or "fr,si".
void LanguagesTest::followsTheDesktopsSettings() {
  const QStringList gives = qEnvironmentVariable("STAVELLO_DESKTOP_GIVES").split(u',');
  QCOMPARE(gives.size(), 2);
  const auto titleIn = [](const QLocale& locale) {
    const Desktop desktop(locale);
    return desktop.drill->windowTitle();
  };

  const QString title = titleIn(QLocale::system());

  const QString expected = titleIn(QLocale(gives[0]));
  if (gives[0] != QLatin1String("en")) {
    QVERIFY2(expected != QLatin1String("Learn Your Notes"), qPrintable(gives[0]));
  }
  QCOMPARE(title, expected);
  QCOMPARE(shownAnswerForB(NoteNamingOfDesktop(QLocale::system())), gives[1]);
  // Every language Stavello speaks is written from left to right, so its windows are laid out
  // so on every desktop, those of Hebrew and Arabic among them.
  const Desktop desktop(QLocale::system());
  QCOMPARE(desktop.drill->layoutDirection(), Qt::LeftToRight);
}

void LanguagesTest::aLocaleFindsItsLanguage_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("notes");  // the frame's button, in the language found
  QTest::addColumn<QString>("answerForB");

  const auto row = [](const char* name, const char* locale, QStringView notes, QStringView b) {
    QTest::newRow(name) << locale << notes.toString() << b.toString();
  };
  row("German", "de_DE", u"Noten", u"h");
  row("Austrian German", "de_AT", u"Noten", u"h");
  row("Brazilian Portuguese", "pt_BR", u"Notas", u"si");
  row("European Portuguese", "pt_PT", u"Notas", u"si");
  row("Simplified Chinese", "zh_CN", u"音符", u"b");
  row("Singapore's Chinese", "zh_SG", u"Notes", u"b");
  row("Traditional Chinese", "zh_TW", u"Notes", u"b");
  row("Russian", "ru_RU", u"Ноты", u"си");
  row("Czech, which Stavello does not speak", "cs_CZ", u"Notes", u"h");
  row("Romanian, which Stavello does not speak", "ro_RO", u"Notes", u"si");
  row("Swedish", "sv_SE", u"Notes", u"h");
  row("English", "en_US", u"Notes", u"b");
  row("Dutch in the Netherlands", "nl_NL", u"Noten", u"b");
  row("Dutch in Belgium", "nl_BE", u"Noten", u"si");
  row("no language", "C", u"Notes", u"b");
}

void LanguagesTest::aLocaleFindsItsLanguage() {
  QFETCH(QString, locale);
  QFETCH(QString, notes);
  QFETCH(QString, answerForB);

  const Desktop desktop{QLocale(locale)};

  QCOMPARE(control<QToolButton>(desktop.frame, "btnNotes")->text(), notes);
  QCOMPARE(shownAnswerForB(NoteNamingOfDesktop(QLocale(locale))), answerForB);
}

void LanguagesTest::everyTextIsWholeInItsControl_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("en") << "en";
  for (const char* language : StavelloLanguages) {
    QTest::newRow(language) << language;
  }
}

void LanguagesTest::everyTextIsWholeInItsControl() {
  QFETCH(QString, language);
  const Desktop desktop{QLocale(language)};
  const QMdiSubWindow& drill = *desktop.drill;
  QStringList faults;
  const auto check = [&faults](bool fits, const QString& text, const char* where) {
    if (!fits) {
      faults.append(QStringLiteral("%1 \"%2\"").arg(QLatin1String(where), text));
    }
  };
  const auto checkFont = [&faults](const QString& text, const QFont& font) {
    const QString missing = missingCharacters(text, font);
    if (!missing.isEmpty()) {
      faults.append(QStringLiteral("no glyph for \"%1\" in \"%2\"").arg(missing, text));
    }
  };

  for (const char* name :
       {"gbDifficulty", "gbCountdown", "gbNoteEntry", "gbScore", "gbStatistics"}) {
    const QGroupBox* box = control<QGroupBox>(drill, name);
    check(box->rect().contains(captionPlace(*box)), box->title(), name);
    checkFont(box->title(), box->font());
  }
  for (const char* name : {"btnStart", "btnStop"}) {
    const QPushButton* button = control<QPushButton>(drill, name);
    const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    check(caption.width() <= captionRoom(*button), button->text(), name);
    checkFont(button->text(), button->font());
  }
  const QToolButton* notes = control<QToolButton>(desktop.frame, "btnNotes");
  const QSize caption = notes->fontMetrics().size(Qt::TextShowMnemonic, notes->text());
  const QSize room = captionRoom(*notes);
  check(caption.width() <= room.width() && caption.height() <= room.height(), notes->text(),
        "btnNotes");
  checkFont(notes->text(), notes->font());
  checkFont(notes->toolTip(), QToolTip::font());

  // The answer box's tooltip, for every naming a desktop of the language may get: it is one line,
  // which must lie whole on the screen.
  const int screenWidth = drill.screen()->availableGeometry().width();
  for (const NoteNaming naming : tooltipNamings()) {
    const TfrmLearnYourNotes form(desktop.clock, naming, Pointer::Mouse);
    const QString tip = control<QLineEdit>(form, "edtNote")->toolTip();
    check(QFontMetrics(QToolTip::font()).horizontalAdvance(tip) <= screenWidth, tip, "edtNote");
    checkFont(tip, QToolTip::font());
  }

  const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(drill.windowTitle());
  check(titleWidth <= titleRoom(drill, titleFont), drill.windowTitle(), "title");
  checkFont(drill.windowTitle(), titleFont);

  const QList<QAction*> menus = desktop.frame.menuBar()->actions();
  for (const QAction* action : menus) {
    checkFont(action->text(), desktop.frame.menuBar()->font());
    for (const QAction* item : action->menu()->actions()) {
      checkFont(item->text(), action->menu()->font());
    }
  }

  // The report of the longest drill: five lines, none wrapped, and no scrolling.
  QTest::mouseClick(control<QPushButton>(drill, "btnStart"), Qt::LeftButton);
  QPlainTextEdit* statistics = control<QPlainTextEdit>(drill, "memStatistics");
  const QStringList report = support::stopAndReadStatistics(drill);
  QCOMPARE(report.size(), 5);
  statistics->setPlainText(longestReport(report).join(u'\n'));
  QApplication::processEvents();
  for (QTextBlock line = statistics->document()->begin(); line.isValid(); line = line.next()) {
    check(line.layout()->lineCount() == 1, line.text(), "memStatistics");
    checkFont(line.text(), statistics->font());
  }
  check(statistics->verticalScrollBar()->maximum() == 0, report.join(u'/'), "memStatistics");

  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void LanguagesTest::aGermanDrillTakesHForBAndReportsInGerman() {
  const QLocale german(QLocale::German, QLocale::Germany);
  const Translations translations(german);
  FakeClock clock{{ReadingForRhb4, ReadingForLhe3}};
  TfrmLearnYourNotes form(clock, NoteNamingOfDesktop(german), Pointer::Mouse);
  form.show();
  QTest::mouseClick(control<QPushButton>(form, "btnStart"), Qt::LeftButton);
  QLineEdit* box = control<QLineEdit>(form, "edtNote");

  QTest::keyClick(box, Qt::Key_B);  // B flat, to a German student
  QCOMPARE(box->parentWidget()->palette().color(QPalette::Window), QColor(255, 0, 0));
  QTest::keyClick(box, Qt::Key_H);
  QCOMPARE(box->parentWidget()->palette().color(QPalette::Window), QColor(0, 255, 0));
  fire(*control<QTimer>(form, "tmrRefresh"));
  QCOMPARE(control<QLabel>(form, "lblScore")->text(), QStringLiteral("5"));

  QCOMPARE(support::stopAndReadStatistics(form),
           (QStringList{"Schwierigkeitsstufe: 5", "Zeit: 00:00:00", "Gezeigte Noten: 2",
                        "Richtig erkannt: 1", "Gesamtpunktzahl: 5"}));
  QCOMPARE(control<QGroupBox>(form, "gbStatistics")->title(), QStringLiteral("Statistik:"));
}

// Do is C, sol G, ré D and si B; the d of a D is do, a C, and wrong.
void LanguagesTest::aFrenchDrillTakesSyllables() {
  const QLocale french(QLocale::French, QLocale::France);
  const Translations translations(french);
  FakeClock clock{{ReadingForLetter('c'), ReadingForLetter('g'), ReadingForLetter('d'),
                   ReadingForLetter('b'), ReadingForLetter('d')}};
  TfrmLearnYourNotes form(clock, NoteNamingOfDesktop(french), Pointer::Mouse);
  form.show();
  QTest::mouseClick(control<QPushButton>(form, "btnStart"), Qt::LeftButton);
  QLineEdit* box = control<QLineEdit>(form, "edtNote");
  QCOMPARE(box->toolTip(),
           QStringLiteral("Tape le nom de la note\u00A0: do, ré, mi, fa, sol, la, si"));

  for (const QString& syllable :
       {QStringLiteral("do"), QStringLiteral("sol"), QStringLiteral("ré"), QStringLiteral("si")}) {
    // é has a key of its own on a French keyboard.
    for (const char32_t character : syllable.toUcs4()) {
      support::typeCharacter(box, character);
    }
    QCOMPARE(feedbackOf(form), QColor(0, 255, 0));
    QCOMPARE(box->text(), syllable);
    fire(*control<QTimer>(form, "tmrRefresh"));
  }
  QTest::keyClick(box, Qt::Key_D);
  QCOMPARE(feedbackOf(form), QColor(255, 0, 0));
  fire(*control<QTimer>(form, "tmrRefresh"));
  QCOMPARE(control<QLabel>(form, "lblScore")->text(), QStringLiteral("20"));

  // The box's plain text gives the no-break space before each colon as a space.
  QCOMPARE(support::stopAndReadStatistics(form).mid(2),
           (QStringList{"Notes affichées : 5", "Bonnes réponses : 4", "Score total : 20"}));
}

// A Russian student types до and соль with the Russian layout on, where д is on the L key and
// о on the J key, or do with the Latin one.
void LanguagesTest::aRussianDrillTakesSyllablesOnEitherLayout() {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  const Translations translations(russian);
  FakeClock clock{{ReadingForLetter('c'), ReadingForLetter('g'), ReadingForLetter('c'),
                   ReadingForLetter('e')}};
  TfrmLearnYourNotes form(clock, NoteNamingOfDesktop(russian), Pointer::Mouse);
  form.show();
  QTest::mouseClick(control<QPushButton>(form, "btnStart"), Qt::LeftButton);
  QLineEdit* box = control<QLineEdit>(form, "edtNote");
  constexpr LayoutKey d{U'д', 46, 'L'}, o{U'о', 44, 'J'}, s{U'с', 54, 'C'}, l{U'л', 45, 'K'},
      softSign{U'ь', 58, 'M'};

  for (const LayoutKey& key : {d, o}) {
    press(box, key);
  }
  QCOMPARE(feedbackOf(form), QColor(0, 255, 0));
  QCOMPARE(box->text(), QStringLiteral("до"));
  fire(*control<QTimer>(form, "tmrRefresh"));
  for (const LayoutKey& key : {s, o, l, softSign}) {
    press(box, key);
  }
  QCOMPARE(feedbackOf(form), QColor(0, 255, 0));
  QCOMPARE(box->text(), QStringLiteral("соль"));
  fire(*control<QTimer>(form, "tmrRefresh"));
  QTest::keyClicks(box, QStringLiteral("do"));
  QCOMPARE(feedbackOf(form), QColor(0, 255, 0));

  QCOMPARE(support::stopAndReadStatistics(form).mid(2, 2),
           (QStringList{"Показано нот: 3", "Названо верно: 3"}));
}

void LanguagesTest::qtsOwnMenusSpeakTheLanguage_data() {
  everyTextIsWholeInItsControl_data();
}

// The answer box's context menu and the drill window's system menu are Qt's, in Qt's words.
void LanguagesTest::qtsOwnMenusSpeakTheLanguage() {
  QFETCH(QString, language);
  const auto menusIn = [](const QLocale& locale) {
    const Desktop desktop(locale);
    QLineEdit* box = control<QLineEdit>(*desktop.drill, "edtNote");
    const std::unique_ptr<QMenu> context(box->createStandardContextMenu());
    return textsOf(context->actions()) + textsOf(desktop.drill->systemMenu()->actions());
  };
  const QStringList english = menusIn(QLocale(QLocale::English));

  const QStringList texts = menusIn(QLocale(language));

  QCOMPARE(texts.size(), english.size());
  if (language == QLatin1String("en")) {
    QCOMPARE(texts, english);
    return;
  }
  for (qsizetype item = 0; item < texts.size(); ++item) {
    QVERIFY2(texts[item] != english[item], qPrintable(english[item]));
  }
}

}  // namespace stavello

QTEST_MAIN(stavello::LanguagesTest)
#include "LanguagesTest.moc"

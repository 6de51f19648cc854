// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "MainForm.h"
#include "NotesForm.h"
#include "support/FakeClock.h"
#include "support/UiTestSupport.h"

namespace stavello {
namespace {

using support::control;
using support::FakeClock;
using support::fire;
using support::ReadingForLhe3;

// A colour scheme as qt6ct and the desktops keep one: a colour for each role, in the order of
// QPalette's roles (the one left empty is NoRole).
using SchemeColours = std::array<const char*, QPalette::NColorRoles>;

// qt6ct's "darker" scheme, as users of dark desktops choose it.
constexpr SchemeColours Darker = {
    "#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
    "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
    "#0986d3", "#a70b06", "#5c5b5a", "",        "#3f3f36", "#ffffff", "#80ffffff"};

// White on black with a yellow highlight, as high-contrast schemes have it.
constexpr SchemeColours WhiteOnBlack = {
    "#ffffff", "#000000", "#ffffff", "#ffffff", "#ffffff", "#808080", "#ffffff",
    "#ffffff", "#ffffff", "#000000", "#000000", "#ffffff", "#ffff00", "#000000",
    "#00ffff", "#ff00ff", "#000000", "",        "#000000", "#ffffff", "#c0c0c0"};

QPalette paletteOf(const SchemeColours& colours) {
  QPalette palette;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    if (role != QPalette::NoRole) {
      palette.setColor(static_cast<QPalette::ColorRole>(role),
                       QColor(QLatin1String(colours[role])));
    }
  }
  return palette;
}

// WCAG 2's least contrast for text, and for large text such as the 19 px bold numbers.
constexpr double NormalText = 4.5;
constexpr double LargeText = 3.0;

// WCAG 2's relative luminance of an sRGB colour.
double luminance(QRgb colour) {
  const auto linear = [](int channel) {
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
         0.0722 * linear(qBlue(colour));
}

double contrast(QRgb first, QRgb second) {
  const double a = luminance(first);
  const double b = luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString nameOf(QRgb colour) {
  return QColor(colour).name();
}

// The colour most pixels of the ring just outside an area have: what a text filling the area
// is drawn on.
QRgb backgroundAround(const QImage& image, QRect area) {
  const QRect ring = area.adjusted(-1, -1, 1, 1);
  QHash<QRgb, int> counts;
  for (int x = ring.left(); x <= ring.right(); ++x) {
    ++counts[image.pixel(x, ring.top())];
    ++counts[image.pixel(x, ring.bottom())];
  }
  for (int y = ring.top() + 1; y < ring.bottom(); ++y) {
    ++counts[image.pixel(ring.left(), y)];
    ++counts[image.pixel(ring.right(), y)];
  }
  return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                          [](auto a, auto b) { return a.second < b.second; })
      ->first;
}

// What a text looks like on screen: its background, and the pixel of its glyphs that stands
// out most from it. Glyph edges blend into the background; their stems show the text's colour.
struct Appearance {
  QRgb background = 0;
  QRgb glyphs = 0;
  double contrast = 1;
};

Appearance appearanceOf(const QImage& image, QRect area) {
  Appearance seen{backgroundAround(image, area)};
  seen.glyphs = seen.background;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const double measured = contrast(image.pixel(x, y), seen.background);
      if (measured > seen.contrast) {
        seen = {seen.background, image.pixel(x, y), measured};
      }
    }
  }
  return seen;
}

// Where a control draws its text, in its own coordinates: the text's box, or the area it is
// laid out in for boxes that hold their text at one side.
QRect textArea(const QWidget& widget) {
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return label->fontMetrics().boundingRect(label->contentsRect(),
                                             static_cast<int>(label->alignment()), label->text());
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    return button->fontMetrics().boundingRect(
        button->rect(), Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // Its frame's inner edge blends with the box it sits on; the text is well inside it.
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .adjusted(1, 1, -1, -1);
  }
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
    return memo->viewport()->geometry();
  }
  if (const auto* button = qobject_cast<const QToolButton*>(&widget)) {
    // The caption sits below the glyph, inside the button's bevel.
    const QRect caption = button->fontMetrics().boundingRect(button->text());
    return QRect(0, 0, caption.width(), caption.height())
        .translated((button->width() - caption.width()) / 2,
                    button->height() - caption.height() - 4);
  }
  qFatal("no text area known for %s", widget.metaObject()->className());
}

// A drill window's title, in the window's coordinates, with the shadow Fusion draws one pixel
// to its right and below.
QRect titleArea(const QMdiSubWindow& window) {
  QStyleOptionTitleBar option;
  option.initFrom(&window);
  option.text = window.windowTitle();
  option.titleBarFlags = window.windowFlags();
  option.subControls = QStyle::SC_TitleBarLabel;
  option.rect.setHeight(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
  const QRect label = window.style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                     QStyle::SC_TitleBarLabel, &window);
  return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
      .boundingRect(label, Qt::AlignCenter, window.windowTitle())
      .adjusted(0, 0, 1, 1);
}

QString describe(const Appearance& seen) {
  return QStringLiteral("%1 on %2: %3:1")
      .arg(nameOf(seen.glyphs), nameOf(seen.background))
      .arg(seen.contrast, 0, 'f', 2);
}

// A window's picture, and where in it a control's text is.
QRect inImage(const QImage& image, const QWidget& window, const QWidget& widget, QRect area) {
  const QRect inWindow = area.translated(widget.mapTo(&window, QPoint(0, 0)));
  const double ratio = image.devicePixelRatio();
  return QRectF(inWindow.topLeft() * ratio, inWindow.size() * ratio).toAlignedRect();
}

// The stages of a drill window, and the two moments when the answer box flashes.
enum class Moment { Ready, Running, RightAnswer, WrongAnswer, Finished };

const char* nameOf(Moment moment) {
  constexpr const char* names[] = {"Ready", "Running", "RightAnswer", "WrongAnswer", "Finished"};
  return names[static_cast<int>(moment)];
}

struct Scheme {
  const char* name;
  QPalette palette;
};

std::vector<Scheme> schemes() {
  return {{"default", QApplication::palette()},
          {"dark", paletteOf(Darker)},
          {"high-contrast", paletteOf(WhiteOnBlack)}};
}

}  // namespace
}  // namespace stavello

Q_DECLARE_METATYPE(stavello::Moment)

namespace stavello {

class ColourSchemeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void drillTextsStandOutFromWhatTheyAreDrawnOn_data();
  void drillTextsStandOutFromWhatTheyAreDrawnOn();
  void panelsStripAndFlashesKeepTheirColours_data();
  void panelsStripAndFlashesKeepTheirColours();
  void frameTextsStandOutFromWhatTheyAreDrawnOn_data();
  void frameTextsStandOutFromWhatTheyAreDrawnOn();

 private:
  QImage drillWindowIn(const QPalette& palette, Moment moment);

  FakeClock FClock{{ReadingForLhe3}};
  QPalette FDefault;
  std::unique_ptr<QMdiArea> FArea;
  std::unique_ptr<TfrmMain> FFrame;
  TfrmLearnYourNotes* FForm = nullptr;
};

void ColourSchemeTest::initTestCase() {
  FDefault = QApplication::palette();
}

void ColourSchemeTest::cleanup() {
  FArea.reset();
  FFrame.reset();
  FForm = nullptr;
  QApplication::setPalette(FDefault);
}

// Opens a drill window under the palette, takes it to the moment and returns its picture.
QImage ColourSchemeTest::drillWindowIn(const QPalette& palette, Moment moment) {
  QApplication::setPalette(palette);
  FClock.setUtcReadings({ReadingForLhe3});
  FArea = std::make_unique<QMdiArea>();
  FArea->resize(800, 600);
  FArea->show();
  FForm = new TfrmLearnYourNotes(FClock, NoteNaming::English, Pointer::Mouse);
  FArea->addSubWindow(FForm);
  FForm->show();

  if (moment != Moment::Ready) {
    QTest::mouseClick(control<QPushButton>(*FForm, "btnStart"), Qt::LeftButton);
    QLineEdit* box = control<QLineEdit>(*FForm, "edtNote");
    // The note is an E: 'e' is right and turns the box green, 'x' red, until the refresh.
    // The box shows the letter, and the caret after it in the same colour.
    QTest::keyClick(box, moment == Moment::WrongAnswer ? Qt::Key_X : Qt::Key_E);
    if (moment == Moment::Running) {
      fire(*control<QTimer>(*FForm, "tmrRefresh"));
    }
  }
  if (moment == Moment::Finished) {
    QTest::mouseClick(control<QPushButton>(*FForm, "btnStop"), Qt::LeftButton);
  }
  return FForm->grab().toImage();
}

void ColourSchemeTest::drillTextsStandOutFromWhatTheyAreDrawnOn_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("least");

  struct Text {
    Moment moment;
    const char* control;
    double least;
  };
  constexpr Text texts[] = {
      {Moment::Ready, "gbDifficulty", NormalText},
      {Moment::Ready, "lblDifficulty", LargeText},
      {Moment::Ready, "btnStart", NormalText},
      {Moment::Running, "gbCountdown", NormalText},
      {Moment::Running, "lblCountdown", LargeText},
      {Moment::Running, "gbNoteEntry", NormalText},
      {Moment::Running, "edtNote", NormalText},  // the letter typed
      {Moment::Running, "gbScore", NormalText},
      {Moment::Running, "lblScore", LargeText},
      {Moment::Running, "btnStop", NormalText},
      {Moment::RightAnswer, "gbNoteEntry", NormalText},  // on the green flash
      {Moment::RightAnswer, "edtNote", NormalText},
      {Moment::WrongAnswer, "gbNoteEntry", NormalText},  // on the red flash
      {Moment::WrongAnswer, "edtNote", NormalText},
      {Moment::Finished, "gbStatistics", NormalText},
      {Moment::Finished, "memStatistics", NormalText},  // the five lines
  };
  for (const Scheme& scheme : schemes()) {
    for (const Text& text : texts) {
      QTest::addRow("%s %s %s", scheme.name, nameOf(text.moment), text.control)
          << scheme.palette << text.moment << QString::fromLatin1(text.control) << text.least;
    }
  }
}

void ColourSchemeTest::drillTextsStandOutFromWhatTheyAreDrawnOn() {
  QFETCH(QPalette, palette);
  QFETCH(Moment, moment);
  QFETCH(QString, text);
  QFETCH(double, least);

  const QImage image = drillWindowIn(palette, moment);
  const QWidget* widget = control<QWidget>(*FForm, qPrintable(text));
  QVERIFY(widget->isVisible());
  const Appearance seen = appearanceOf(image, inImage(image, *FForm, *widget, textArea(*widget)));
  QVERIFY2(seen.contrast >= least, qPrintable(describe(seen)));
}

void ColourSchemeTest::panelsStripAndFlashesKeepTheirColours_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("place");
  QTest::addColumn<QColor>("colour");

  struct Place {
    Moment moment;
    const char* control;  // its own background, or for a group box its caption's
    QColor colour;
  };
  const Place places[] = {
      {Moment::Ready, "pnlNotes", Qt::white},
      {Moment::Ready, "pnlDifficulty", Qt::white},
      {Moment::Running, "pnlNotes", Qt::white},  // around the pictures
      {Moment::Running, "pnlProgress", Qt::white},
      {Moment::Running, "gbNoteEntry", Qt::white},
      {Moment::RightAnswer, "gbNoteEntry", QColor(0, 255, 0)},
      {Moment::WrongAnswer, "gbNoteEntry", QColor(255, 0, 0)},
      {Moment::Finished, "pnlStatistics", Qt::white},
  };
  for (const Scheme& scheme : schemes()) {
    for (const Place& place : places) {
      QTest::addRow("%s %s %s", scheme.name, nameOf(place.moment), place.control)
          << scheme.palette << place.moment << QString::fromLatin1(place.control) << place.colour;
    }
  }
}

void ColourSchemeTest::panelsStripAndFlashesKeepTheirColours() {
  QFETCH(QPalette, palette);
  QFETCH(Moment, moment);
  QFETCH(QString, place);
  QFETCH(QColor, colour);

  const QImage image = drillWindowIn(palette, moment);
  const QWidget* widget = control<QWidget>(*FForm, qPrintable(place));
  const QRect area = qobject_cast<const QGroupBox*>(widget) != nullptr
                         ? textArea(*widget)
                         : widget->rect().adjusted(2, 2, -3, -3);  // inside the bevel
  QCOMPARE(QColor(backgroundAround(image, inImage(image, *FForm, *widget, area))), colour);
}

void ColourSchemeTest::frameTextsStandOutFromWhatTheyAreDrawnOn_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<bool>("whileOpen");  // the scheme changes with the windows open
  QTest::addColumn<QString>("text");

  for (const Scheme& scheme : schemes()) {
    for (const bool whileOpen : {false, true}) {
      for (const char* text : {"btnNotes", "mnuFile", "activeTitle", "inactiveTitle"}) {
        QTest::addRow("%s%s %s", scheme.name, whileOpen ? " while open" : "", text)
            << scheme.palette << whileOpen << QString::fromLatin1(text);
      }
    }
  }
}

void ColourSchemeTest::frameTextsStandOutFromWhatTheyAreDrawnOn() {
  QFETCH(QPalette, palette);
  QFETCH(bool, whileOpen);
  QFETCH(QString, text);
#if defined(Q_OS_WIN)
  // Windows' own style draws the menu bar, the tool bar's buttons and the drill windows' title
  // bars in its visual style's colours, whatever the palette, and writes an inactive title in
  // the colour the visual style gives inactive captions, as for every program (Wine's light
  // theme: #c8c8c8 on white). A scheme other than the system's own, set on the program, would
  // only change the texts on those bars, so the frame's texts are checked in the system's
  // scheme, and the inactive title not at all.
  if (!QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("default ")) ||
      text == QLatin1String("inactiveTitle")) {
    QSKIP("Windows draws this text in its visual style's colours");
  }
#endif

  if (!whileOpen) {
    QApplication::setPalette(palette);
  }
  FFrame = std::make_unique<TfrmMain>(FClock, NoteNaming::English, Pointer::Mouse);
  FFrame->show();
  QVERIFY(support::activate(*FFrame));
  for (int opened = 0; opened < 2; ++opened) {
    support::openDrillWindow(*FFrame);
  }
  if (whileOpen) {
    QApplication::setPalette(palette);
    QCoreApplication::sendPostedEvents();
  }
  const QImage image = FFrame->grab().toImage();

  const QWidget* widget = nullptr;
  QRect area;
  if (text == "mnuFile") {
    widget = FFrame->menuBar();
    area = FFrame->menuBar()->fontMetrics().boundingRect(
        FFrame->menuBar()->actionGeometry(control<QMenu>(*FFrame, "mnuFile")->menuAction()),
        Qt::AlignCenter | Qt::TextShowMnemonic, QStringLiteral("&File"));
  } else if (text.endsWith(QStringLiteral("Title"))) {
    const QMdiArea* drills = control<QMdiArea>(*FFrame, "mdiClientArea");
    const QMdiSubWindow* active = drills->activeSubWindow();
    QVERIFY(active != nullptr);
    QCOMPARE(drills->subWindowList().size(), 2);
    const QMdiSubWindow* inactive =
        drills->subWindowList().at(active == drills->subWindowList().at(0) ? 1 : 0);
    const QMdiSubWindow* window = text == "activeTitle" ? active : inactive;
    widget = window;
    area = titleArea(*window);
  } else {
    widget = control<QWidget>(*FFrame, qPrintable(text));
    area = textArea(*widget);
  }
  const Appearance seen = appearanceOf(image, inImage(image, *FFrame, *widget, area));
  QVERIFY2(seen.contrast >= NormalText, qPrintable(describe(seen)));
}

}  // namespace stavello

QTEST_MAIN(stavello::ColourSchemeTest)
#include "ColourSchemeTest.moc"

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drill windows opened in a frame on one of two screens that differ in device pixels: each
// takes the pictures drawn for its frame's screen, not for whichever screen comes first.
//
// The dense screen is described as X11 describes one, by its logical DPI (192 over a base of 96),
// so Qt's own scaling gives that screen and every window on it a ratio of 2. The offscreen
// platform's "dpr" setting would give the ratio to the screen alone and leave its windows at 1;
// a widget takes its ratio from its window since Qt 6.8, from its screen before.
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "MainForm.h"
#include "support/FakeClock.h"
#include "support/UiTestSupport.h"

namespace stavello {

using support::control;

class NotesFormScreensTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesSuitTheFramesScreen_data();
  void picturesSuitTheFramesScreen();

 private:
  support::FakeClock FClock{{support::ReadingForLhe3}};
};

void NotesFormScreensTest::picturesSuitTheFramesScreen_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<qreal>("pictureRatio");
  QTest::newRow("ordinary screen") << "Ordinary" << qreal(1);
  QTest::newRow("dense screen") << "Dense" << qreal(2);
}

void NotesFormScreensTest::picturesSuitTheFramesScreen() {
  QFETCH(QString, screen);
  QFETCH(qreal, pictureRatio);
  QScreen* target = nullptr;
  for (QScreen* candidate : QGuiApplication::screens()) {
    if (candidate->name() == screen) {
      target = candidate;
    }
  }
  QVERIFY2(target != nullptr, "the offscreen platform was started without two-screens.json");

  TfrmMain frame(FClock, NoteNaming::English, Pointer::Mouse);
  frame.setScreen(target);
  frame.move(target->geometry().topLeft());
  frame.show();
  QVERIFY2(qFuzzyCompare(frame.windowHandle()->devicePixelRatio(), target->devicePixelRatio()),
           "the platform gives the frame's window another ratio than its screen's");
  QMdiSubWindow* form = support::openDrillWindow(frame);
  QVERIFY(form != nullptr);
  QCOMPARE(form->devicePixelRatio(), target->devicePixelRatio());
  QTest::mouseClick(control<QPushButton>(*form, "btnStart"), Qt::LeftButton);

  for (const char* slot : {"imgClef", "imgNote"}) {
    QCOMPARE(control<QLabel>(*form, slot)->pixmap().devicePixelRatio(), pictureRatio);
  }
}

}  // namespace stavello

QTEST_MAIN(stavello::NotesFormScreensTest)
#include "NotesFormScreensTest.moc"

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window on a screen that puts QT_SCALE_FACTOR device pixels in a logical one. Qt reads
// the factor once, before the application object exists, so CTest runs this program once for
// each factor it is registered with (tests/CMakeLists.txt).
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QtGlobal>

#include <memory>

#include "MainForm.h"
#include "support/FakeClock.h"
#include "support/UiTestSupport.h"

namespace stavello {
namespace {

using support::control;
using support::ReadingForLhe3;
using support::storedImage;

}  // namespace

class NotesFormScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void slotsShowThePicturesDrawnForTheScreen_data();
  void slotsShowThePicturesDrawnForTheScreen();

 private:
  double FScreenFactor = 0;
  support::FakeClock FClock{{ReadingForLhe3}};
  std::unique_ptr<TfrmMain> FFrame;
  QMdiSubWindow* FForm = nullptr;
};

void NotesFormScaleTest::initTestCase() {
  bool isNumber = false;
  FScreenFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
  QVERIFY2(isNumber, "QT_SCALE_FACTOR is not set; CTest sets it for each run");

  // The drill window opens from the frame's Notes button, as the user opens it.
  FFrame = std::make_unique<TfrmMain>(FClock, NoteNaming::English, Pointer::Mouse);
  FFrame->show();
  FForm = support::openDrillWindow(*FFrame);
  QVERIFY(FForm != nullptr);
  QCOMPARE(FForm->devicePixelRatio(), FScreenFactor);
  QTest::mouseClick(control<QPushButton>(*FForm, "btnStart"), Qt::LeftButton);
}

void NotesFormScaleTest::cleanupTestCase() {
  FFrame.reset();
}

void NotesFormScaleTest::slotsShowThePicturesDrawnForTheScreen_data() {
  QTest::addColumn<QString>("slot");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QSize>("logicalSize");
  QTest::newRow("staff") << "imgClef"
                         << "LHSTAFF" << QRect(88, 0, 73, 105) << QSize(73, 100);
  QTest::newRow("note") << "imgNote"
                        << "LHE3" << QRect(160, 0, 30, 105) << QSize(29, 100);
}

void NotesFormScaleTest::slotsShowThePicturesDrawnForTheScreen() {
  QFETCH(QString, slot);
  QFETCH(QString, picture);
  QFETCH(QRect, geometry);
  QFETCH(QSize, logicalSize);

  // A screen with more device pixels than logical ones gets the pictures drawn at twice the
  // size, which take the logical place of those drawn at the window's size.
  const bool denser = FScreenFactor > 1;
  const int pictureFactor = denser ? 2 : 1;
  QImage expected =
      storedImage(qPrintable(picture), denser ? PictureScale::Double : PictureScale::Single);
  expected.setDevicePixelRatio(pictureFactor);
  QLabel* label = control<QLabel>(*FForm, qPrintable(slot));
  const QPixmap shown = label->pixmap();
  QCOMPARE(shown.devicePixelRatio(), qreal(pictureFactor));
  QCOMPARE(shown.size(), logicalSize * pictureFactor);
  QCOMPARE(shown.deviceIndependentSize(), QSizeF(logicalSize));
  QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), expected);
  QCOMPARE(label->geometry(), geometry);

  // Where the screen's factor is the pictures' own, the screen gets the picture's pixels one for
  // one. At other factors Qt scales the picture to the screen.
  if (FScreenFactor == pictureFactor) {
    const QImage onScreen = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.copy(0, 0, expected.width(), expected.height()), expected);
  }
}

}  // namespace stavello

QTEST_MAIN(stavello::NotesFormScaleTest)
#include "NotesFormScaleTest.moc"

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' fonts, on the desktop's own font set-up, on one whose "monospace" is a
// proportional font, as fontconfig gives it where no monospaced font is preferred, and on a
// Japanese desktop, where fontconfig's "monospace" is a font for Japanese with one weight.
#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "support/UiTestSupport.h"

namespace stavello {

namespace {

// How many pixels the digits cover, drawn in black on white in the font.
int inkOf(const QFont& font) {
  const QString digits = QStringLiteral("0123456789");
  QImage image(QFontMetrics(font).size(0, digits) + QSize(4, 4), QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, digits);
  painter.end();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      ink += 255 - row[x];
    }
  }
  return ink / 255;
}

}  // namespace

class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void windowFontIsTheDesktopsOwnAtElevenPixels();
  void largeFontIsBoldFixedPitchAtNineteenPixels();
  void desktopsFixedPitchFontIsKeptWhenItIsOne();
};

void FontsTest::windowFontIsTheDesktopsOwnAtElevenPixels() {
  const QFont font = WindowFont();
  QCOMPARE(QFontInfo(font).pixelSize(), 11);
#ifdef Q_OS_WIN
  // Windows always has its dialog font, so the texts are drawn and measured in it, not in a
  // stand-in that a font database picks when it misses it. (On Linux the desktop's font may be
  // an alias, such as "Sans Serif", that fontconfig resolves to a family of another name.)
  QCOMPARE(QFontInfo(font).family(), font.family());
#endif
}

void FontsTest::largeFontIsBoldFixedPitchAtNineteenPixels() {
  const QFont font = LargeFont();
  const QString family = QFontInfo(font).family();
  QVERIFY2(support::drawsFixedPitch(font), qPrintable(family));
  QVERIFY(QFontInfo(font).bold());
  QCOMPARE(QFontInfo(font).pixelSize(), 19);
  // Bold as drawn, not only as asked for: a font with no bold face of its own draws its
  // digits as thin as ever.
  QFont regular = font;
  regular.setBold(false);
  QVERIFY2(inkOf(font) >= inkOf(regular) * 6 / 5, qPrintable(family));
}

void FontsTest::desktopsFixedPitchFontIsKeptWhenItIsOne() {
  QFont desktops = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  desktops.setPixelSize(19);
  desktops.setBold(true);
  if (!support::drawsFixedPitch(desktops)) {
    QSKIP("the desktop's fixed-pitch font is proportional here");
  }
  QFont regular = desktops;
  regular.setBold(false);
  if (inkOf(desktops) < inkOf(regular) * 6 / 5) {
    QSKIP("the desktop's fixed-pitch font draws no bold here");
  }
  QCOMPARE(QFontInfo(LargeFont()).family(), QFontInfo(desktops).family());
}

}  // namespace stavello

QTEST_MAIN(stavello::FontsTest)
#include "FontsTest.moc"

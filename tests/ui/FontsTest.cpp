// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' fonts, on the desktop's own font set-up and on one whose "monospace" is a
// proportional font, as fontconfig gives it where no monospaced font is preferred.
#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "support/UiTestSupport.h"

namespace stavello {

class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void largeFontIsBoldFixedPitchAtNineteenPixels();
  void desktopsFixedPitchFontIsKeptWhenItIsOne();
};

void FontsTest::largeFontIsBoldFixedPitchAtNineteenPixels() {
  const QFont font = LargeFont();
  QVERIFY2(testing::drawsFixedPitch(font), qPrintable(QFontInfo(font).family()));
  QVERIFY(QFontInfo(font).bold());
  QCOMPARE(QFontInfo(font).pixelSize(), 19);
}

void FontsTest::desktopsFixedPitchFontIsKeptWhenItIsOne() {
  QFont desktops = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  desktops.setPixelSize(19);
  desktops.setBold(true);
  if (!testing::drawsFixedPitch(desktops)) {
    QSKIP("the desktop's fixed-pitch font is proportional here");
  }
  QCOMPARE(QFontInfo(LargeFont()).family(), QFontInfo(desktops).family());
}

}  // namespace stavello

QTEST_MAIN(stavello::FontsTest)
#include "FontsTest.moc"

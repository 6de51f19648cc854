// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegionalSettings.h"

#include <QLocale>
#include <QTest>

class RegionalSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void separatorOfFormat_data();
  void separatorOfFormat();
  void separatorOfLocale_data();
  void separatorOfLocale();
};

void RegionalSettingsTest::separatorOfFormat_data() {
  QTest::addColumn<QString>("format");
  QTest::addColumn<QString>("separator");
  QTest::newRow("colon") << "HH:mm:ss"
                         << ":";
  QTest::newRow("dot") << "H.mm"
                       << ".";
  QTest::newRow("twelve-hour") << "h:mm AP"
                               << ":";
  QTest::newRow("quoted literal") << "HH'h'mm"
                                  << "h";
  QTest::newRow("no hours") << "mm:ss"
                            << ":";
  QTest::newRow("no minutes") << "HH"
                              << ":";
  QTest::newRow("empty") << ""
                         << ":";
}

void RegionalSettingsTest::separatorOfFormat() {
  QFETCH(QString, format);
  QFETCH(QString, separator);
  QCOMPARE(QString::fromStdString(stavello::TimeSeparatorOf(format)), separator);
}

void RegionalSettingsTest::separatorOfLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("separator");
  QTest::newRow("English") << "en_GB"
                           << ":";
  QTest::newRow("German") << "de_DE"
                          << ":";
  QTest::newRow("Finnish") << "fi_FI"
                           << ".";
}

void RegionalSettingsTest::separatorOfLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, separator);
  QCOMPARE(QString::fromStdString(stavello::TimeSeparator(QLocale(locale))), separator);
}

QTEST_GUILESS_MAIN(RegionalSettingsTest)
#include "RegionalSettingsTest.moc"

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegionalSettings.h"

#include <QLocale>
#include <QTest>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

class RegionalSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void separatorOfFormat_data();
  void separatorOfFormat();
  void separatorOfLocale_data();
  void separatorOfLocale();
#if defined(Q_OS_WIN)
  void separatorOfWindowsSettings_data();
  void separatorOfWindowsSettings();
  void cleanupTestCase();

 private:
  QString FUsersShortTime;
#endif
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
  QCOMPARE(QString::fromStdString(stavello::SeparatorInTimeFormat(format)), separator);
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

#if defined(Q_OS_WIN)

// Windows keeps the user's time formats in the regional settings, which Qt's system locale reads
// through Windows; the drill windows take the separator from the default locale, the system's.
// The settings are the user's, in the registry, so this program runs in a Wine prefix of its own
// and puts them back at the end.
void RegionalSettingsTest::separatorOfWindowsSettings_data() {
  QTest::addColumn<QString>("shortTime");
  QTest::addColumn<QString>("separator");
  QTest::newRow("dot") << "HH.mm"
                       << ".";
  QTest::newRow("colon") << "H:mm"
                         << ":";
  QTest::newRow("quoted literal") << "HH'h'mm"
                                  << "h";
}

void RegionalSettingsTest::separatorOfWindowsSettings() {
  QFETCH(QString, shortTime);
  QFETCH(QString, separator);
  if (FUsersShortTime.isEmpty()) {
    wchar_t users[80] = {};
    QVERIFY(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, users, 80) > 0);
    FUsersShortTime = QString::fromWCharArray(users);
  }
  QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME,
                         reinterpret_cast<const wchar_t*>(shortTime.utf16())));
  QCOMPARE(QString::fromStdString(stavello::TimeSeparator(QLocale())), separator);
}

void RegionalSettingsTest::cleanupTestCase() {
  if (!FUsersShortTime.isEmpty()) {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME,
                   reinterpret_cast<const wchar_t*>(FUsersShortTime.utf16()));
  }
}

#endif

QTEST_GUILESS_MAIN(RegionalSettingsTest)
#include "RegionalSettingsTest.moc"

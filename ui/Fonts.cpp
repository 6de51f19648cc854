// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QtDebug>

#include <algorithm>

#ifdef STAVELLO_DOWNLOADED_TEXTS
#include "WebTexts.h"
#endif

namespace stavello {

namespace {

// Whether every character of the font takes one advance, judged from what it draws rather than
// from what fontconfig says of it: fontconfig calls some monospaced fonts proportional, and its
// "monospace" can fall back on a proportional font where no monospaced one is set up. The digits
// and the minus sign are what the large font shows; a narrow and a wide letter tell a font whose
// digits alone are tabular.
bool isMonospaced(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
  for (const QChar character : QStringLiteral("123456789-iMW")) {
    if (metrics.horizontalAdvance(character) != advance) {
      return false;
    }
  }
  return true;
}

// How much of the digits the font covers, drawn black on white.
int inkOfDigits(const QFont& font) {
  const QString digits = QStringLiteral("0123456789");
  QImage image(QFontMetrics(font).size(0, digits), QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, digits);
  painter.end();
  qint64 ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      ink += 255 - row[x];
    }
  }
  return static_cast<int>(ink / 255);
}

// Whether the font's family has a bold face of its own.
bool hasBoldFace(const QFont& font) {
  const QString family = QFontInfo(font).family();
  const QStringList styles = QFontDatabase::styles(family);
  return std::ranges::any_of(styles, [&family](const QString& style) {
    return QFontDatabase::weight(family, style) >= QFont::Bold;
  });
}

// Whether the font draws bold. A family with a bold face does; one without, such as the Chinese
// and Japanese fallback font that fontconfig gives as "monospace" on such desktops, is judged
// from what it draws, as Qt 6.4 draws it as thin when asked for bold, and Qt 6.8 thickens it.
bool drawsBold(const QFont& font) {
  if (hasBoldFace(font)) {
    return true;
  }
  QFont regular = font;
  regular.setBold(false);
  return inkOfDigits(font) >= inkOfDigits(regular) * 6 / 5;
}

bool suitsNumbers(const QFont& font) {
  return isMonospaced(font) && drawsBold(font);
}

// The families the large font takes in place of the desktop's fixed-pitch font, or none where
// that font suits the numbers. Where it is not fixed-pitch, or draws no bold, the first installed
// family that really is fixed-pitch and draws bold, in the database's order, so that the choice
// is the same at every start.
QStringList familiesForNumbers(const QFont& desktops) {
  if (suitsNumbers(desktops)) {
    return {};
  }
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isFixedPitch(family)) {
      continue;
    }
    QFont candidate = desktops;
    candidate.setFamilies({family});
    if (suitsNumbers(candidate)) {
      return {family};
    }
  }
  return {};  // nothing better is installed
}

}  // namespace

void AddBuiltInFonts() {
  const QDir fonts(QStringLiteral(":/stavello-fonts"));
  for (const QString& name : fonts.entryList(QDir::Files)) {
    if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0) {
      qWarning("The font %s built into the program could not be loaded", qUtf8Printable(name));
    }
  }
#ifdef STAVELLO_DOWNLOADED_TEXTS
  AddDownloadedFonts();
#endif
}

QFont WindowFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(11);
  return font;
}

QFont LargeFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(19);
  font.setBold(true);
  // Every number of every drill window asks for the font, and the choice may draw text to judge
  // a font, so it is made once, as the first drill window opens.
  static const QStringList families = familiesForNumbers(font);
  if (!families.isEmpty()) {
    font.setFamilies(families);
  }
  return font;
}

}  // namespace stavello

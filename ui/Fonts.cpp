// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <algorithm>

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

// Whether the font has a bold face of its own. A Chinese and Japanese fallback font, which
// fontconfig gives as "monospace" on such desktops, has one weight only, and draws the numbers
// thin.
bool hasBoldFace(const QFont& font) {
  const QString family = QFontInfo(font).family();
  const QStringList styles = QFontDatabase::styles(family);
  return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
    return QFontDatabase::weight(family, style) >= QFont::Bold;
  });
}

bool suitsNumbers(const QFont& font) {
  return isMonospaced(font) && hasBoldFace(font);
}

}  // namespace

QFont WindowFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(11);
  return font;
}

QFont LargeFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(19);
  font.setBold(true);
  if (suitsNumbers(font)) {
    return font;
  }
  // The desktop's fixed-pitch font is not, or has no bold face: take the first installed family
  // that really is fixed-pitch and has one, in the database's order, so that the choice is the
  // same at every start.
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isFixedPitch(family)) {
      continue;
    }
    QFont candidate = font;
    candidate.setFamilies({family});
    if (suitsNumbers(candidate)) {
      return candidate;
    }
  }
  return font;  // nothing better is installed
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegionalSettings.h"

#include <QLocale>
#include <QString>

namespace stavello {

std::string SeparatorInTimeFormat(const QString& timeFormat) {
  const auto isHour = [](QChar c) { return c == u'h' || c == u'H'; };
  qsizetype at = 0;
  while (at < timeFormat.size() && !isHour(timeFormat[at])) {
    ++at;
  }
  while (at < timeFormat.size() && isHour(timeFormat[at])) {
    ++at;
  }
  const qsizetype minutes = timeFormat.indexOf(u'm', at);
  if (at == timeFormat.size() || minutes < 0) {
    return ":";
  }
  QString separator = timeFormat.mid(at, minutes - at);
  separator.remove(u'\'');
  return separator.isEmpty() ? std::string(":") : separator.toStdString();
}

std::string TimeSeparator(const QLocale& locale) {
  return SeparatorInTimeFormat(locale.timeFormat(QLocale::ShortFormat));
}

}  // namespace stavello

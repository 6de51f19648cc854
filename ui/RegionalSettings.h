// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QLocale;
class QString;

namespace stavello {

// The separator a time-of-day format puts between hours and minutes, such as ":" for
// "HH:mm:ss" or "." for "H.mm". Quotes around a literal are dropped; ":" if there is none.
std::string SeparatorInTimeFormat(const QString& timeFormat);

// The user's time separator, from the locale's short time format.
std::string TimeSeparator(const QLocale& locale);

}  // namespace stavello

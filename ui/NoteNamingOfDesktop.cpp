// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteNamingOfDesktop.h"

#include <QLocale>
#include <QStringList>

namespace stavello {

NoteNaming NoteNamingOfDesktop(const QLocale& desktop) {
  const QStringList languages = desktop.uiLanguages();
  if (languages.isEmpty()) {
    return NoteNamingOfLanguage({});
  }
  const QLocale first(languages.first());
  return NoteNamingOfLanguage(QLocale::languageToCode(first.language()).toStdString(),
                              QLocale::territoryToCode(first.territory()).toStdString());
}

}  // namespace stavello

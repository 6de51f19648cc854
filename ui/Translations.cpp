// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifdef STAVELLO_DOWNLOADED_TEXTS
#include "WebTexts.h"
#endif

namespace stavello {

namespace {

// Where the program carries its translations, and on Windows, where no Qt is installed, Qt's.
// A page carries English's there, and placeholders of the others, which it downloads.
const QString BuiltIn = QStringLiteral(":/translations");

bool loadCatalogue(QTranslator& translator, const QLocale& desktop, const QString& name,
                   const QString& folder) {
  if (!translator.load(desktop, name, QStringLiteral("_"), folder)) {
    return false;
  }
#ifdef STAVELLO_DOWNLOADED_TEXTS
  LoadDownloadedCatalogue(translator);
#endif
  return true;
}

}  // namespace

Translations::Translations(const QLocale& desktop)
    : FProgram(std::make_unique<QTranslator>()), FToolkit(std::make_unique<QTranslator>()) {
  // English has a catalogue of its own, empty, so that a desktop that prefers English to a
  // language Stavello also speaks gets English.
  if (loadCatalogue(*FProgram, desktop, QStringLiteral("stavello"), BuiltIn)) {
    QCoreApplication::installTranslator(FProgram.get());
  }
  // Qt's texts, such as the answer box's context menu and a drill window's system menu, follow
  // the desktop's language even where Stavello's cannot.
  const QString qt = QStringLiteral("qtbase");
  if (loadCatalogue(*FToolkit, desktop, qt, BuiltIn) ||
      loadCatalogue(*FToolkit, desktop, qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(FToolkit.get());
  }
  // The windows are laid out in the direction of Stavello's texts. Qt's catalogue of a language
  // written from right to left, such as Hebrew's or Arabic's, would otherwise mirror them round
  // the English texts of a language Stavello does not speak.
  //: Not a text the student reads, but the direction the language is written in: LTR, from
  //: left to right, or RTL, from right to left, as Hebrew and Arabic are.
  const QString direction = FProgram->translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
  QGuiApplication::setLayoutDirection(direction == u"RTL" ? Qt::RightToLeft : Qt::LeftToRight);
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(FToolkit.get());
  QCoreApplication::removeTranslator(FProgram.get());
}

}  // namespace stavello

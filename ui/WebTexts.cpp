// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <utility>

#include <emscripten/wget.h>

namespace stavello {

const char* const WebTextsFolder = "/texts";

namespace {

// Where the program carries its English catalogues and the placeholders of the others.
const QString BuiltIn = QStringLiteral(":/translations");
// The catalogues' kinds, by the start of their names: Stavello's own, and Qt's.
const QStringList Catalogues = {QStringLiteral("stavello"), QStringLiteral("qtbase")};
// The languages whose characters the fonts that Qt builds in do not draw: each has a font of its
// own in texts/, cjk_<language>.ttf.
const QStringList CjkLanguages = QString::fromLatin1(STAVELLO_CJK_LANGUAGES).split(u',');

QString folderPath(const QString& name) {
  return QString::fromLatin1(WebTextsFolder) + u'/' + name;
}

// The catalogue's kind and language, from a name as stavello_pt.qm or qtbase_pt_BR.qm.
std::pair<QString, QString> partsOf(const QString& catalogue) {
  const QString base = QFileInfo(catalogue).completeBaseName();
  const qsizetype separator = base.indexOf(u'_');
  return {base.left(separator), base.mid(separator + 1)};
}

QString fontOf(const QString& language) {
  return CjkLanguages.contains(language) ? QStringLiteral("cjk_%1.ttf").arg(language) : QString();
}

QString languageName(const QString& language) {
  return QLocale::languageToString(QLocale(language).language());
}

// The fetches that the program makes itself, which end with its start.
struct Fetches {
  std::function<void()> started;
  int pending = 0;
};

// One of them.
struct Fetch {
  Fetches* all;
  QString name;
};

void ended(Fetch* fetch) {
  Fetches* all = fetch->all;
  delete fetch;
  if (--all->pending == 0) {
    // From Qt's event loop, as the rest of the program runs, rather than the browser's callback.
    QTimer::singleShot(0, std::move(all->started));
    delete all;
  }
}

void fetched(unsigned /*handle*/, void* argument, void* data, unsigned size) {
  auto* fetch = static_cast<Fetch*>(argument);
  QFile file(folderPath(fetch->name));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(static_cast<const char*>(data), size) != qint64(size)) {
    qWarning("Stavello could not keep the downloaded texts/%s: %s", qUtf8Printable(fetch->name),
             qUtf8Printable(file.errorString()));
    file.remove();
  }
  ended(fetch);
}

void notFetched(unsigned /*handle*/, void* argument, int status, const char* statusText) {
  auto* fetch = static_cast<Fetch*>(argument);
  qWarning("Stavello could not download texts/%s: %d %s", qUtf8Printable(fetch->name), status,
           statusText);
  ended(fetch);
}

}  // namespace

QStringList WebTextsOfDesktop(const QLocale& desktop) {
  QStringList files;
  for (const QString& kind : Catalogues) {
    QTranslator search;
    if (!search.load(desktop, kind, QStringLiteral("_"), BuiltIn)) {
      continue;
    }
    const QString name = QFileInfo(search.filePath()).fileName();
    const QString language = partsOf(name).second;
    if (language == u"en") {
      continue;
    }
    files.append(name);
    const QString font = fontOf(language);
    if (!font.isEmpty() && !files.contains(font)) {
      files.append(font);
    }
  }
  return files;
}

void WhenWebTextsArrive(const QLocale& desktop, std::function<void()> started) {
  QStringList missing;
  for (const QString& name : WebTextsOfDesktop(desktop)) {
    if (!QFile::exists(folderPath(name))) {
      missing.append(name);
    }
  }
  if (missing.isEmpty()) {
    started();
    return;
  }
  QDir().mkpath(QString::fromLatin1(WebTextsFolder));
  auto* all = new Fetches{std::move(started), int(missing.size())};
  for (const QString& name : missing) {
    const QByteArray address = QStringLiteral("texts/%1").arg(name).toUtf8();
    emscripten_async_wget2_data(address.constData(), "GET", "", new Fetch{all, name}, 1, fetched,
                                notFetched, nullptr);
  }
}

void LoadDownloadedCatalogue(QTranslator& translator) {
  const QFileInfo placeholder(translator.filePath());
  const auto [kind, language] = partsOf(placeholder.fileName());
  if (placeholder.path() != BuiltIn || language == u"en") {
    return;
  }
  const QString font = fontOf(language);
  const QString downloaded = folderPath(placeholder.fileName());
  if ((font.isEmpty() || QFile::exists(folderPath(font))) && translator.load(downloaded)) {
    return;
  }
  // An error, which the page records as such, rather than a warning: the host lacks a file.
  qCritical("%s %s texts did not arrive (texts/%s%s%s): they are shown in English",
            kind == u"qtbase" ? "Qt's" : "Stavello's", qUtf8Printable(languageName(language)),
            qUtf8Printable(placeholder.fileName()), font.isEmpty() ? "" : ", texts/",
            qUtf8Printable(font));
  const QString english = QStringLiteral("%1/%2_en.qm").arg(BuiltIn, kind);
  if (!translator.load(english)) {
    qWarning("The built-in catalogue %s could not be loaded", qUtf8Printable(english));
  }
}

void AddDownloadedFonts() {
  const QDir folder(QString::fromLatin1(WebTextsFolder));
  for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
    if (QFontDatabase::addApplicationFont(folder.filePath(name)) < 0) {
      qWarning("Stavello could not load the downloaded font texts/%s", qUtf8Printable(name));
    }
  }
}

}  // namespace stavello

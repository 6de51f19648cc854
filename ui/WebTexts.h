// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <functional>

class QLocale;
class QTranslator;

namespace stavello {

// A page carries its English texts, and downloads those of the student's language beside it:
// Stavello's and Qt's catalogues of that language, and for Chinese and Japanese a font of their
// characters, from the folder texts/ beside the page. The program carries a placeholder, English,
// under each downloaded catalogue's name, so that Qt's search among the catalogues chooses the
// language as it does where all are built in; the downloaded catalogue then replaces the
// placeholder. The page's script fetches the files it expects as it loads, alongside the
// program's own download, and writes them into the program's files, in WebTextsFolder; the
// program fetches whatever else its choice needs before it starts.

// Where in the program's files the downloaded texts are, under the names of texts/.
extern const char* const WebTextsFolder;

// The files of texts/ that the desktop's languages need: the catalogues that Qt's search chooses,
// Stavello's and Qt's, unless English, and the font of each that is Chinese or Japanese.
QStringList WebTextsOfDesktop(const QLocale& desktop);

// Calls started once every file that the desktop's languages need is in WebTextsFolder, or
// could not be fetched, which it says on the console; at once where the page has fetched them
// all.
void WhenWebTextsArrive(const QLocale& desktop, std::function<void()> started);

// Loads in place of the placeholder that translator holds the downloaded catalogue it stands for.
// Where that, or the font its language needs, has not arrived, loads English, as a language
// without a catalogue gets, and says so on the console.
void LoadDownloadedCatalogue(QTranslator& translator);

// Adds the fonts that have been downloaded to the program's.
void AddDownloadedFonts();

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyLetters.h"

#include <QChar>
#include <QKeyEvent>
#include <QString>

#include <cstdint>
#include <string_view>

namespace stavello {

namespace {

// Whether the text is one letter of a script other than Latin.
bool isForeignLetter(const QString& text) {
  const auto characters = text.toUcs4();
  return characters.size() == 1 && QChar::isLetter(characters.first()) &&
         QChar::script(characters.first()) != QChar::Script_Latin;
}

#ifdef Q_OS_WIN
// Windows names a letter key by its letter whatever the layout: its virtual key is the letter's
// upper-case ASCII code.
char32_t latinLetterOfKey(const QKeyEvent& press) {
  const std::uint32_t key = press.nativeVirtualKey();
  return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : 0;
}
#else
// X11 and Wayland report the key's place, as XKB's key code: the Linux input code plus 8. The
// Latin letters stand where a US keyboard has them, as they are printed beside the Cyrillic or
// Greek ones; Windows, too, names the keys of those layouts so.
char32_t latinLetterOfKey(const QKeyEvent& press) {
  struct Row {
    std::uint32_t firstCode;
    std::string_view letters;
  };
  constexpr Row rows[] = {{24, "qwertyuiop"}, {38, "asdfghjkl"}, {52, "zxcvbnm"}};
  const std::uint32_t code = press.nativeScanCode();
  for (const Row& row : rows) {
    if (code >= row.firstCode && code - row.firstCode < row.letters.size()) {
      return static_cast<unsigned char>(row.letters[code - row.firstCode]);
    }
  }
  return 0;
}
#endif

}  // namespace

QString AnswerText(const QKeyEvent& press) {
  if (!isForeignLetter(press.text())) {
    return press.text();
  }
  const char32_t latin = latinLetterOfKey(press);
  return latin != 0 ? QString::fromUcs4(&latin, 1) : press.text();
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QLocale;
class QTranslator;

namespace stavello {

// Stavello's texts and Qt's own in the language the desktop asks for, installed in the
// application for as long as this lives, and the windows laid out in the direction of Stavello's.
// The desktop's languages are tried in its order of preference, each with its regional variant
// first, so that de_AT finds German; where none has a translation, the texts stay English.
class Translations {
 public:
  explicit Translations(const QLocale& desktop);
  ~Translations();

  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  std::unique_ptr<QTranslator> FProgram;
  std::unique_ptr<QTranslator> FToolkit;
};

}  // namespace stavello

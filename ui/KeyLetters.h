// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QString;

namespace stavello {

// What a key press answers in the answer box where answers are letters: the text it types, but
// for a letter key of a layout for another script than Latin, such as Russian, Greek or Japanese
// kana, whose letter the drill could never take, the Latin letter that the key carries on a PC
// keyboard. A Russian student with the Russian layout on answers a C with the key marked C, which
// types "с". Syllables are another matter: there "с" starts "соль".
QString AnswerText(const QKeyEvent& press);

}  // namespace stavello

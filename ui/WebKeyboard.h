// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include <emscripten/val.h>

class QEvent;
class QWindow;

namespace stavello {

class AnswerBox;

// The on-screen keyboard of a phone or a tablet, in a page: up when, and only when, the student
// answers. A browser brings the keyboard up for the element of the page that has the focus, where
// it takes text. Qt types through a hidden text input of its own, which it gives the page's focus
// whatever widget takes Qt's, so the keyboard would come up for every button. Here the hidden
// input has the page's focus only while the answer box has Qt's; otherwise the focus window's own
// element has it, which takes keys but no text, so that a physical keyboard's keys still reach
// every control. A tap on the answer box gives the input the focus again, during the tap as the
// browsers of phones and tablets require, so that a keyboard the student dismissed comes back.
// After each text a keyboard types, the input is emptied and its composition ended, and the input
// makes no words of letters (no correction, completion, capitals or spelling check), so that no
// word builds up across answers.
class WebKeyboard final : public QObject {
  Q_OBJECT

 public:
  WebKeyboard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void focusObjectChange(QObject* focus);
  void clearInput();
  static emscripten::val hiddenInput();
  static emscripten::val elementOf(QWindow& window);

  emscripten::val FInput = emscripten::val::undefined();
  QPointer<AnswerBox> FTypedInto;  // the answer box the input's text went to
  bool FClearing = false;          // once the events of this turn of the browser's are handled
};

}  // namespace stavello

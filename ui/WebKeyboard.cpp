// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebKeyboard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <string>

#include "AnswerBox.h"

namespace stavello {

WebKeyboard::WebKeyboard() : FInput(hiddenInput()) {
  if (FInput.isUndefined()) {
    return;
  }
  // A phone's keyboard would otherwise suggest words, correct "c" into one, and capitalise the
  // first letter of each "sentence".
  for (const char* attribute : {"autocomplete", "autocorrect", "autocapitalize"}) {
    FInput.call<void>("setAttribute", std::string(attribute), std::string("off"));
  }
  FInput.set("spellcheck", false);
  // Safari on iOS zooms the page into a text input it focuses whose text is smaller than this.
  FInput["style"].set("fontSize", std::string("16px"));
  connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &WebKeyboard::focusObjectChange);
  qGuiApp->installEventFilter(this);
}

bool WebKeyboard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonRelease && type != QEvent::InputMethod) {
    return false;
  }
  auto* box = qobject_cast<AnswerBox*>(watched);
  if (box == nullptr) {
    return false;
  }
  if (type == QEvent::MouseButtonRelease) {
    FInput.call<void>("focus");
  } else if (!FClearing) {
    // Once the box has judged the text, and whatever else this turn of the browser's brings.
    FTypedInto = box;
    FClearing = true;
    QTimer::singleShot(0, this, &WebKeyboard::clearInput);
  }
  return false;
}

void WebKeyboard::focusObjectChange(QObject* focus) {
  if (focus == nullptr) {
    return;  // Qt has taken the page's focus from its input itself
  }
  if (qobject_cast<AnswerBox*>(focus) != nullptr) {
    FInput.call<void>("focus");
    return;
  }
  QWindow* const window = QGuiApplication::focusWindow();
  const emscripten::val element =
      window != nullptr ? elementOf(*window) : emscripten::val::undefined();
  if (element.isUndefined()) {
    FInput.call<void>("blur");
  } else {
    element.call<void>("focus");
  }
}

void WebKeyboard::clearInput() {
  FClearing = false;
  const std::string typed = FInput["value"].as<std::string>();
  if (typed.empty()) {
    return;
  }
  const bool composing = FTypedInto != nullptr && FTypedInto->isComposing();
  FInput.set("value", std::string());
  if (!composing) {
    return;
  }
  // A browser ends a composition without a word when the input's text changes under it. Qt keeps
  // the composition until the input says it ended, and would commit it at the next focus change,
  // so it is told; the box is told too, as the keyboard may not have noticed.
  emscripten::val ending = emscripten::val::object();
  ending.set("data", typed);
  FInput.call<bool>(
      "dispatchEvent",
      emscripten::val::global("CompositionEvent").new_(std::string("compositionend"), ending));
  if (FTypedInto != nullptr) {
    FTypedInto->compositionEnded(QString::fromStdString(typed));
  }
}

// The input Qt's input context adds to the page's body, which it marks as its own.
emscripten::val WebKeyboard::hiddenInput() {
  const emscripten::val children = emscripten::val::global("document")["body"]["children"];
  const int count = children["length"].as<int>();
  for (int index = 0; index < count; ++index) {
    const emscripten::val child = children[index];
    if (!child["data-qinputcontext"].isUndefined()) {
      return child;
    }
  }
  return emscripten::val::undefined();
}

// The element that draws a window, which takes keys and no text, as Qt names it for emscripten's
// events.
emscripten::val WebKeyboard::elementOf(QWindow& window) {
  const std::string name = "!qtwindow" + std::to_string(window.winId());
  return emscripten::val::module_property("specialHTMLTargets")[name];
}

}  // namespace stavello

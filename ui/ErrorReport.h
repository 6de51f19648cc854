// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

class QString;
class QWidget;

namespace stavello {

// Opens a message in a box over the window's frame, which keeps the frame's input until it is
// answered, and returns at once. This is the one way the program tells the user that something
// failed.
void ShowErrorReport(QWidget* window, const QString& message);

// Reports the exception being handled, in the student's language: a picture that failed, a lack
// of memory, or anything else. Call it only from a catch block.
void ReportCurrentException(QWidget* window) noexcept;

// Runs one of our event handlers. An exception that escapes it is reported and goes no
// further, so none ever unwinds through the toolkit: the handler stops there and the program
// carries on.
template <typename Handler>
void RunReportingErrors(QWidget* window, Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ReportCurrentException(window);
  }
}

// One of the window's handlers as a slot that runs it through RunReportingErrors, with the
// signal's arguments. Both windows connect their controls' signals to their handlers through it.
template <typename Window, typename... Arguments>
auto ReportingHandler(Window* window, void (Window::*handler)(Arguments...)) {
  return [window, handler](Arguments... arguments) {
    RunReportingErrors(window, [&] { (window->*handler)(arguments...); });
  };
}

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

#include <emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "MainForm.h"

namespace stavello {

namespace {

// Qt for WebAssembly scales its windows by the screen's logical DPI, which the page may set, as
// a desktop sets it for a screen of more pixels: Qt's own 96 at the browser's scale.
constexpr double BrowserDpi = 96;

// A change of scale smaller than this is the rounding of the screen's size in the last scale,
// not a change of screen.
constexpr double ScaleTolerance = 0.005;

// Gives the screen the logical DPI, which Qt reads from its module, and has it scale every window
// to it at once.
EM_JS(void, setScreenDpi, (double dpi), {
  Module.qtFontDpi = dpi;
  Module.qtUpdateDpi();
});

}  // namespace

PageScale::PageScale(const TfrmMain& frame, Pointer pointer) : FFrame(frame) {
  if (pointer == Pointer::Mouse) {
    return;
  }
  fit();
  connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this, &PageScale::fit);
}

Pointer PageScale::pointerOfPage() {
  const emscripten::val query = emscripten::val::global("window").call<emscripten::val>(
      "matchMedia", std::string("(pointer: coarse)"));
  return query["matches"].as<bool>() ? Pointer::Touch : Pointer::Mouse;
}

void PageScale::fit() {
  // The screen's size in the browser's pixels, from its size in the program's at the last scale.
  const QSizeF screen = QSizeF(QGuiApplication::primaryScreen()->geometry().size()) * FFactor;
  const QSize least = FFrame.sizeForOneDrill();
  const double factor =
      std::max(1.0, std::min(screen.width() / least.width(), screen.height() / least.height()));
  if (std::abs(factor - FFactor) < ScaleTolerance) {
    return;
  }
  // The new scale's screen size comes back here at once, and changes nothing more.
  FFactor = factor;
  setScreenDpi(BrowserDpi * factor);
}

}  // namespace stavello

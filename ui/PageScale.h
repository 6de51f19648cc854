// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "Pointer.h"

namespace stavello {

class TfrmMain;

// The scale of the program in a page. With a mouse, the browser's own, as on a desktop. On a
// touch screen, the page scales everything as a desktop scales a program for its screen, sharp at
// every size: as far as makes a drill window as wide as the screen, while the frame's menu and
// toolbar and a whole drill window below them still fit its height, and never smaller than the
// browser's own. It fits the screen again whenever the screen changes size: the page turned, or
// an on-screen keyboard shown or hidden where the browser makes the page smaller for it.
class PageScale final : public QObject {
  Q_OBJECT

 public:
  PageScale(const TfrmMain& frame, Pointer pointer);

  // What the browser's primary pointer is: a finger where it is coarse, as on phones, tablets and
  // touch screens without a mouse.
  static Pointer pointerOfPage();

 private:
  void fit();

  const TfrmMain& FFrame;
  double FFactor = 1;
};

}  // namespace stavello

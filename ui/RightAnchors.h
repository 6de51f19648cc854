// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QEvent;
class QWidget;

namespace stavello {

// Keeps controls at their designed distance from their parent's right edge, as from its left,
// when the parent is wider or narrower than designed: they stretch with it, as the note strip
// and the stage panels do across a maximised drill window. Every other control keeps its
// designed place and size.
class RightAnchors final : public QObject {
  Q_OBJECT

 public:
  RightAnchors(QWidget* parent, int designedWidth);

  // The control as it is placed now, in the parent at its designed width.
  void anchor(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();

  struct Anchor {
    QWidget* control = nullptr;
    int distance = 0;  // from the parent's right edge
  };

  QWidget* FParent = nullptr;
  int FDesignedWidth = 0;
  std::vector<Anchor> FAnchors;
};

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace stavello {

// The application's style, but for the items of menu bars and menus, which it makes at least a
// fingertip's target high and wide, for a touch screen. The rest of the look is the style's own.
class TouchTargetStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  TouchTargetStyle();

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
};

}  // namespace stavello

// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TouchTargetStyle.h"

#include <QStyleOptionMenuItem>

#include "Pointer.h"

namespace stavello {

// With no base style of its own, a proxy follows the application's style wherever it changes.
TouchTargetStyle::TouchTargetStyle() : QProxyStyle(nullptr) {}

QSize TouchTargetStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                         const QSize& size, const QWidget* widget) const {
  const QSize styled = QProxyStyle::sizeFromContents(type, option, size, widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  const bool tapped = (type == CT_MenuBarItem || type == CT_MenuItem) && item != nullptr &&
                      item->menuItemType != QStyleOptionMenuItem::Separator;
  return tapped ? styled.expandedTo({TouchTarget, TouchTarget}) : styled;
}

}  // namespace stavello

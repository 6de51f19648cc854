// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Palettes.h"

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace stavello {

namespace {

// The least contrast WCAG 2 asks of text.
constexpr double TextContrast = 4.5;

// WCAG 2's relative luminance of an sRGB colour.
double luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// WCAG 2's contrast of two colours, from 1 for none to 21 for black and white.
double contrast(const QColor& first, const QColor& second) {
  const double a = luminance(first);
  const double b = luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Those of a light desktop, with a darker selection so that white text on it, and the focus
// frames drawn in it, stand out against the white as well.
QPalette makePaperPalette() {
  const QColor face(0xef, 0xef, 0xef);
  QPalette paper(/*windowText=*/Qt::black, /*button=*/face, /*light=*/Qt::white,
                 /*dark=*/face.darker(150), /*mid=*/face.darker(130), /*text=*/Qt::black,
                 /*brightText=*/Qt::white, /*base=*/Qt::white, /*window=*/Qt::white);
  paper.setColor(QPalette::Midlight, face.darker(130).lighter(110));
  paper.setColor(QPalette::Shadow, face.darker(150).darker(135));
  paper.setColor(QPalette::ButtonText, Qt::black);
  paper.setColor(QPalette::Highlight, QColor(0x34, 0x65, 0xa4));
  paper.setColor(QPalette::HighlightedText, Qt::white);
  paper.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
  paper.setColor(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
  paper.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
  paper.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
  paper.setColor(QPalette::ToolTipText, Qt::black);
  paper.setColor(QPalette::PlaceholderText, QColor(0x70, 0x70, 0x70));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
    paper.setColor(QPalette::Disabled, role, QColor(0x90, 0x90, 0x90));
  }
  paper.setColor(QPalette::Disabled, QPalette::Base, face);
  paper.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
  return paper;
}

}  // namespace

const QPalette& PaperPalette() {
  // Made once, so that every panel's palette shares its brushes: Qt copies a palette set on a
  // widget, but the copy keeps the brushes of the palette it was made from.
  static const QPalette paper = makePaperPalette();
  return paper;
}

QPalette TitleBarPalette(const QPalette& scheme) {
  // Fusion writes the active window's title in white over a shadow in the text colour, on the
  // highlight; other styles write it in the highlighted-text colour. Where neither white nor
  // the text stands out from a light highlight, such as a high-contrast scheme's yellow, the
  // bar takes a darker shade of it, with white text for every style.
  QColor highlight = scheme.color(QPalette::Active, QPalette::Highlight);
  const QColor text = scheme.color(QPalette::Active, QPalette::Text).lighter(120);
  QPalette changes;
  if (contrast(highlight, Qt::white) >= TextContrast ||
      contrast(highlight, text) >= TextContrast) {
    return changes;
  }
  while (contrast(highlight, Qt::white) < TextContrast) {
    highlight = highlight.darker(110);
  }
  changes.setColor(QPalette::Active, QPalette::Highlight, highlight);
  changes.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
  return changes;
}

}  // namespace stavello

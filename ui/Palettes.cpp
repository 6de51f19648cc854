#include "Palettes.h"

#include <QColor>
#include <QPalette>

namespace stavello {

QPalette PaperPalette() {
  // Those of a light desktop, with a darker selection so that white text on it, and the focus
  // frames drawn in it, stand out against the white as well.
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

}  // namespace stavello

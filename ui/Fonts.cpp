#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace stavello {

QFont WindowFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(11);
  return font;
}

QFont LargeFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(19);
  font.setBold(true);
  return font;
}

}  // namespace stavello

#include "common/ui/dialog_band.h"

#include <QLabel>

namespace common::ui {

QLabel* dialogBand(const QString& text) {
  auto* band = new QLabel(text);
  band->setObjectName("naglowek");
  band->setStyleSheet("background: black; color: white; font-weight: bold; padding: 6px;");
  return band;
}

}  // namespace common::ui

/*
 * Builds the caption band as a new label without a parent, filled with the palette's highlight
 * colours, bold, with a 6-pixel margin.
 */
#include "common/ui/dialog_band.h"

#include <QLabel>

#include "common/ui/bold_font.h"
#include "common/ui/palette_roles.h"

namespace common::ui {

QLabel* dialogBand(const QString& text) {
  auto* band = new QLabel(text);
  band->setObjectName("naglowek");
  useBandColours(band);
  makeBold(band);
  band->setMargin(6);
  return band;
}

}  // namespace common::ui

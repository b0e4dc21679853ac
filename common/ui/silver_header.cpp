/*
 * Paints each column title itself: it fills the section with the header background, draws a line
 * along its right and bottom edges, then lets the style draw only the label. Each section's size
 * grows by one pixel in each direction to hold those lines.
 */
#include "common/ui/silver_header.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionHeader>

#include "common/ui/palette_roles.h"

namespace common::ui {

SilverHeader::SilverHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setFont(QApplication::font());
}

void SilverHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid()) return;
  painter->save();
  painter->fillRect(rect, headerBackground(palette()));
  painter->setPen(headerLine(palette()));
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  QStyleOptionHeader option;
  initStyleOptionForIndex(&option, logicalIndex);
  // The label stops one pixel short of the right and bottom edges, so it never paints over the two
  // lines.
  option.rect = rect.adjusted(0, 0, -1, -1);
  style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
  painter->restore();
}

QSize SilverHeader::sectionSizeFromContents(int logicalIndex) const {
  return QHeaderView::sectionSizeFromContents(logicalIndex) + QSize(1, 1);  // the lines
}

}  // namespace common::ui

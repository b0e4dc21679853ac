#include "common/ui/grid_wheel.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWheelEvent>

namespace common::ui {

namespace {
constexpr int kTravelPerRow = 120;
}

GridWheelScroller::GridWheelScroller(QAbstractItemView* grid) : QObject(grid), grid_(grid) {
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grid->viewport()->installEventFilter(this);
}

bool GridWheelScroller::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
  auto* wheel = static_cast<QWheelEvent*>(event);
  pendingTravel_ += wheel->angleDelta().y();
  const int rows = pendingTravel_ / kTravelPerRow;
  pendingTravel_ -= rows * kTravelPerRow;
  // A forward turn (positive travel) brings earlier rows into view.
  QScrollBar* bar = grid_->verticalScrollBar();
  bar->setValue(bar->value() - rows);
  return true;
}

void handleGridWheel(QAbstractItemView* grid) {
  if (grid->findChild<GridWheelScroller*>(QString(), Qt::FindDirectChildrenOnly)) return;
  new GridWheelScroller(grid);
}

}  // namespace common::ui

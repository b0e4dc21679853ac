/*
 * Replaces a grid's wheel scrolling with an event filter on its viewport. The filter turns
 * vertical wheel travel into whole-row steps of the vertical scroll bar and carries any leftover
 * travel over to the next event. Per-item scroll mode makes one scroll-bar step equal to one row.
 */
#include "common/ui/grid_wheel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace common::ui {

namespace {
// 120 units of travel make one standard wheel notch.
constexpr int kTravelPerRow = 120;
}

GridWheelScroller::GridWheelScroller(QAbstractItemView* grid) : QObject(grid), grid_(grid) {
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grid->viewport()->installEventFilter(this);
}

bool GridWheelScroller::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
  auto* wheel = static_cast<QWheelEvent*>(event);
  const QPoint travel = wheel->angleDelta();
  // Sideways movement (a tilted wheel, a touchpad) is the grid's own.
  if (travel.y() == 0) return QObject::eventFilter(watched, event);
  // A diagonal movement is split. Its horizontal part is sent again to the viewport as a purely
  // sideways wheel event, which this filter passes on because its vertical travel is zero.
  if (travel.x() != 0) {
    QWheelEvent sideways(wheel->position(), wheel->globalPosition(),
                         QPoint(wheel->pixelDelta().x(), 0), QPoint(travel.x(), 0),
                         wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted());
    QCoreApplication::sendEvent(watched, &sideways);
  }
  pendingTravel_ += travel.y();
  // Integer division truncates towards zero, so the remainder keeps its sign. Travel of 200 gives
  // one row and leaves 80; a following -100 leaves -20 and moves no row.
  const int rows = pendingTravel_ / kTravelPerRow;
  pendingTravel_ -= rows * kTravelPerRow;
  // A forward turn (positive travel) brings earlier rows into view.
  QScrollBar* bar = grid_->verticalScrollBar();
  // The scroll bar clamps the value to its range, so scrolling stops at the first and last rows.
  bar->setValue(bar->value() - rows);
  // The event is consumed so the view does not scroll it a second time.
  return true;
}

void handleGridWheel(QAbstractItemView* grid) {
  // A second call on the same grid finds the existing scroller and adds nothing.
  if (grid->findChild<GridWheelScroller*>(QString(), Qt::FindDirectChildrenOnly)) return;
  new GridWheelScroller(grid);
}

}  // namespace common::ui

#pragma once
// Mouse-wheel scrolling of a grid by whole rows: one notch (120 units of
// wheel travel) moves the first visible row by one, whatever the system's
// lines-per-notch setting. The header row never scrolls, and the grid never
// scrolls past its last row.

#include <QObject>

class QAbstractItemView;

namespace common::ui {

class GridWheelScroller : public QObject {
  Q_OBJECT

 public:
  explicit GridWheelScroller(QAbstractItemView* grid);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractItemView* grid_;
  int pendingTravel_ = 0;  // wheel travel not yet worth a whole row
};

// Attaches row-by-row wheel scrolling to the grid (handleGridWheel); the
// scroller lives as long as the grid.
void handleGridWheel(QAbstractItemView* grid);

}  // namespace common::ui

#include "common/ui/column_widths.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QSignalBlocker>
#include <QTableView>

namespace common::ui {

void setColumnWidths(QTableView* grid, std::span<const int> widths) {
  {
    const QSignalBlocker quiet(grid->horizontalHeader());
    for (std::size_t column = 0; column < widths.size(); ++column) {
      grid->setColumnWidth(static_cast<int>(column), widths[column]);
    }
  }
  // What the header's signal would have the view do later: a protected slot.
  QMetaObject::invokeMethod(grid, "updateGeometries", Qt::DirectConnection);
  grid->viewport()->update();
}

}  // namespace common::ui

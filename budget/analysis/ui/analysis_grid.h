#pragma once
// The table view of an analysis grid: whole-row selection, columns sharing
// the width in fixed proportions, red text kept red when selected, and the
// grid context menu (only copy and select all act on these grids).

#include <QTableView>
#include <vector>

namespace budget::ui {

class AnalysisGrid : public QTableView {
  Q_OBJECT

 public:
  AnalysisGrid(std::vector<double> columnFactors, int rowHeight, QWidget* parent = nullptr);

  // First and last selected row; the current row alone when nothing is
  // selected, none (-1, -1) without a current row.
  std::pair<int, int> selectedRows() const;
  // Puts the current row on the first row, so a row is always selected.
  void selectFirstRow();
  // Sets the column widths from the grid's width.
  void fitColumns();

 signals:
  void copyRequested();
  void selectAllRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<double> columnFactors_;
};

}  // namespace budget::ui

#pragma once
// Setting the column widths of a grid in one step.

#include <span>

class QTableView;

namespace common::ui {

// Sets the grid's column widths, from the first column on, and brings the
// view up to date at once. Set one by one, each width would reach the view
// through the header's signals, and the view would lay out and repaint
// again at its next timer turn: after the paint the new widths lead to.
void setColumnWidths(QTableView* grid, std::span<const int> widths);

}  // namespace common::ui

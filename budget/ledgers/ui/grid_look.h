#pragma once
// The look and behaviour every ledger grid shares: tool-tip background,
// silver header, whole-row selection of a range of rows, resizable columns,
// fixed row heights and row-by-row wheel scrolling.

class QTableView;

namespace budget::ui {

// The row height of the grids: 15 pixels, or the font's height if larger.
int gridRowHeight(const QTableView* grid);

void setupLedgerGrid(QTableView* grid, bool verticalScrollBarOnly);

}  // namespace budget::ui

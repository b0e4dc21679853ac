#include "budget/ledgers/ui/grid_look.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableView>
#include <algorithm>

#include "common/ui/grid_wheel.h"

namespace budget::ui {

int gridRowHeight(const QTableView* grid) {
  return std::max(15, grid->fontMetrics().height() + 3);
}

void setupLedgerGrid(QTableView* grid, bool verticalScrollBarOnly) {
  QPalette palette = grid->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::Text, Qt::black);
  // Selected rows keep the highlight colour when the window loses the focus.
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  }
  grid->setPalette(palette);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setShowGrid(true);
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideNone);
  grid->setCornerButtonEnabled(false);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);

  QHeaderView* rows = grid->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(gridRowHeight(grid));

  QHeaderView* columns = grid->horizontalHeader();
  columns->setSectionResizeMode(QHeaderView::Interactive);
  columns->setStretchLastSection(false);
  columns->setHighlightSections(false);
  columns->setSectionsClickable(false);
  columns->setStyleSheet("QHeaderView::section { background-color: silver; color: black; "
                         "border: 1px solid gray; border-width: 0 1px 1px 0; }");

  if (verticalScrollBarOnly) grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  common::ui::handleGridWheel(grid);
}

}  // namespace budget::ui

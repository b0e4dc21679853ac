#include "budget/ledgers/ui/grid_look.h"

#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "common/ui/grid_wheel.h"
#include "common/ui/silver_header.h"

namespace budget::ui {

namespace {

// Paints a cell as the grids always did: the background or the highlight,
// then the text clipped to the cell, placed by the model's alignment. Plain
// drawText keeps a full repaint of a tall grid cheap.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->fillRect(
        option.rect, selected ? palette.brush(QPalette::Highlight) : palette.brush(QPalette::Base));
    painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                             : palette.color(QPalette::Text));
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    painter->save();
    painter->setClipRect(option.rect);
    painter->drawText(option.rect.adjusted(2, 0, -2, 0), int(alignment) | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

}  // namespace

int gridRowHeight(const QTableView* grid) { return std::max(15, grid->fontMetrics().height() + 3); }

void setupLedgerGrid(QTableView* grid, bool verticalScrollBarOnly) {
  // The grids use a small font, so that the column titles fit their share of the width.
  QFont font = grid->font();
  font.setPointSize(8);
  grid->setFont(font);
  // The grid keeps the palette's base and text colours, light or dark.
  QPalette palette = grid->palette();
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
  grid->setTabKeyNavigation(false);  // Tab leaves the grid for the side buttons
  grid->setTextElideMode(Qt::ElideNone);
  grid->setCornerButtonEnabled(false);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  grid->setItemDelegate(new GridCellDelegate(grid));

  QHeaderView* rows = grid->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(gridRowHeight(grid));

  auto* columns = new common::ui::SilverHeader(grid);
  grid->setHorizontalHeader(columns);
  columns->setSectionResizeMode(QHeaderView::Interactive);
  columns->setStretchLastSection(false);
  columns->setHighlightSections(false);
  // A click on a title sorts the ledger (the page decides by which key).
  columns->setSectionsClickable(true);

  if (verticalScrollBarOnly) grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  common::ui::handleGridWheel(grid);
}

}  // namespace budget::ui

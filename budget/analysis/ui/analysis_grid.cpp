#include "budget/analysis/ui/analysis_grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "budget/analysis/grid_text.h"
#include "budget/ledgers/grid_layout.h"
#include "common/ui/column_widths.h"
#include "common/ui/palette_roles.h"
#include "common/ui/silver_header.h"

namespace budget::ui {
namespace {

// Paints a cell as the style paints an item, except that the text is drawn
// with plain drawText: the style lays out every cell's text anew, which costs
// several times as much, and a tab's first showing paints every visible cell.
// Selected cells take the system highlight colours; a negative value is
// drawn in the warning colour that reads on the cell's background, selected
// or not.
class AnalysisCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The style paints the cell's panel, highlight and focus; the text is
    // drawn here.
    const QString text = std::exchange(cell.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : cell.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    // The line placed as the style's text layout places it: its height
    // rounded, centred in the cell.
    const QFontMetricsF metrics(cell.font);
    const int lineHeight = qRound(metrics.ascent() + metrics.descent());
    const QRect line(textRect.left(), textRect.top() + (textRect.height() - lineHeight) / 2,
                     textRect.width(), lineHeight);
    painter->save();
    painter->setFont(cell.font);
    const QColor background =
        cell.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    painter->setPen(index.data(common::ui::kWarningRole).toBool()
                        ? common::ui::warningColourOn(background, selected ? 3.0 : 4.5)
                        : cell.palette.color(group, selected ? QPalette::HighlightedText
                                                             : QPalette::Text));
    painter->setClipRect(cell.rect);
    painter->drawText(
        line,
        int(cell.displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine,
        metrics.elidedText(text, cell.textElideMode, textRect.width()));
    painter->restore();
  }
};

}  // namespace

AnalysisGrid::AnalysisGrid(std::vector<double> columnFactors, int rowHeight, QWidget* parent)
    : QTableView(parent), columnFactors_(std::move(columnFactors)) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new AnalysisCellDelegate(this));
  setWordWrap(false);
  verticalHeader()->hide();
  const int height = std::max(rowHeight, fontMetrics().height() + 2);
  verticalHeader()->setMinimumSectionSize(height);
  verticalHeader()->setDefaultSectionSize(height);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  auto* columns = new common::ui::SilverHeader(this);
  setHorizontalHeader(columns);
  columns->setSectionsClickable(true);  // as the table's own header is
  columns->setHighlightSections(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::pair<int, int> AnalysisGrid::selectedRows() const {
  const QModelIndexList rows =
      selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
  if (rows.isEmpty()) {
    const int current = currentIndex().row();
    return {current, current};
  }
  const auto [low, high] = std::minmax_element(
      rows.begin(), rows.end(),
      [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  return {low->row(), high->row()};
}

void AnalysisGrid::selectFirstRow() {
  if (model() == nullptr || model()->rowCount() == 0) return;
  selectionModel()->setCurrentIndex(
      model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AnalysisGrid::fitColumns() {
  std::vector<int> titles;
  for (std::size_t c = 0; c < columnFactors_.size(); ++c)
    titles.push_back(horizontalHeader()->sectionSizeHint(static_cast<int>(c)));
  // The first column, the widest, gives room to the titles of the others.
  const std::vector<int> widths =
      widenToMinimums(proportionalColumnWidths(width(), columnFactors_), titles, 0);
  common::ui::setColumnWidths(this, widths);
}

void AnalysisGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  fitColumns();
}

// Copy and select all act on the grid's text rows, not the current cell.
void AnalysisGrid::keyPressEvent(QKeyEvent* event) {
  const bool tabSwitch = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                         event->modifiers().testFlag(Qt::ControlModifier);
  if (tabSwitch) {
    // Ctrl+Tab turns the page the grid sits on; the view would take it as
    // a move to the next row, since its Tab navigation ignores modifiers.
    event->ignore();
  } else if (event->matches(QKeySequence::Copy)) {
    emit copyRequested();
  } else if (event->matches(QKeySequence::SelectAll)) {
    emit selectAllRequested();
  } else {
    QTableView::keyPressEvent(event);
  }
}

void AnalysisGrid::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Wy&tnij"))->setEnabled(false);
  menu.addAction(QStringLiteral("&Kopiuj"), QKeySequence::Copy, this, &AnalysisGrid::copyRequested);
  menu.addAction(QStringLiteral("&Usuń"))->setEnabled(false);
  menu.addSeparator();
  menu.addAction(QStringLiteral("Zaznacz &Wszystko"), QKeySequence::SelectAll, this,
                 &AnalysisGrid::selectAllRequested);
  menu.exec(event->globalPos());
}

}  // namespace budget::ui

/*
 * Adapts the core's precomputed cell texts to Qt's model interface for the analysis grids. Both
 * models hold fixed-size arrays of strings and report a constant row and column count. A refresh
 * therefore replaces the whole array and signals one dataChanged over every cell instead of
 * resetting the model. Display text and alignment come from one shared helper and header titles
 * from another. The status model adds a bold font on every cell and a warning flag for negative
 * values in its value column.
 */
#include "budget/analysis/ui/analysis_models.h"

#include <QFont>

#include "common/ui/palette_roles.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

// Column 0 is left-aligned with an optional leading blank; every other
// column is right-aligned with one trailing blank.
QVariant cellData(const std::string& text, int column, bool leadingBlank, int role) {
  // Only display and alignment are answered here; every other role, font and warning included,
  // falls to an empty variant, so a caller that wants those roles must handle them before calling.
  switch (role) {
    case Qt::DisplayRole:
      if (column == 0) return (leadingBlank ? QStringLiteral(" ") : QString()) + toQt(text);
      // An empty cell stays empty rather than becoming a lone blank: the text "12,50" in column 2
      // shows as "12,50 ", while "" stays "".
      return text.empty() ? QString() : toQt(text) + QLatin1Char(' ');
    case Qt::TextAlignmentRole:
      return QVariant::fromValue<Qt::Alignment>(Qt::AlignVCenter |
                                                (column == 0 ? Qt::AlignLeft : Qt::AlignRight));
    default:
      return {};
  }
}

QVariant headerTitle(const QStringList& titles, int section, Qt::Orientation orientation,
                     int role) {
  // Vertical headers and sections outside the titles list get no data for any role.
  if (orientation != Qt::Horizontal || section < 0 || section >= titles.size()) return {};
  if (role == Qt::DisplayRole) return titles[section];
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue<Qt::Alignment>(Qt::AlignCenter);
  return {};
}

bool validCell(const QModelIndex& index, int rows, int columns) {
  // QModelIndex::isValid already rejects negative rows and columns, so only the upper bounds are
  // checked here.
  return index.isValid() && index.row() < rows && index.column() < columns;
}

}  // namespace

GroupTableModel::GroupTableModel(bool leadingBlank, QObject* parent)
    : QAbstractTableModel(parent), leadingBlank_(leadingBlank) {}

void GroupTableModel::setRows(const std::array<GroupRowTexts, kGroupTotalCount>& rows) {
  rows_ = rows;
  // The row and column counts never change, so one dataChanged over the whole rectangle repaints
  // every cell without a model reset, and the view keeps its selection and current row.
  emit dataChanged(index(0, 0), index(kGroupTotalCount - 1, kGroupColumnCount - 1));
}

int GroupTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGroupTotalCount;
}

int GroupTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGroupColumnCount;
}

QVariant GroupTableModel::data(const QModelIndex& index, int role) const {
  if (!validCell(index, kGroupTotalCount, kGroupColumnCount)) return {};
  // validCell has bounded both indexes, so the casts and the array lookups stay inside rows_.
  const std::string& text =
      rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  return cellData(text, index.column(), leadingBlank_, role);
}

QVariant GroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const QStringList titles = {QStringLiteral("Rodzaj wydatku"),
                                     QStringLiteral("Ilość wydatków"),
                                     QStringLiteral("Wartość w PLN"), QStringLiteral("Procent %")};
  return headerTitle(titles, section, orientation, role);
}

BudgetStatusModel::BudgetStatusModel(char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent),
      decimalSeparator_(decimalSeparator),
      lines_(blankStatusLines()) {}

void BudgetStatusModel::setLines(const StatusLines& lines) {
  lines_ = lines;
  emit dataChanged(index(0, 0), index(kStatusLineCount - 1, kStatusColumnCount - 1));
}

int BudgetStatusModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kStatusLineCount;
}

int BudgetStatusModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kStatusColumnCount;
}

QVariant BudgetStatusModel::data(const QModelIndex& index, int role) const {
  if (!validCell(index, kStatusLineCount, kStatusColumnCount)) return {};
  const std::string& text =
      lines_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  // Every cell is bold, whatever its column or text; this is answered before cellData, which would
  // return nothing for the font role.
  if (role == Qt::FontRole) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  if (role == common::ui::kWarningRole) {
    // The flag is true only in column 1, and only when showsNegative, using the decimal separator
    // given at construction, reads the text as below zero.
    return index.column() == 1 && showsNegative(text, decimalSeparator_);
  }
  // Status lines always get the leading blank in column 0, where the group model takes it from its
  // constructor.
  return cellData(text, index.column(), true, role);
}

QVariant BudgetStatusModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const QStringList titles = {QStringLiteral("Opis"), QStringLiteral("Wartość w PLN"),
                                     QStringLiteral("ilość elementów")};
  return headerTitle(titles, section, orientation, role);
}

}  // namespace budget::ui

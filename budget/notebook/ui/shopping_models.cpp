/*
 * Provides the shopping editor's model over ShoppingListEditor, the viewer's model over a copied
 * vector of rows, and a delegate that commits every keystroke. Each edit reaches
 * ShoppingEditorModel::setData through the delegate's commitData, which stores the cell through
 * the editor and signals the change. reload tells the views that the cells changed elsewhere.
 */
#include "budget/notebook/ui/shopping_models.h"

#include <QLineEdit>

#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

// The editor always shows exactly as many rows as the list has slots.
constexpr int kRows = static_cast<int>(kShoppingListSlots);

}  // namespace

ShoppingEditorModel::ShoppingEditorModel(ShoppingListEditor& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

// Row by row, so that an open cell editor takes the new text too and never
// writes its old one back.
void ShoppingEditorModel::reload() {
  // Only column 1 is reported, since column 0 is derived from the row index and never changes.
  for (int row = 0; row < kRows; ++row) emit dataChanged(index(row, 1), index(row, 1));
}

int ShoppingEditorModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRows;
}

int ShoppingEditorModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant ShoppingEditorModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  // Row 0 shows "1. " and row 99 shows "100. ".
  if (index.column() == 0) return QString::number(index.row() + 1) + ". ";
  return common::ui::toQt(list_.cell(index.row()));
}

bool ShoppingEditorModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != 1 || role != Qt::EditRole) return false;
  const std::string text = common::ui::fromQt(value.toString());
  // Text equal to the cell returns true without storing or signalling; with a commit on every
  // keystroke, this skips stores that would change nothing.
  if (text == list_.cell(index.row())) return true;
  list_.setCell(index.row(), text);
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags ShoppingEditorModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Both columns can be selected, but only column 1 can be edited.
  return index.column() == 1 ? base | Qt::ItemIsEditable : base;
}

QVariant ShoppingEditorModel::headerData(int section, Qt::Orientation orientation,
                                         int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Any section other than 0 gets "do kupienia".
  return section == 0 ? QString("nr") : QString("do kupienia");
}

void ShoppingViewerModel::setRows(std::vector<std::string> rows) {
  // A full reset is used because the row count can differ from one list to the next.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ShoppingViewerModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ShoppingViewerModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1;
}

QVariant ShoppingViewerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return common::ui::toQt(rows_[static_cast<std::size_t>(index.row())]);
}

QWidget* StoringCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  // Only line editors, the usual editor for text, are restricted and connected.
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    common::ui::restrictToCp1250(line);
    // textEdited fires only on user edits and not on setText, so new text put into an open editor
    // by reload is not committed back.
    connect(line, &QLineEdit::textEdited, this, [this, line] {
      // The const_cast is needed because createEditor is const while commitData is a non-const
      // signal.
      emit const_cast<StoringCellDelegate*>(this)->commitData(line);
    });
  }
  return editor;
}

}  // namespace budget::ui

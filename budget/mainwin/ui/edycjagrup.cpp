/*
 * Builds and runs the modal expense-group editor: a grid of kUserGroupCount rows whose second
 * column holds the names, edited in place through a delegate that limits their length and
 * characters. edit() stores the GroupEditing it is given, fills the grid from its rows, runs the
 * dialog and turns the grid's text back into rows only when the dialog is accepted. The "Domyślne"
 * button works on that stored editing object while the dialog runs and refills the grid from it.
 * edit() clears the pointer afterwards, so the button does nothing outside a call to edit().
 */
#include "budget/mainwin/ui/edycjagrup.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::fromQt;
using common::ui::toQt;

// Column 0 holds the read-only row numbers, so the delegate, the current cell and the text
// transfer all use this index.
constexpr int kNameColumn = 1;

// Edits a name in place with the field's limit of 10 characters.
class GroupNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Only line-edit editors get the limits; any other editor the base delegate makes is returned
  // unchanged.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setMaxLength(GroupName::kMaxLength);
      common::ui::restrictToCp1250(line);
    }
    return editor;
  }
};

QTableWidget* groupGrid() {
  // The grid has no parent yet; the dialog's layout takes it over when the constructor adds it to
  // the body.
  auto* grid = new QTableWidget(kUserGroupCount, 2);
  grid->setObjectName("grupy");
  grid->setHorizontalHeaderLabels({"Nr", "Nazwa"});
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setColumnWidth(0, 40);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  // The delegate is parented to the grid, so it is deleted with it.
  grid->setItemDelegateForColumn(kNameColumn, new GroupNameDelegate(grid));
  for (int row = 0; row < kUserGroupCount; ++row) {
    auto* number = new QTableWidgetItem(QString::number(row + 1));
    // Without Qt::ItemIsEditable the number cells can be selected but never edited.
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid->setItem(row, 0, number);
    // An empty item in each name cell lets fill() and rows() call item() on every row without a
    // null check.
    grid->setItem(row, kNameColumn, new QTableWidgetItem);
  }
  return grid;
}

}  // namespace

Tedycjagrup::Tedycjagrup(std::function<void()> openHelp, QWidget* parent)
    : QDialog(parent), grid_(groupGrid()) {
  setObjectName("Tedycjagrup");
  setWindowTitle("Grupy wydatków");
  setModal(true);
  auto* note = new QLabel(
      "Aby zmienić nazwę wybranej grupy wydatków kliknij na interesującą Cię pozycję w tabeli "
      "po lewo, zmień opis a następnie zatwierdź zmianę klawiszem <ENTER>");
  note->setWordWrap(true);
  auto* defaults =
      common::ui::dialogButton("  Domyślne  ", "domyslne", "Przywróć domyślne nazwy grup wydatków");
  auto* ok = common::ui::dialogButton("    &OK          ", "ok");
  auto* cancel = common::ui::dialogButton("  Anuluj       ", "anuluj");
  auto* help = common::ui::dialogButton("  Pomoc      ", "pomoc");
  connect(defaults, &QPushButton::clicked, this, [this] { restoreDefaults(); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The callback is copied into the lambda, so Pomoc still works after the constructor's argument
  // is gone.
  connect(help, &QPushButton::clicked, this, [openHelp] { openHelp(); });
  auto* side = new QVBoxLayout;
  side->addWidget(note);
  side->addStretch();
  for (QPushButton* button : {defaults, ok, cancel, help}) side->addWidget(button);
  auto* body = new QHBoxLayout;
  body->addWidget(grid_, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand("Edycja grup wydatków"));
  layout->addLayout(body);
  resize(520, 460);
}

std::optional<GroupEditorRows> Tedycjagrup::edit(GroupEditing& editing) {
  editing_ = &editing;
  fill(editing.rows());
  // Starting on the first name cell lets a typed key begin editing at once, since AnyKeyPressed is
  // among the edit triggers.
  grid_->setCurrentCell(0, kNameColumn);
  grid_->setFocus();
  // exec() blocks until the dialog closes; editing_ is valid only during it.
  const bool accepted = exec() == QDialog::Accepted;
  editing_ = nullptr;
  // Cancelling drops the grid's text, but defaults restored meanwhile have already gone to the
  // editing object.
  if (!accepted) return std::nullopt;
  return rows();
}

void Tedycjagrup::fill(const GroupEditorRows& rows) {
  for (int row = 0; row < kUserGroupCount; ++row) {
    // The index is cast for the row container, which must hold at least kUserGroupCount entries.
    grid_->item(row, kNameColumn)->setText(toQt(rows[static_cast<std::size_t>(row)]));
  }
}

GroupEditorRows Tedycjagrup::rows() const {
  GroupEditorRows rows;
  for (int row = 0; row < kUserGroupCount; ++row) {
    rows[static_cast<std::size_t>(row)] = fromQt(grid_->item(row, kNameColumn)->text());
  }
  return rows;
}

void Tedycjagrup::restoreDefaults() {
  // Guards against a click while no edit() call is running.
  if (!editing_) return;
  common::ui::runGuarded([this] {
    // The grid is refilled only when restoreDefaults() returns true; otherwise names typed in the
    // grid stay as they are.
    if (editing_->restoreDefaults()) fill(editing_->rows());
  });
}

}  // namespace budget::ui

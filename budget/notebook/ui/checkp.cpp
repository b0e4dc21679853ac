/*
 * Shows one due planned expense in a single-row, four-column grid and returns which of five
 * buttons ended the dialog. ReminderRowModel holds the row. Tterminplan::ask loads it, widens the
 * group column to fit, puts the reminder's place in the caption and runs the dialog modally. Each
 * button stores its ReminderChoice and accepts. choice_ is reset to Leave before each run, so the
 * close box reports Leave, while Escape reports Stop.
 */
#include "budget/notebook/ui/checkp.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "budget/notebook/ui/notebook_widgets.h"
#include "common/ui/centred_dialog.h"
#include "common/ui/dialog_band.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

// Widths of "Termin", "Wartość", "Grupa" and "Opis", 660 pixels in all.
constexpr int kColumnWidths[] = {86, 99, 64, 411};
const char* const kColumnTitles[] = {"Termin", "Wartość", "Grupa", "Opis"};

}  // namespace

void ReminderRowModel::setRow(const ReminderRow& row) {
  row_ = row;
  // One signal covering the four cells of the only row makes the grid repaint the new texts.
  emit dataChanged(index(0, 0), index(0, 3));
}

// The grid is flat: one row at the top level and none under any item.
int ReminderRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

int ReminderRowModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 4;
}

QVariant ReminderRowModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0:
      return common::ui::toQt(row_.dueDate);
    case 1:
      return common::ui::toQt(row_.amount);
    case 2:
      return common::ui::toQt(row_.group);
    case 3:
      return common::ui::toQt(row_.description);
    default:
      return {};
  }
}

QVariant ReminderRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3) {
    return {};
  }
  return QString(kColumnTitles[section]);
}

Tterminplan::Tterminplan(QWidget* parent)
    : QDialog(parent), model_(new ReminderRowModel(this)), grid_(new QTableView) {
  setObjectName("Tterminplan");
  grid_->setObjectName("StringGrid1");
  grid_->setModel(model_);
  grid_->setToolTip("Informacje o zaplanowanym wydatku");
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  // The grid only displays the row; it takes no selection or focus.
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Width is 2 plus the column widths, 662 pixels. Height is the header's plus 24, which fits the
  // one 20-pixel row.
  int width = 2;
  for (int column = 0; column < 4; ++column) {
    grid_->setColumnWidth(column, kColumnWidths[column]);
    width += kColumnWidths[column];
  }
  grid_->setFixedSize(width, grid_->horizontalHeader()->sizeHint().height() + 24);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(choiceButton("Dopisać do rozchodów", "dopisz",
                                  "Dopisuje zaplanowany wydatek do tabeli wydatków",
                                  ReminderChoice::Transfer));
  buttons->addWidget(choiceButton("Usunąć", "usun",
                                  "Usuwa zaplanowany wydatek z tabeli planowanych wydatków",
                                  ReminderChoice::Delete));
  buttons->addWidget(choiceButton("Przeedytować", "edytuj", "Edytuje zaplanowany wydatek",
                                  ReminderChoice::Edit));
  buttons->addWidget(choiceButton("Pozostawić", "pozostaw",
                                  "Pozostawia zaplanowany wydatek bez zmian",
                                  ReminderChoice::Leave));
  buttons->addWidget(choiceButton("Przerwij", "przerwij",
                                  "Przerywa informowanie o zaplanowanych wydatkach",
                                  ReminderChoice::Stop));
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 10);
  body->addWidget(grid_);
  body->addSpacing(6);
  body->addWidget(new QLabel("Co chcesz zrobić z wydatkiem?"));
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(common::ui::dialogBand("Na bieżącą datę zaplanowano następujący wydatek"));
  layout->addLayout(body);
  makeFixedToolWindow(this, "Przypomnienie");
}

QPushButton* Tterminplan::choiceButton(const char* caption, const char* name, const char* hint,
                                       ReminderChoice choice) {
  QPushButton* button = notebookButton(caption, name, hint);
  // The choice is captured by value, and accept() ends the exec() inside ask().
  connect(button, &QPushButton::clicked, this, [this, choice] {
    choice_ = choice;
    accept();
  });
  return button;
}

ReminderChoice Tterminplan::ask(const ReminderRow& row, ReminderPlace place) {
  // Reset on every run, because a dialog closed without a button would otherwise return what the
  // previous run stored.
  choice_ = ReminderChoice::Leave;
  model_->setRow(row);
  fitGroupColumn();
  setWindowTitle(common::ui::toQt(reminderCaption("Przypomnienie", place)));
  common::ui::centreOnParentWindow(this);
  if (auto* first = findChild<QPushButton*>("dopisz")) first->setFocus();
  exec();
  // choice_ is read after exec() whether the dialog ended by accept or by reject.
  return choice_;
}

// A long group name widens its column at the description's cost, so the
// grid keeps its width and the name is never cut.
void Tterminplan::fitGroupColumn() {
  constexpr int kPadding = 12;
  // Example: a group name 100 pixels wide wants 112. The group column takes 112 and the
  // description 411 - 48 = 363, so the two still total 475.
  const int wanted = grid_->fontMetrics().horizontalAdvance(
                         model_->data(model_->index(0, 2), Qt::DisplayRole).toString().trimmed()) +
                     kPadding;
  const int group = std::max(kColumnWidths[2], wanted);
  grid_->setColumnWidth(2, group);
  grid_->setColumnWidth(3, kColumnWidths[3] - (group - kColumnWidths[2]));
}

void Tterminplan::keyPressEvent(QKeyEvent* event) {
  // Set before the base handler, which rejects the dialog, so ask() returns Stop.
  if (event->key() == Qt::Key_Escape) choice_ = ReminderChoice::Stop;
  QDialog::keyPressEvent(event);
}

}  // namespace budget::ui

/*
 * Builds the sort dialog: one radio group for the order and one for the key, plus a Sortuj button
 * that accepts. The grupy_ button exists only when groups are wanted. choose() runs the dialog
 * modally and turns the checked buttons into a SortChoice. The dialog object is reused, so its
 * buttons keep the last choice between calls.
 */
#include "budget/ledgers/ui/sortuj.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "budget/ledgers/ui/entry_dialog.h"

namespace budget::ui {

namespace {

QRadioButton* radio(const char* name, const QString& caption, QVBoxLayout* box) {
  auto* button = new QRadioButton(caption);
  button->setObjectName(name);
  box->addWidget(button);
  return button;
}

}  // namespace

Tsort::Tsort(QWidget* parent, bool withGroups) : QDialog(parent) {
  setObjectName("Tsort");
  setWindowTitle("Sortowanie");
  setModal(true);

  auto* order = new QGroupBox(" Kolejność ");
  auto* orderBox = new QVBoxLayout(order);
  rosnaco_ = radio("rosnaco", "Rosnąco", orderBox);
  malejaco_ = radio("malejaco", "Malejąco", orderBox);
  rosnaco_->setChecked(true);
  orderBox->addStretch(1);

  auto* key = new QGroupBox(" Względem ");
  auto* keyBox = new QVBoxLayout(key);
  daty_ = radio("daty", "Daty", keyBox);
  wartosci_ = radio("wartosci", "Wartości", keyBox);
  // Without groups, grupy_ stays null, and choose() checks for that before reading it.
  if (withGroups) grupy_ = radio("grupy", "Grupy", keyBox);
  daty_->setChecked(true);
  keyBox->addStretch(1);

  auto* sort = new QPushButton(" &Sortuj");
  connect(sort, &QPushButton::clicked, this, &QDialog::accept);
  order->setMinimumWidth(130);
  key->setMinimumWidth(130);
  auto* groups = new QHBoxLayout;
  groups->addWidget(order);
  groups->addWidget(key);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 8);
  body->addLayout(groups);
  body->addLayout(okCancelRow(this, sort, "  Anuluj"));
  sort->setObjectName("sortuj");
  frameDialog(this, "Sortuj dane", body);
}

// Focus goes to whichever order button is checked, so keyboard use starts from the current order.
std::optional<SortChoice> Tsort::choose() {
  if (rosnaco_->isChecked()) {
    rosnaco_->setFocus();
  } else {
    malejaco_->setFocus();
  }
  if (exec() != QDialog::Accepted) return std::nullopt;
  SortChoice choice;
  choice.ascending = rosnaco_->isChecked();
  // With Daty checked, neither test fires and the key keeps SortChoice's default. Wartości gives
  // Amount, and Grupy gives Code.
  if (wartosci_->isChecked()) choice.key = SortKey::Amount;
  if (grupy_ && grupy_->isChecked()) choice.key = SortKey::Code;
  return choice;
}

}  // namespace budget::ui

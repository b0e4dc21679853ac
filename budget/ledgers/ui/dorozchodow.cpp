/*
 * Builds the confirmation shown before planned expenses are copied into the expenses: a bold
 * question, a note that the step cannot be undone, a check box for also charging a bank account
 * and a fixed list of three accounts. ask puts the focus on "&OK", runs the dialog modally and
 * returns the check state and the list index only when it is accepted.
 */
#include "budget/ledgers/ui/dorozchodow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "budget/ledgers/ui/entry_dialog.h"
#include "common/ui/bold_font.h"

namespace budget::ui {

Tdorozchodow::Tdorozchodow(QWidget* parent)
    : QDialog(parent),
      doror_(new QCheckBox("Dopisz wydatek również jako obciążenie rachunku bankowego")),
      ror_(new QComboBox),
      ok_(new QPushButton("&OK")) {
  setObjectName("Tdorozchodow");
  setWindowTitle("Potwierdź");
  setModal(true);
  doror_->setObjectName("doror");
  ror_->setObjectName("ror");
  // The list has three fixed entries; ask returns the index 0..2, not the text.
  ror_->addItems({"ROR 1", "ROR 2", "ROR 3"});
  ror_->setToolTip("Rachunek Bankowy, do którego zostaną przekazane pieniądze");

  auto* question = new QLabel("Czy dopisać dane do bazy rozchód ?");
  common::ui::makeBold(question);
  auto* account = new QHBoxLayout;
  account->addWidget(new QLabel("Rachunek bankowy:"));
  account->addWidget(ror_);
  account->addStretch(1);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 8);
  body->addWidget(question);
  body->addWidget(new QLabel("Operacja nie będzie mogła być cofnięta"));
  body->addSpacing(6);
  body->addWidget(doror_);
  body->addLayout(account);
  body->addSpacing(6);
  body->addLayout(okCancelRow(this, ok_, "&Anuluj"));
  frameDialog(this, "Zapisz wydatki planowane jako rozchód", body);
}

std::optional<PlannedToExpenseChoice> Tdorozchodow::ask() {
  // Focus on "&OK" so a plain Enter confirms at once.
  ok_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  // Neither control is reset here, so the next ask starts from this choice.
  return PlannedToExpenseChoice{doror_->isChecked(), ror_->currentIndex()};
}

}  // namespace budget::ui

/*
 * Builds the modeless find dialog: a text field, a case option, an up/down choice and a Znajdź
 * następny button. The button only emits findNextRequested, and the search itself is left to
 * whoever listens. request() reads the current fields each time it is called, so changes made
 * while the dialog stays open apply to the next search.
 */
#include "budget/ledgers/ui/znajdz.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"

namespace budget::ui {

Tznajdz::Tznajdz(QWidget* parent)
    : QDialog(parent),
      text_(new QLineEdit),
      matchCase_(new QCheckBox("Uwzględniaj &wielkość liter")),
      up_(new QRadioButton("W &górę")),
      down_(new QRadioButton("W &dół")),
      findNext_(new QPushButton("Znajdź &następny")) {
  setObjectName("Tznajdz");
  setWindowTitle("Znajdź");
  // Because the dialog is modeless, the ledger stays usable while it is open.
  setModal(false);
  text_->setObjectName("szukanyTekst");
  common::ui::restrictToCp1250(text_);
  text_->setMinimumWidth(220);
  matchCase_->setObjectName("wielkoscLiter");
  up_->setObjectName("wGore");
  down_->setObjectName("wDol");
  down_->setChecked(true);
  findNext_->setObjectName("znajdzNastepny");
  findNext_->setDefault(true);
  // The button starts disabled because the text starts empty, and textChanged keeps it enabled
  // only while there is text.
  findNext_->setEnabled(false);
  auto* cancel = new QPushButton("Anuluj");
  cancel->setObjectName("anuluj");

  auto* label = new QLabel("&Znajdź:");
  label->setBuddy(text_);
  auto* direction = new QGroupBox("Kierunek");
  auto* directionBox = new QHBoxLayout(direction);
  directionBox->addWidget(up_);
  directionBox->addWidget(down_);

  auto* fields = new QGridLayout;
  fields->addWidget(label, 0, 0);
  fields->addWidget(text_, 0, 1, 1, 2);
  fields->addWidget(matchCase_, 1, 0, 1, 2, Qt::AlignBottom);
  fields->addWidget(direction, 1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(findNext_);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(text_, &QLineEdit::textChanged, this,
          [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
  connect(findNext_, &QPushButton::clicked, this, &Tznajdz::findNextRequested);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // F3 works while the dialog's window is active. It bypasses the button, so it has to check
  // hasText itself.
  auto* again = new QShortcut(QKeySequence(Qt::Key_F3), this);
  connect(again, &QShortcut::activated, this, [this] {
    if (hasText()) emit findNextRequested();
  });
}

// raise and activateWindow bring an already open dialog forward. Selecting the text lets a newly
// typed term replace the old one.
void Tznajdz::showFind() {
  show();
  raise();
  activateWindow();
  text_->setFocus();
  text_->selectAll();
}

SearchRequest Tznajdz::request() const {
  // The direction flag is true for W dół, which is checked by default.
  return {common::ui::fromQt(text_->text()), matchCase_->isChecked(), down_->isChecked()};
}

bool Tznajdz::hasText() const { return !text_->text().isEmpty(); }

}  // namespace budget::ui

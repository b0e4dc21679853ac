/*
 * A modal dialog for starting a new accounting period asks for the period's name and which items
 * to carry over from the current period. ask fills the fields from a NewPeriodForm proposal and
 * titles the box with the current period's name. It then runs the dialog and builds a fresh form
 * from the fields, or returns nothing when the dialog is not accepted. The OK button stays
 * disabled while the name is blank.
 */
#include "budget/mainwin/ui/nowyokres.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"

namespace budget::ui {

Tnowyokres::Tnowyokres(QWidget* parent)
    : QDialog(parent),
      nazwa_(new QLineEdit),
      carried_(new QGroupBox),
      salda_(new QCheckBox("Salda rachunków bankowych (jako pierwsza pozycja każdego rachunku)")),
      dlugi_(new QCheckBox("Nierozliczone długi i pożyczki")),
      plany_(new QCheckBox("Wydatki planowane jeszcze nie dokonane")) {
  setObjectName("Tnowyokres");
  setWindowTitle("Nowy okres księgowania");
  setModal(true);
  nazwa_->setObjectName("nazwa");
  // The name has the same limits as elsewhere: 40 characters at most, and only characters Cp1250
  // can hold.
  nazwa_->setMaxLength(40);
  nazwa_->setMinimumWidth(360);
  common::ui::restrictToCp1250(nazwa_);
  salda_->setObjectName("salda");
  dlugi_->setObjectName("dlugi");
  plany_->setObjectName("plany");

  auto* name = new QLabel("&Nazwa okresu:");
  name->setBuddy(nazwa_);
  auto* boxes = new QVBoxLayout(carried_);
  boxes->addWidget(salda_);
  boxes->addWidget(dlugi_);
  boxes->addWidget(plany_);
  QHBoxLayout* buttons = common::ui::okCancelRow(this, "&OK", "Anuluj");
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 10);
  body->addWidget(name);
  body->addWidget(nazwa_);
  body->addSpacing(6);
  body->addWidget(carried_);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(common::ui::dialogBand("Podaj nazwę nowego okresu księgowania"));
  layout->addLayout(body);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The OK button is looked up by the object name "ok" among the dialog's children, so okCancelRow
  // has to give it that name; ok_ is used by the name check below and by ask.
  ok_ = findChild<QPushButton*>("ok");
  // Blank means empty after trimming, so a name of three spaces keeps OK disabled.
  connect(nazwa_, &QLineEdit::textChanged, this,
          [this](const QString& text) { ok_->setEnabled(!text.trimmed().isEmpty()); });
}

std::optional<NewPeriodForm> Tnowyokres::ask(const NewPeriodForm& proposal,
                                             const QString& fromName) {
  carried_->setTitle(QString("Przenieś z okresu „%1”:").arg(fromName.trimmed()));
  nazwa_->setText(common::ui::toQt(proposal.name));
  // setText raises textChanged only when the text really changes, so OK is set here directly for a
  // proposal equal to the text the field already holds.
  ok_->setEnabled(!nazwa_->text().trimmed().isEmpty());
  salda_->setChecked(proposal.carry.balances);
  dlugi_->setChecked(proposal.carry.debts);
  plany_->setChecked(proposal.carry.planned);
  nazwa_->selectAll();
  nazwa_->setFocus();
  // Cancel, Escape and closing the window all give nullopt; on OK the name is returned untrimmed,
  // with the three boxes in the order balances, debts, planned.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return NewPeriodForm{common::ui::fromQt(nazwa_->text()),
                       {salda_->isChecked(), dlugi_->isChecked(), plany_->isChecked()}};
}

}  // namespace budget::ui

/*
 * The modal last question before a whole database is deleted: two emphasised labels name the
 * database and its owner, and "Nie" is the default answer. confirm() fills the labels on each call
 * and reports whether "Tak" was pressed.
 */
#include "budget/mainwin/ui/usuwaniebazy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/bold_font.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/palette_roles.h"

namespace budget::ui {
namespace {

QLabel* warningLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  common::ui::makeBold(label);
  common::ui::useWarningText(label);
  // Plain text keeps a database or owner name that contains markup characters from being shown as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

Tusuwaniebazy::Tusuwaniebazy(QWidget* parent)
    : QDialog(parent), database_(warningLabel("nazwabazy")), owner_(warningLabel("wlasciciel")) {
  setObjectName("Tusuwaniebazy");
  setWindowTitle("Usunięcie bazy danych");
  setModal(true);
  auto* yes = common::ui::dialogButton("  Tak   ", "tak", "Usuwa nieodwracalnie bazę");
  auto* no = common::ui::dialogButton("  Nie   ", "nie");
  // Enter answers "Nie", so a deletion needs a deliberate click on "Tak".
  no->setDefault(true);
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(yes);
  buttons->addWidget(no);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  // The dialog's size follows its content, so a long database or owner name widens the window
  // instead of being cut off.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(common::ui::dialogBand("Usuwanie bazy danych"));
  layout->addWidget(new QLabel("Za chwilę baza danych:"));
  layout->addWidget(database_);
  layout->addWidget(new QLabel("której użytkownikiem jest:"));
  layout->addWidget(owner_);
  layout->addWidget(new QLabel("zostanie usunięta. Wszystkie dane zostaną utracone,"));
  layout->addWidget(new QLabel("a ich ponowne odzyskanie będzie niemożliwe!"));
  layout->addWidget(new QLabel("Potwierdź usunięcie bazy:"));
  layout->addLayout(buttons);
}

bool Tusuwaniebazy::confirm(const QString& databaseName, const QString& ownerName) {
  database_->setText(databaseName);
  owner_->setText(ownerName);
  // Only "Tak" accepts the dialog; "Nie" and Escape reject it, and both give false.
  return exec() == QDialog::Accepted;
}

}  // namespace budget::ui

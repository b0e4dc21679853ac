#include "common/ui/podaniehasla.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"

namespace common::ui {
namespace {

// Room a title bar keeps beside its text: the window icon and the buttons.
constexpr int kTitleBarButtonsRoom = 120;

QLineEdit* passwordField(const char* name) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  common::ui::makePasswordField(field);
  field->setMaxLength(10);
  return field;
}

}  // namespace

Tpodaniehasla::Tpodaniehasla(QWidget* parent)
    : QDialog(parent),
      haslo_(passwordField("haslo")),
      potwierdzenie_(passwordField("potwierdzenie")) {
  setObjectName("Tpodaniehasla");
  setModal(true);
  auto* fields = new QFormLayout;
  fields->addRow("Hasło", haslo_);
  fields->addRow("Potwierdzenie", potwierdzenie_);
  auto* ok = dialogButton("  &OK   ", "ok");
  ok->setDefault(true);
  auto* cancel = dialogButton("  Anuluj ", "anuluj");
  connect(ok, &QPushButton::clicked, this, &Tpodaniehasla::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  band_ = common::ui::dialogBand("Wpisz hasło i jego potwierdzenie");
  layout->addWidget(band_);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  haslo_->setMinimumWidth(200);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<QString> Tpodaniehasla::ask(const QString& caption, int maxLength) {
  setWindowTitle(caption);
  // The window manager cuts a title wider than the window; the dialog widens
  // for its caption, measured in bold as most title bars draw it.
  QFont titleFont = font();
  titleFont.setBold(true);
  band_->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarButtonsRoom -
                         2 * layout()->contentsMargins().left());
  haslo_->setMaxLength(maxLength);
  potwierdzenie_->setMaxLength(maxLength);
  haslo_->clear();
  potwierdzenie_->clear();
  haslo_->setFocus();
  const bool accepted = exec() == QDialog::Accepted;
  // A password stays in no field once the dialog is closed.
  const QString password = haslo_->text();
  haslo_->clear();
  potwierdzenie_->clear();
  if (!accepted) return std::nullopt;
  return password;
}

void Tpodaniehasla::accept() {
  if (haslo_->text() != potwierdzenie_->text()) {
    QMessageBox::information(this, "Grosiwo 6.0 Max",
                             "   Potwierdzenie nie zgadza się z podanym hasłem   ");
    return;
  }
  QDialog::accept();
}

}  // namespace common::ui

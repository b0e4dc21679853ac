/*
 * Asks for the password of a protected database in a small modal dialog that can only be left
 * through "OK", and returns whatever was typed. One instance can be reused for prompts with
 * different length limits.
 */
#include "budget/mainwin/ui/podajhaslo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"

namespace budget::ui {

Tpodajhaslo::Tpodajhaslo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      haslo1_(new QLineEdit) {
  setObjectName("Tpodajhaslo");
  setWindowTitle("Grosiwo Max");
  setModal(true);
  auto* header = common::ui::dialogBand("Podaj hasło dostępu");
  haslo1_->setObjectName("haslo1");
  common::ui::makePasswordField(haslo1_);
  haslo1_->setMaxLength(10);
  auto* ok = new QPushButton("   &OK        ");
  ok->setObjectName("ok");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(header);
  layout->addWidget(haslo1_);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  // The size is fixed: the height follows the content, and the width is at least 300 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

QString Tpodajhaslo::ask(int maxLength) {
  // The limit is set on every call because callers reuse one dialog with different limits.
  haslo1_->setMaxLength(maxLength);
  haslo1_->clear();
  haslo1_->setFocus();
  exec();
  // The password stays in no field once the dialog is closed.
  const QString typed = haslo1_->text();
  haslo1_->clear();
  return typed;
}

}  // namespace budget::ui

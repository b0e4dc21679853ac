/*
 * A modal dialog that asks for the name of an accounting period: the constructor builds a title
 * band, one line edit and an OK button, and ask presets the field, runs the dialog and hands back
 * the field's text.
 */
#include "budget/mainwin/ui/nazwaokresu.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"

namespace budget::ui {

Tnazwaokresu::Tnazwaokresu(QWidget* parent) : QDialog(parent), nazwa_(new QLineEdit) {
  setObjectName("Tnazwaokresu");
  setWindowTitle("Okres księgowania");
  setModal(true);
  nazwa_->setObjectName("nazwa");
  // The name is capped at 40 characters, and restrictToCp1250 limits it to characters that code
  // page can hold.
  nazwa_->setMaxLength(40);
  common::ui::restrictToCp1250(nazwa_);
  auto* ok = common::ui::dialogButton("  &OK    ", "ok");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand("Podaj nazwę okresu księgowania"));
  layout->addWidget(nazwa_);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  nazwa_->setMinimumWidth(320);
  // SetFixedSize keeps the dialog at its layout's size, so the 320-pixel minimum of the field sets
  // the dialog's width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString Tnazwaokresu::ask(const QString& name) {
  nazwa_->setText(name);
  nazwa_->selectAll();
  nazwa_->setFocus();
  // The result of exec is ignored, so closing with Escape or the title bar still returns the
  // field's text, edited or not.
  exec();
  return nazwa_->text();
}

}  // namespace budget::ui

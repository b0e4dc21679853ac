/*
 * The lock dialog holds the password check only for the length of hold(). Both accept() and
 * closeEvent() ask fieldHoldsPassword(), which passes the field's text to that check, so neither
 * "&OK", Enter nor a window close ends the dialog unless the check approves. The window flags ask
 * for a title bar without the usual system menu and close button.
 */
#include "budget/backup/ui/dialogblokujacy.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"

namespace budget::ui {

Tdialogblokujacy::Tdialogblokujacy(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      haslo1_(new QLineEdit) {
  setObjectName("Tdialogblokujacy");
  setWindowTitle("Program zablokowany");
  setModal(true);
  haslo1_->setObjectName("haslo1");
  common::ui::makePasswordField(haslo1_);
  auto* ok = new QPushButton("   &OK        ");
  ok->setObjectName("ok");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &Tdialogblokujacy::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand("Podaj hasło dostępu"));
  layout->addWidget(haslo1_);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  // The width is at least 300 pixels, and the height is what the layout needs; a fixed size stops
  // resizing.
  setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

void Tdialogblokujacy::hold(const std::function<bool(std::string_view)>& isRightPassword) {
  isRightPassword_ = isRightPassword;
  // The field is emptied before and after each lock, so no password stays in the widget between
  // locks.
  haslo1_->clear();
  haslo1_->setFocus();
  exec();
  haslo1_->clear();
  // With no check set, fieldHoldsPassword() gives false, so outside hold() no text unlocks.
  isRightPassword_ = nullptr;
}

bool Tdialogblokujacy::fieldHoldsPassword() const {
  // The check receives the field's text converted by fromQt.
  return isRightPassword_ && isRightPassword_(common::ui::fromQt(haslo1_->text()));
}

void Tdialogblokujacy::accept() {
  if (fieldHoldsPassword()) {
    QDialog::accept();
    return;
  }
  QMessageBox::information(this, "Grosiwo", "   Błędne hasło dostępu   ");
  // The next attempt replaces the wrong text.
  haslo1_->selectAll();
  haslo1_->setFocus();
}

void Tdialogblokujacy::closeEvent(QCloseEvent* event) {
  if (fieldHoldsPassword()) {
    QDialog::accept();
    event->accept();
  } else {
    // An ignored close event keeps the window open.
    event->ignore();
  }
}

}  // namespace budget::ui

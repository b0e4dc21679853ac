/*
 * Shows the program's information and question boxes through the shared message interface. Each
 * box is built on first use with the parent window and then reused for every later message.
 */
#include "verozize/ui/dialogs.h"

#include <QLabel>

#include "common/ui/qtext.h"

namespace verozize::ui {

Tpytanie::Tpytanie(QWidget* parent) : TDpytanie(parent) { setObjectName("Tpytanie"); }

TinfoForm::TinfoForm(QWidget* parent) : Tdinformacja(parent) { setObjectName("TinfoForm"); }

VerozizeMessages::VerozizeMessages(QWidget* parent) : parent_(parent) {}

void VerozizeMessages::showInfo(std::string_view text, std::string_view title) {
  if (!info_) info_ = new TinfoForm(parent_);
  info_->setMessage(common::ui::toQt(title), common::ui::toQt(text));
  info_->exec();
}

bool VerozizeMessages::askYesNo(std::string_view text, std::string_view title) {
  // Any result other than Accepted counts as a no, including closing the box.
  if (!question_) question_ = new Tpytanie(parent_);
  question_->setMessage(common::ui::toQt(title), common::ui::toQt(text));
  return question_->exec() == QDialog::Accepted;
}

}  // namespace verozize::ui

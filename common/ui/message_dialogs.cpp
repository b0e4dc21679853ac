/*
 * Builds the information dialog and the yes/no dialog on a shared base, which lays out a header
 * band, a centred word-wrapped message and a button row that each subclass fills. QtMessageDialogs
 * implements MessageDialogs by creating each dialog at its first use and reusing it afterwards.
 * Every call sets the title and text, fits the window to them and runs the dialog modally.
 * askYesNo returns true when the dialog was accepted.
 */
#include "common/ui/message_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_band.h"
#include "common/ui/qtext.h"

namespace common::ui {
namespace {

}  // namespace

MessageDialogBase::MessageDialogBase(const QString& header, QWidget* parent)
    : QDialog(parent), text_(new QLabel), buttons_(new QWidget) {
  setModal(true);
  text_->setObjectName("komunikat");
  text_->setMinimumWidth(348);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignCenter);
  text_->setMinimumHeight(70);
  // The message can be selected and copied with the mouse but not edited.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // This stretch comes before the buttons each subclass appends; together with the subclass's
  // trailing stretch it keeps the buttons centred.
  auto* buttonLayout = new QHBoxLayout(buttons_);
  buttonLayout->addStretch();
  auto* layout = new QVBoxLayout(this);
  // A small fixed window: sized to its message at every showing.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(0, 0, 0, 8);
  layout->addWidget(common::ui::dialogBand(header));
  auto* body = new QVBoxLayout;
  body->setContentsMargins(16, 8, 16, 0);
  body->addWidget(text_, 1);
  body->addWidget(buttons_);
  layout->addLayout(body, 1);
}

void MessageDialogBase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (first_) {
    first_->setDefault(true);
    first_->setFocus();
  }
}

void MessageDialogBase::setMessage(const QString& title, const QString& text) {
  setWindowTitle(title);
  text_->setText(text);
  // With the fixed-size constraint, adjustSize fits the window to the new text, so it also shrinks
  // after a longer earlier message.
  adjustSize();
}

Tdinformacja::Tdinformacja(QWidget* parent) : MessageDialogBase("Informacja", parent) {
  setObjectName("Tdinformacja");
  auto* ok = new QPushButton("  &OK    ");
  ok->setObjectName("ok");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  setFirstButton(ok);
  // The cast holds because the base class gives the button row a QHBoxLayout.
  auto* row = static_cast<QHBoxLayout*>(buttonRow()->layout());
  row->addWidget(ok);
  row->addStretch();
}

TDpytanie::TDpytanie(QWidget* parent) : MessageDialogBase("Zdecyduj", parent) {
  setObjectName("TDpytanie");
  auto* yes = new QPushButton("  &Tak   ");
  yes->setObjectName("tak");
  yes->setDefault(true);
  auto* no = new QPushButton("  &Nie   ");
  no->setObjectName("nie");
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
  setFirstButton(yes);
  auto* row = static_cast<QHBoxLayout*>(buttonRow()->layout());
  row->addWidget(yes);
  row->addWidget(no);
  row->addStretch();
}

QtMessageDialogs::QtMessageDialogs(QWidget* parent, const char* infoName,
                                   const char* questionName)
    : parent_(parent), infoName_(infoName), questionName_(questionName) {}

QtMessageDialogs::~QtMessageDialogs() {
  // A QPointer becomes null if its dialog was already deleted, for example together with a parent
  // window, and deleting null does nothing.
  delete info_;
  delete question_;
}

void QtMessageDialogs::showInfo(std::string_view text, std::string_view title) {
  if (!info_) {
    info_ = new Tdinformacja(parent_);
    // The object name given to QtMessageDialogs replaces the one the dialog's constructor set.
    info_->setObjectName(infoName_);
  }
  info_->setMessage(toQt(title), toQt(text));
  // exec blocks in a local event loop until the dialog closes.
  info_->exec();
}

bool QtMessageDialogs::askYesNo(std::string_view text, std::string_view title) {
  if (!question_) {
    question_ = new TDpytanie(parent_);
    question_->setObjectName(questionName_);
  }
  question_->setMessage(toQt(title), toQt(text));
  // Only an accepted dialog counts as yes; the "Nie" button and closing the window both give
  // false.
  return question_->exec() == QDialog::Accepted;
}

}  // namespace common::ui

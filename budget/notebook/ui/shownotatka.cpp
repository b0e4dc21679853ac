/*
 * Shows one due note read-only, with its date and text, and reports whether the user chose to
 * delete it. showNote resets the delete flag, fills the fields, centres the window and runs it
 * modally. Usuń sets the flag and accepts, while OK only accepts, so the return value tells the
 * two apart. Escape and the close box also return false.
 */
#include "budget/notebook/ui/shownotatka.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "budget/notebook/notebook_text.h"
#include "budget/notebook/notes.h"
#include "budget/notebook/ui/notebook_widgets.h"
#include "common/ui/centred_dialog.h"
#include "common/ui/dialog_band.h"
#include "common/ui/qtext.h"

namespace budget::ui {

Tshownotatka::Tshownotatka(const common::Formats& formats, QWidget* parent)
    : QDialog(parent),
      formats_(formats),
      date_(new QLineEdit),
      text_(new QPlainTextEdit),
      ok_(notebookButton("    &OK          ", "ok")),
      delete_(notebookButton("  Usuń         ", "usun")),
      help_(notebookButton("  Pomoc      ", "pomoc", "Pomoc")) {
  setObjectName("Tshownotatka");
  // The date and the text share the tooltip palette colours, so they stand out in light and dark
  // themes alike.
  const QString infoColour = "background: palette(tool-tip-base); color: palette(tool-tip-text);";
  date_->setObjectName("data");
  date_->setReadOnly(true);
  date_->setFixedWidth(90);
  date_->setStyleSheet(infoColour);
  text_->setObjectName("notatka");
  text_->setReadOnly(true);
  text_->setTabChangesFocus(true);
  text_->setStyleSheet(infoColour);
  text_->setFixedSize(400, 150);
  // OK is the default button, so Enter closes the window without deleting.
  ok_->setDefault(true);

  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(new QLabel("Termin notatki:"));
  dateRow->addWidget(date_);
  dateRow->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(delete_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(help_);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 10);
  body->addLayout(dateRow);
  body->addWidget(text_);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(common::ui::dialogBand("Notatka na dziś"));
  layout->addLayout(body);
  makeFixedToolWindow(this, "Notatka");

  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(help_, &QPushButton::clicked, this, &Tshownotatka::helpRequested);
  connect(delete_, &QPushButton::clicked, this, [this] {
    // The flag is set before accept because showNote reads it only after exec returns.
    deleteChosen_ = true;
    accept();
  });
}

bool Tshownotatka::showNote(int number, const Note& note, ReminderPlace place) {
  number_ = number;
  setWindowTitle(common::ui::toQt(reminderCaption("Notatka", place)));
  // The flag is reset on each call, so a deletion chosen for an earlier note does not carry over.
  deleteChosen_ = false;
  // The date is shown with the separator from the formats.
  date_->setText(common::ui::toQt(shownNoteDate(note.date.view(), formats_.dateSeparator())));
  text_->setPlainText(common::ui::toQt(noteTextForEditor(note.text.view())));
  ok_->setFocus();
  // The window is centred on its parent window before the modal loop starts.
  common::ui::centreOnParentWindow(this);
  exec();
  return deleteChosen_;
}

}  // namespace budget::ui

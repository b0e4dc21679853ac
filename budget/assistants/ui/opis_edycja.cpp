/*
 * A modal dialog that edits the operation-description dictionary through the DictionaryEditing
 * object passed to editDictionary. The line edit holds the text being typed, the list widget
 * mirrors editing.entries(), and five side buttons pass add, insert, update, remove and clear on
 * to that object. After each change showEntries rebuilds the whole list and reselects the earlier
 * row when it still exists. editing_ points at the object only while exec() runs, so the button
 * handlers work only while the dialog is open. OK and Anuluj just close the dialog, and the caller
 * reads which one was used.
 */
#include "budget/assistants/ui/opis_edycja.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"

namespace budget::ui {

using common::ui::fromQt;
using common::ui::toQt;

TopisEdycja::TopisEdycja(common::MessageDialogs& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), opis_(new QLineEdit), opisDict_(new QListWidget) {
  setObjectName("TopisEdycja");
  setWindowTitle("Słownik opisów operacji");
  setModal(true);
  opis_->setObjectName("opis");
  opis_->setMaxLength(static_cast<int>(kDictionaryEntryLength));
  opis_->setToolTip("Wprowadź opis operacji");
  common::ui::restrictToCp1250(opis_);
  opisDict_->setObjectName("opisDict");
  opisDict_->setToolTip("Zaznacz interesującą Cię pozycję by ją zmienić lub usunąć");
  // Clicking a row copies its text into the field, so Aktualizuj starts from the entry's current
  // wording.
  connect(opisDict_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { opis_->setText(item->text()); });

  auto* buttons = new QVBoxLayout;
  // The lambda captures the local layout by reference, which holds only because it is called
  // inside this constructor.
  const auto add = [&](const char* caption, const char* name, const char* hint,
                       void (TopisEdycja::*action)()) {
    QPushButton* button = common::ui::dialogButton(caption, name, hint);
    // action is captured by value because the connection outlives the call to add.
    connect(button, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    buttons->addWidget(button);
  };
  add("Dodaj na końcu", "dodaj", "Dodaj wprowadzony obok opis na końcu listy opisów",
      &TopisEdycja::addAtEnd);
  add("Wstaw do listy", "wstaw",
      "Wstaw wprowadzony obok opis w zaznaczonym miejscu do listy opisów",
      &TopisEdycja::insertEntry);
  add("Aktualizuj", "aktualizuj", "Zastąp zaznaczony element na liście wprowadzonym opisem obok",
      &TopisEdycja::updateEntry);
  add("Usuń wskazany", "usun", "Usuń zaznaczony element z listy opisów", &TopisEdycja::removeEntry);
  add("Wyczyść listę", "wyczysc", "Kasuje całą listę opisów", &TopisEdycja::clearList);
  buttons->addStretch();

  auto* ok = common::ui::dialogButton("&OK", "ok", "Zapisz zmiany i zamknij okno");
  auto* cancel = common::ui::dialogButton("Anuluj", "anuluj", "Anuluj wprowadzone zmiany");
  // Neither button applies anything here: the edits have already gone to the editing object, and
  // the return value of editDictionary reports the choice.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);

  auto* edits = new QVBoxLayout;
  edits->addWidget(new QLabel("Edytowany opis:"));
  edits->addWidget(opis_);
  edits->addWidget(new QLabel("Dostępne opisy:"));
  edits->addWidget(opisDict_, 1);
  auto* body = new QHBoxLayout;
  body->addLayout(edits, 1);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand("Edycja słownika opisów operacji"));
  layout->addLayout(body, 1);
  layout->addLayout(bottom);
  resize(520, 420);
}

bool TopisEdycja::editDictionary(DictionaryEditing& editing) {
  // The pointer is set before exec() because every button handler dereferences it, and it is
  // cleared afterwards so it cannot dangle.
  editing_ = &editing;
  opis_->clear();
  // No row is selected at the start, so insert and update first need a click.
  showEntries(std::nullopt);
  opis_->setFocus();
  const bool accepted = exec() == QDialog::Accepted;
  editing_ = nullptr;
  return accepted;
}

// Returns the row of the first selected item, or nullopt when nothing is selected.
std::optional<int> TopisEdycja::selectedEntry() const {
  const QList<QListWidgetItem*> selected = opisDict_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return opisDict_->row(selected.first());
}

std::string TopisEdycja::fieldText() const { return fromQt(opis_->text()); }

void TopisEdycja::showEntries(std::optional<int> selected) {
  opisDict_->clear();
  for (const std::string& entry : editing_->entries()) opisDict_->addItem(toQt(entry));
  // The row is checked against the new count because the list may now be shorter. For example, row
  // 4 in a list of 3 leaves nothing selected.
  if (selected && *selected < opisDict_->count()) opisDict_->setCurrentRow(*selected);
}

void TopisEdycja::addAtEnd() {
  // The selection is read before the call because showEntries clears the widget, and clearing also
  // drops the selection.
  const auto selected = selectedEntry();
  editing_->addAtEnd(fieldText());
  showEntries(selected);
}

void TopisEdycja::insertEntry() {
  const auto selected = selectedEntry();
  editing_->insert(selected, fieldText());
  showEntries(selected);
}

void TopisEdycja::updateEntry() {
  const auto selected = selectedEntry();
  editing_->update(selected, fieldText());
  showEntries(selected);
}

void TopisEdycja::removeEntry() {
  editing_->remove(selectedEntry());
  // No row is reselected because the removed row may no longer exist.
  showEntries(std::nullopt);
}

void TopisEdycja::clearList() {
  // clearAll receives the message dialogs so it can ask first. False leaves the field and the list
  // untouched.
  if (!editing_->clearAll(messages_)) return;
  opis_->clear();
  showEntries(std::nullopt);
}

}  // namespace budget::ui

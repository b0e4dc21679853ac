#pragma once

#include <QDialog>

#include "budget/assistants/dictionary_editing.h"

class QLineEdit;
class QListWidget;

namespace budget::ui {

// The editor of the operation-description dictionary.
class TopisEdycja : public QDialog, public DictionaryEditorView {
  Q_OBJECT

 public:
  // messages: for the question before the list is cleared.
  explicit TopisEdycja(common::MessageDialogs& messages, QWidget* parent = nullptr);

  // Empties the field, shows the copy and lets the user edit it; true for
  // "&OK".
  bool editDictionary(DictionaryEditing& editing) override;

 private:
  std::optional<int> selectedEntry() const;
  std::string fieldText() const;
  void showEntries(std::optional<int> selected);
  void addAtEnd();
  void insertEntry();
  void updateEntry();
  void removeEntry();
  void clearList();

  common::MessageDialogs& messages_;
  QLineEdit* opis_;
  QListWidget* opisDict_;
  DictionaryEditing* editing_ = nullptr;
};

}  // namespace budget::ui

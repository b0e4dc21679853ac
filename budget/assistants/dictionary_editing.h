#pragma once
// The editor of the operation-description dictionary (TopisEdycja) without
// its widgets: the editing operations work on a copy of the dictionary,
// which replaces the database's dictionary and its file only on "&OK".

#include <optional>
#include <string>
#include <string_view>

#include "budget/data/session.h"
#include "budget/data/side_files.h"
#include "common/messages.h"

namespace budget {

// The longest description the editor's field takes.
inline constexpr std::size_t kDictionaryEntryLength = 40;

class DictionaryEditing {
 public:
  explicit DictionaryEditing(DescriptionDictionary entries) : entries_(std::move(entries)) {}

  const DescriptionDictionary& entries() const { return entries_; }

  // "Dodaj na końcu": appends the text.
  void addAtEnd(std::string_view text);
  // "Wstaw do listy": inserts the text before the selected entry, or appends
  // it when nothing is selected.
  void insert(std::optional<int> selected, std::string_view text);
  // "Aktualizuj": replaces the selected entry; nothing when none is selected.
  void update(std::optional<int> selected, std::string_view text);
  // "Usuń wskazany": deletes the selected entry; nothing when none is selected.
  void remove(std::optional<int> selected);
  // "Wyczyść listę": asks first; true when the list was emptied (the editor
  // then empties its field too).
  bool clearAll(common::MessageDialogs& messages);

 private:
  bool isEntry(std::optional<int> index) const;

  DescriptionDictionary entries_;
};

// The editor's window: shows the copy, lets the user edit it through the
// operations above, and tells whether it was left with "&OK".
class DictionaryEditorView {
 public:
  virtual ~DictionaryEditorView() = default;
  virtual bool editDictionary(DictionaryEditing& editing) = 0;
};

// Runs the editor over the open database's dictionary; on "&OK" the edited
// list replaces it and is written to the dictionary file (a failed write
// throws common::FileError; the list stays edited in memory). True when the
// dictionary was replaced.
bool editDescriptionDictionary(Session& session, DictionaryEditorView& view);

}  // namespace budget

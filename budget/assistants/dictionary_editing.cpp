/*
 * Edits a private copy of the description dictionary and, when the editor is left with OK, puts
 * the copy back into the session and writes it to the dictionary file. The view drives the edits
 * through the DictionaryEditing operations, and isEntry decides whether a selection names an
 * entry.
 */
#include "budget/assistants/dictionary_editing.h"

#include "common/cp1250.h"

namespace budget {
namespace {

// Cuts the text to 40 bytes; a 45-byte text keeps its first 40.
std::string fieldText(std::string_view text) {
  return std::string(text.substr(0, kDictionaryEntryLength));
}

}  // namespace

// This rejects an empty selection, negative indexes and indexes past the end, so the edits never
// touch a position outside the list.
bool DictionaryEditing::isEntry(std::optional<int> index) const {
  return index && *index >= 0 && *index < static_cast<int>(entries_.size());
}

void DictionaryEditing::addAtEnd(std::string_view text) { entries_.push_back(fieldText(text)); }

void DictionaryEditing::insert(std::optional<int> selected, std::string_view text) {
  if (!isEntry(selected)) {
    addAtEnd(text);
    return;
  }
  // The text goes before the selected entry: inserting at 1 into [a, b] gives [a, text, b].
  entries_.insert(entries_.begin() + *selected, fieldText(text));
}

void DictionaryEditing::update(std::optional<int> selected, std::string_view text) {
  if (isEntry(selected)) entries_[static_cast<std::size_t>(*selected)] = fieldText(text);
}

void DictionaryEditing::remove(std::optional<int> selected) {
  if (isEntry(selected)) entries_.erase(entries_.begin() + *selected);
}

bool DictionaryEditing::clearAll(common::MessageDialogs& messages) {
  if (!messages.askYesNo(common::cp("Czy chcesz wyczyścić całą listę?"), "Uwaga")) return false;
  entries_.clear();
  return true;
}

bool editDescriptionDictionary(Session& session, DictionaryEditorView& view) {
  DictionaryEditing editing(session.dictionary);
  // On a rejected editor the session's dictionary is left untouched.
  if (!view.editDictionary(editing)) return false;
  session.dictionary = editing.entries();
  // The editor's changes stay in memory even when the file cannot be written;
  // the failure reaches the user through the error handler.
  writeDictionary(session.path.file(".gwo"), session.dictionary, session.key());
  return true;
}

}  // namespace budget

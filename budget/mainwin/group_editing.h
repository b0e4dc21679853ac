#pragma once
// The expense-group editor (Tedycjagrup) and the export and import of the
// group names: the 60 user groups shown as rows 1..60, the default names, and
// storing edited names as fixed 10-character texts.

#include <array>
#include <cstdint>
#include <string>

#include "budget/data/names.h"
#include "common/messages.h"

namespace budget {

class Session;
class OptionsInteraction;

// Names of the editor's rows, Windows-1250; index 0 is row 1.
using GroupEditorRows = std::array<std::string, kUserGroupCount>;

// The group code shown in editor row r (1-based): r up to 30, r + 1 above,
// so that "DOKONANE" (31) never appears.
std::uint8_t groupEditorCode(int row);

// A group name as the editor stores it: cut to 10 characters and padded
// with blanks to exactly 10.
GroupName paddedGroupName(std::string_view text);

// What the editor dialog works on while it is open.
class GroupEditing {
 public:
  GroupEditing(Session& session, common::MessageDialogs& messages);

  // The current names of the 60 rows.
  GroupEditorRows rows() const;

  // "Domyślne": asks first; on "Tak" restores the default names in the
  // database at once. True when they were restored.
  bool restoreDefaults();

  // "&OK": stores every row's name (padded) under its code and marks the
  // period modified.
  void store(const GroupEditorRows& names);

  // True when the names in the database changed while the editor was open.
  bool namesChanged() const { return changed_; }

 private:
  Session& session_;
  common::MessageDialogs& messages_;
  bool changed_ = false;
};

// Runs the group editor; true when the names changed, so the ledgers must be
// shown again.
bool runGroupEditor(Session& session, OptionsInteraction& interaction);

// Asks for a file and writes the 60 group names into it; throws
// common::FileError when the file cannot be written.
void exportGroupNames(Session& session, OptionsInteraction& interaction);

// Asks for a file and takes the 60 group names from it; true when they were
// replaced. Throws common::FileError (names unchanged) when it cannot be read.
bool importGroupNames(Session& session, OptionsInteraction& interaction);

}  // namespace budget

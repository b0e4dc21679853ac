/*
 * Maps the editor's rows onto group codes that skip code 31, reads and writes the group names in
 * the session's database through GroupEditing, and wraps the editor, import and export in
 * functions that confirm success with messages. Every path that changes names sets periodModified.
 * GroupEditing's changed_ flag lets runGroupEditor report a change made either by restoring the
 * defaults or by OK.
 */
#include "budget/mainwin/group_editing.h"

#include "budget/data/session.h"
#include "budget/data/side_files.h"
#include "budget/mainwin/options_interaction.h"
#include "common/cp1250.h"

namespace budget {
namespace {

constexpr std::string_view kTitle = "Grosiwo";

}  // namespace

std::uint8_t groupEditorCode(int row) {
  // Row 30 maps to code 30 and row 31 to code 32, so row 60 maps to code 61.
  return static_cast<std::uint8_t>(row <= 30 ? row : row + 1);
}

GroupName paddedGroupName(std::string_view text) {
  std::string name(text.substr(0, GroupName::kMaxLength));
  // The text is cut and then padded: abc becomes abc followed by seven blanks, and a 12-character
  // text keeps its first 10 characters.
  name.resize(GroupName::kMaxLength, ' ');
  return GroupName(name);
}

GroupEditing::GroupEditing(Session& session, common::MessageDialogs& messages)
    : session_(session), messages_(messages) {}

GroupEditorRows GroupEditing::rows() const {
  GroupEditorRows rows;
  for (int row = 1; row <= kUserGroupCount; ++row) {
    rows[static_cast<std::size_t>(row - 1)] = session_.db().groupNames[groupEditorCode(row)].str();
  }
  return rows;
}

bool GroupEditing::restoreDefaults() {
  if (!messages_.askYesNo(common::cp("Czy przywrócić domyślne nazwy grup?"), kTitle)) {
    return false;
  }
  resetGroupNames(session_.db().groupNames);
  // The names are saved with the period, so the change must not pass unseen.
  session_.periodModified = true;
  changed_ = true;
  return true;
}

void GroupEditing::store(const GroupEditorRows& names) {
  for (int row = 1; row <= kUserGroupCount; ++row) {
    session_.db().groupNames[groupEditorCode(row)] =
        paddedGroupName(names[static_cast<std::size_t>(row - 1)]);
  }
  session_.periodModified = true;
  changed_ = true;
}

bool runGroupEditor(Session& session, OptionsInteraction& interaction) {
  GroupEditing editing(session, interaction);
  // A cancelled editor stores nothing, but defaults restored while it was open still count as a
  // change.
  if (const auto names = interaction.editGroupNames(editing)) editing.store(*names);
  return editing.namesChanged();
}

void exportGroupNames(Session& session, OptionsInteraction& interaction) {
  const auto file = interaction.chooseGroupExportFile();
  if (!file) return;
  exportGroups(*file, session.db().groupNames);
  interaction.showInfo(common::cp("Operację wykonano poprawnie"), kTitle);
}

bool importGroupNames(Session& session, OptionsInteraction& interaction) {
  const auto file = interaction.chooseGroupImportFile();
  if (!file) return false;
  // Read into a copy so that a file that cannot be read changes nothing.
  GroupNames names = session.db().groupNames;
  importGroups(*file, names);
  // The copy replaces the names only after importGroups returned without throwing.
  session.db().groupNames = names;
  session.periodModified = true;
  interaction.showInfo(common::cp("Operację wykonano poprawnie. Wczytano nowy opis grup"), kTitle);
  return true;
}

}  // namespace budget

#pragma once
// What the database options and the period commands ask of the user: the
// options dialog itself, its small sub-dialogs and file choosers, besides
// the two message dialogs. The Qt layer shows the real dialogs; tests script
// the answers. Texts are Windows-1250; file paths are UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "budget/ledgers/period_carry.h"
#include "budget/mainwin/group_editing.h"
#include "common/messages.h"

namespace budget {

class DatabaseOptions;

// How the database options dialog ended.
enum class OptionsOutcome { Ok, Cancelled, DatabaseDeleted };

// The choice made in the planned-expense copy dialog (TwybierzOkres).
struct PlannedCopyChoice {
  int position = -1;              // 0-based position in the list of targets
  bool removeFromCurrent = true;  // "Po skopiowaniu skasuj plany w bieżącym okresie"
};

// The new-period dialog (Tnowyokres): the name and what to carry over.
struct NewPeriodForm {
  std::string name;  // Windows-1250, at most 40 characters kept
  CarryChoice carry;
};

class OptionsInteraction : public common::MessageDialogs {
 public:
  // Shows the options dialog (Topcjebazy) over the options until it closes.
  virtual OptionsOutcome runOptionsDialog(DatabaseOptions& options) = 0;

  // Tnazwaokresu preset with the name; whatever the field holds when it closes.
  virtual std::string askPeriodName(std::string_view currentName) = 0;

  // Tnowyokres preset with the proposal, naming the period the rows come
  // from; nothing when it was left with "Anuluj".
  virtual std::optional<NewPeriodForm> askNewPeriod(const NewPeriodForm& proposal,
                                                    std::string_view fromName) = 0;

  // Tpodaniehasla with the given caption; the confirmed password, or nothing
  // when it was left with "Anuluj".
  virtual std::optional<std::string> askNewPassword(std::string_view caption) = 0;

  // Tusuwaniebazy naming the database and its owner; true for "Tak".
  virtual bool confirmDatabaseDeletion(std::string_view databaseName,
                                       std::string_view ownerName) = 0;

  // Tedycjagrup over the editor; the edited rows for "&OK", nothing for
  // "Anuluj".
  virtual std::optional<GroupEditorRows> editGroupNames(GroupEditing& editing) = 0;

  // The file dialogs of the group export and import; nothing when cancelled.
  virtual std::optional<std::string> chooseGroupExportFile() = 0;
  virtual std::optional<std::string> chooseGroupImportFile() = 0;

  // TwybierzOkres listing the possible target periods; nothing unless it
  // ended with "&Kopiuj".
  virtual std::optional<PlannedCopyChoice> choosePlannedCopyTarget(
      const std::vector<std::string>& periodNames) = 0;
};

}  // namespace budget

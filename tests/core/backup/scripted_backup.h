#pragma once
// A scripted stand-in for the backup, lock and program-options dialogs.

#include <optional>
#include <string>
#include <vector>

#include "budget/backup/backup_interaction.h"
#include "tests/support/scripted_messages.h"

namespace testing_support {

class ScriptedBackup : public budget::BackupInteraction {
 public:
  void showInfo(std::string_view text, std::string_view title) override {
    messages.showInfo(text, title);
  }
  bool askYesNo(std::string_view text, std::string_view title) override {
    return messages.askYesNo(text, title);
  }
  std::optional<std::string> chooseBackupFolder(const std::string& startFolder) override {
    shownFolder = startFolder;
    return folder;
  }
  std::optional<std::string> chooseBackupToRestore(const std::string& startFolder) override {
    shownFolder = startFolder;
    return restoreChoice;
  }
  void backupProgress(int periodsCopied, int periodCount) override {
    progress.push_back(periodsCopied);
    lastTotal = periodCount;
  }
  std::string chooseLockPassword() override { return lockPassword; }
  // Types the attempts in turn and records which of them unlocked.
  void holdLocked(const std::function<bool(std::string_view)>& isRightPassword) override {
    locked = true;
    for (const std::string& typed : attempts) {
      accepted.push_back(isRightPassword(typed));
      if (accepted.back()) return;
    }
  }
  bool editProgramOptions(budget::ProgramOptions& options) override {
    shownOptions = options;
    if (!optionsChoice) return false;
    options = *optionsChoice;
    return true;
  }

  ScriptedMessages messages;
  std::optional<std::string> folder;         // chosen in the backup dialog
  std::optional<std::string> restoreChoice;  // chosen in the restore's open dialog
  std::string shownFolder;                   // where the last of them started
  std::vector<int> progress;
  int lastTotal = 0;
  std::string lockPassword;
  std::vector<std::string> attempts;
  std::vector<bool> accepted;
  bool locked = false;
  std::optional<budget::ProgramOptions> shownOptions;
  std::optional<budget::ProgramOptions> optionsChoice;  // empty: "Anuluj"
};

}  // namespace testing_support

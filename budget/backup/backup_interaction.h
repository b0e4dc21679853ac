#pragma once
// What the backup, restore, lock and program-options commands ask the user,
// beyond messages. The Qt layer shows the real dialogs; tests script it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/messages.h"

namespace budget {

// The three options of the program options dialog.
struct ProgramOptions {
  bool pokazujPoradeDnia = true;
  bool pytajOostatniaBaze = true;
  bool pytajPrzedZamknieciem = true;

  bool operator==(const ProgramOptions&) const = default;
};

class BackupInteraction : public common::MessageDialogs {
 public:
  // The backup dialog Tarchiwizacja showing startFolder (when not empty):
  // the chosen folder (a file-system path), empty when it was cancelled.
  virtual std::optional<std::string> chooseBackupFolder(const std::string& startFolder) = 0;
  // The open dialog of the restore, starting in startFolder (when not
  // empty): the chosen header file, empty when it was cancelled.
  virtual std::optional<std::string> chooseBackupToRestore(const std::string& startFolder) = 0;
  // Called after each period copied (1..total), so that a long copy can show
  // its progress.
  virtual void backupProgress(int periodsCopied, int periodCount) = 0;

  // Tpodaniehasla captioned "Blokowanie programu": the password typed twice
  // (Windows-1250), empty when cancelled or left empty.
  virtual std::string chooseLockPassword() = 0;
  // Hides the main window and keeps the lock dialog up until a typed text
  // passes the check, then shows the main window again.
  virtual void holdLocked(const std::function<bool(std::string_view typed)>& isRightPassword) = 0;

  // TopcjeProgramu filled with the options; true and the options as left
  // when it ended with "&OK".
  virtual bool editProgramOptions(ProgramOptions& options) = 0;
};

}  // namespace budget

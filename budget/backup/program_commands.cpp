/*
 * Runs three commands through BackupInteraction. Restore shows an explanation and opens the chosen
 * copy through the DatabaseOpener. Lock keeps the program held until the same password is typed
 * again. Options copies three settings into the dialog and writes the edited values back to the
 * settings file.
 */
#include "budget/backup/program_commands.h"

#include <string.h>

#include <string>

#include "budget/backup/backup.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {

using common::cp;

void restoreFromBackup(DatabaseOpener& lifecycle, const Session& session,
                       const SettingsFile& settings, BackupInteraction& ui) {
  ui.showInfo(cp("Aby odtworzyć bazę z kopii bezpieczeństwa, odszukaj zapisaną kopię danych i "
                 "wskaż ją w oknie dialogowym, które zostanie za chwilę otwarte a następnie "
                 "zapisz ją z nową nazwą"),
              cp("Przywracanie bazy z kopii bezpieczeństwa"));
  const std::optional<std::string> chosen =
      ui.chooseBackupToRestore(backupStartFolder(session, settings));
  // Cancelling the chooser opens nothing and leaves the current database as it is.
  if (chosen) lifecycle.open(*chosen);
}

bool lockProgram(BackupInteraction& ui) {
  std::string password = ui.chooseLockPassword();
  if (password.empty()) return false;
  // The check captures the password by reference, and this works because holdLocked returns before
  // the password is wiped.
  ui.holdLocked([&password](std::string_view typed) { return typed == password; });
  ::explicit_bzero(password.data(), password.size());
  return true;
}

bool runProgramOptions(SettingsFile& settings, BackupInteraction& ui) {
  TconfigGW& config = settings.values.config;
  ProgramOptions options{config.pokazujPoradeDnia, config.pytajOostatniaBaze,
                         config.pytajPrzedZamknieciem};
  if (!ui.editProgramOptions(options)) return false;
  // The config is still unchanged at this point because the dialog edits only the options copy.
  const ProgramOptions previous{config.pokazujPoradeDnia, config.pytajOostatniaBaze,
                                config.pytajPrzedZamknieciem};
  const auto store = [&config](const ProgramOptions& values) {
    config.pokazujPoradeDnia = values.pokazujPoradeDnia;
    config.pytajOostatniaBaze = values.pytajOostatniaBaze;
    config.pytajPrzedZamknieciem = values.pytajPrzedZamknieciem;
  };
  store(options);
  try {
    settings.save();
  } catch (const common::FileError&) {
    // The in-memory values are put back so they match what the settings file still holds.
    store(previous);
    throw;
  }
  return true;
}

}  // namespace budget

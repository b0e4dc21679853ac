#pragma once
// "Odtwórz z kopii zapasowej", "Zablokuj program" and "Opcje programu
// Grosiwo".

#include "budget/backup/backup_interaction.h"
#include "budget/data/lifecycle_services.h"
#include "budget/data/session.h"
#include "budget/data/settings_file.h"

namespace budget {

// The restore message, then the open dialog starting where the backups go
// (backupStartFolder) and Open of the chosen copy, which refuses a damaged
// or foreign file before the open database is left; saving the copy under a
// new name is left to the user.
void restoreFromBackup(DatabaseOpener& lifecycle, const Session& session,
                       const SettingsFile& settings, BackupInteraction& ui);

// Asks for a lock password and, unless it is empty, keeps the program locked
// until exactly that password (letter case included) is typed. The password
// lives only in this call and is wiped at its end. True when it locked.
bool lockProgram(BackupInteraction& ui);

// The program options dialog over the three options of the settings; "&OK"
// stores them and writes the settings file, "Anuluj" changes nothing. A
// failing write throws common::FileError with the options as they were.
bool runProgramOptions(SettingsFile& settings, BackupInteraction& ui);

}  // namespace budget

#pragma once
// "Archiwizacja danych": a copy of the whole open database (header, every
// period, shopping list, notes and the description dictionary) under the
// base name followed by "_kopia" in a folder the user picks.

#include <string>
#include <vector>

#include "budget/backup/backup_interaction.h"
#include "budget/data/session.h"
#include "budget/data/main_view.h"
#include "budget/data/settings_file.h"
#include "common/formats.h"

namespace budget {

// Where the copy of the database goes in the folder (a file-system path,
// with or without a trailing "/").
DatabasePath backupPathIn(const std::string& folder, const DatabasePath& database);

// Writes the copy of the open database as one crash-safe step with its
// journal in the copy's folder: the loaded period from memory, the other
// periods as a save writes them (their files' own bytes when those already
// are, else decoded and encoded again; a file that cannot be decoded is
// copied byte for byte, as far as a period file can reach, and named in the
// result), the shopping list, notes and dictionary from memory, and the
// header as a save of every period would leave it (today as the last save
// and every period's modification date). Nothing of the session changes.
// Throws common::FileError with every file of the copy as it was.
std::vector<std::string> writeBackupCopy(Session& session, const DatabasePath& copy,
                                         const common::Formats& formats,
                                         BackupInteraction& progress);

// The refusal of a backup without a chosen folder (Windows-1250).
std::string noBackupFolderText();

// Where the backup dialog and the restore's file chooser start: the folder
// of the last backup while it exists, else the open database's folder
// (empty without either).
std::string backupStartFolder(const Session& session, const SettingsFile& settings);

// The command: the folder from the backup dialog (it must be an existing
// folder), the loaded period saved first without a question, then the copy,
// the closing message naming the folder, and the folder kept in the settings
// as the start of the next backup. The database's own path and its loaded
// period stay in force whatever happens; a failing write throws
// common::FileError.
void makeBackup(Session& session, const common::Formats& formats, SettingsFile& settings,
                BackupInteraction& ui, MainView& view);

}  // namespace budget

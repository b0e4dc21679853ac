#pragma once
// "Archiwizacja danych": a copy of the whole open database (header, every
// period, shopping list and notes; not the description dictionary) under the
// base name followed by "_kopia" in a folder the user picks.

#include <string>
#include <vector>

#include "budget/backup/backup_interaction.h"
#include "budget/data/session.h"
#include "budget/data/main_view.h"
#include "common/formats.h"

namespace budget {

// Where the copy of the database goes in the folder (a file-system path,
// with or without a trailing "/").
DatabasePath backupPathIn(const std::string& folder, const DatabasePath& database);

// Writes the copy of the open database as one crash-safe step with its
// journal in the copy's folder: the loaded period from memory, the other
// periods as a save writes them (their files' own bytes when those already
// are, else decoded and encoded again; one that cannot be read becomes an
// empty period and is named in the result), the shopping list and notes
// from memory, and the header as a save of every period would leave it
// (today as the last save and every period's modification date). Nothing
// of the session changes. Throws common::FileError with every file of the
// copy as it was.
std::vector<std::string> writeBackupCopy(Session& session, const DatabasePath& copy,
                                         const common::Formats& formats,
                                         BackupInteraction& progress);

// The command: the folder from the backup dialog, the loaded period saved
// first without a question, then the copy and the closing message. The
// database's own path and its loaded period stay in force whatever happens;
// a failing write throws common::FileError.
void makeBackup(Session& session, const common::Formats& formats, BackupInteraction& ui,
                MainView& view);

}  // namespace budget

#pragma once
// The files around a database's own files: the journal of a step that
// replaces several of them at once, the lock of the copy of the program that
// has it open, and the recovery that runs before a database is read.

#include <string>
#include <vector>

#include "budget/data/session.h"

namespace budget {

// The journal of a multi-file step (see common/file_transaction.h).
std::string journalPath(const DatabasePath& path);
// The lock a running copy of the program holds on the open database.
std::string lockPath(const DatabasePath& path);

// Every file the database may own besides the header it was opened from:
// the saved header, dictionary, shopping list, notes and the files of
// periods 1..100.
std::vector<std::string> databaseFiles(const DatabasePath& path);

// Run before the database's files are read, while this copy holds its lock:
// completes a step that a crash interrupted after it had been committed, and
// removes the temporary files of writes that never finished. Throws
// common::FileError when a committed step cannot be completed.
void recoverDatabaseFiles(const DatabasePath& path);

}  // namespace budget

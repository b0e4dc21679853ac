#pragma once
// The files around a database's own files: the journal of a step that
// replaces several of them at once, the lock of the copy of the program that
// has it open, and the recovery that runs before a database is read.

#include <cstdint>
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

// The largest file a database holds: a full period, the header, the
// description dictionary or the other side files. A journal naming a larger
// one is not the program's and is dropped by the recovery.
extern const std::uint64_t kLargestDatabaseFile;

// Run before the database's files are read, while this copy holds its lock:
// completes a step that a crash interrupted after it had been committed, and
// removes the temporary files of writes that never finished. Throws
// common::FileError when a committed step cannot be completed.
void recoverDatabaseFiles(const DatabasePath& path);

// True when the header decodes and the period an opening loads (the last)
// reads: the database can be opened. Reads only; writes nothing. An
// encrypted database is read with its key.
bool databaseReadable(const DatabasePath& path, const crypto::DatabaseKey* key = nullptr);

// The recovery of a file the user chose to open, which may not be a
// database at all: false, with nothing beside it changed, when it cannot be
// opened even after finishing the step its journal names. Otherwise runs
// recoverDatabaseFiles. Throws common::FileError as that does.
bool recoverReadableDatabase(const DatabasePath& path, const crypto::DatabaseKey* key = nullptr);

// True when the header file the database is opened from is sealed: the
// database is encrypted and nothing in it may be read before its password.
bool headerIsSealed(const DatabasePath& path);

// The files of an encrypted database that are there but do not open with its
// key (damaged, or sealed with another key): the header and the side files
// (databaseReadable has tried the period an opening loads). Reads only.
std::vector<std::string> sealedFilesNotOpening(const DatabasePath& path,
                                               const crypto::DatabaseKey& key);

}  // namespace budget

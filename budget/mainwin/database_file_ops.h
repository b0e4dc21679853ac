#pragma once
// File operations of the period and database commands that must never leave
// the header describing files that are not there: removing one period with
// the renumbering of the later ones, and deleting a whole database.

#include <string>
#include <string_view>

#include "budget/data/session.h"

namespace budget {

// Removes period `period` (1-based) of `count` as one crash-safe step: the
// files of the later periods are staged under the numbers one lower,
// together with the new header bytes, and replaced at once; the file left
// over at the end is removed afterwards. Throws common::FileError with every
// file as it was when a file cannot be read or staged.
void removePeriodFiles(const DatabasePath& path, int count, int period,
                       std::string_view newHeader);

// Deletes the database's files. The header goes first, so an interrupted
// deletion leaves no database that opens half-deleted; then the files of
// periods 1..periodCount, the dictionary, shopping list, notes, the journal
// and every temporary file. Missing files are skipped; a file that exists but
// cannot be deleted stops the deletion with common::FileError.
void deleteDatabaseFiles(const DatabasePath& path, int periodCount);

}  // namespace budget

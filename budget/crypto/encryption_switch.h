#pragma once
// Switching a database's encryption on or off, or to another password: every
// file of the database rewritten in the other layout as one crash-safe step.

#include <functional>

#include "budget/crypto/database_key.h"
#include "budget/data/session.h"
#include "common/bounded_text.h"

namespace budget::crypto {

// Rewrites the header, the side files and the files of periods
// 1..periodCount from the layout of `from` (none: plain) into that of `to`,
// as one common::FileTransaction, the header staged first so that an
// interrupted replacement always leaves a header of the new layout (the
// next opening finishes the step). The files are taken from the disk, so
// changes not yet saved stay in memory, still to be saved. The header's
// password field becomes `headerPassword` (empty for an encrypted database,
// whose password is stored nowhere). Missing side files stay missing.
// Throws common::FileError, with every file as it was, when a file cannot be
// read, does not open with `from`, or cannot be written.
//
// `progress`, when given, hears after each file (files done, files in all);
// its false cancels the step: false is returned and every file stays as it
// was. True once the files are replaced.
using RewriteProgress = std::function<bool(int done, int total)>;
bool rewriteDatabaseFiles(const DatabasePath& path, int periodCount, const DatabaseKey* from,
                          const DatabaseKey* to, const common::BoundedText<10>& headerPassword,
                          const RewriteProgress& progress = {});

}  // namespace budget::crypto

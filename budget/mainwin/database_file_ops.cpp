/*
 * Implements the two file operations that keep the header and the period files consistent.
 * removePeriodFiles stages the shifted period files and the new header in a journal-backed
 * FileTransaction and commits them together. deleteDatabaseFiles removes each file in turn, header
 * first.
 */
#include "budget/mainwin/database_file_ops.h"

#include <filesystem>
#include <system_error>

#include "budget/data/database_files.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/record_bytes.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/file_transaction.h"

namespace budget {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failRemove(const std::string& file, const std::error_code& error) {
  throw common::FileError(common::cp("Nie można usunąć pliku ") + common::cp(file) + " (" +
                          error.message() + ")");
}

void removeExisting(const std::string& file) {
  std::error_code error;
  // std::filesystem::remove reports no error for a missing file, so only a file that exists but
  // cannot be removed throws.
  fs::remove(file, error);
  if (error) failRemove(file, error);
}

std::string readPeriodBytes(const std::string& file) {
  std::string bytes;
  const record_bytes::FileRead read =
      record_bytes::readLimitedFile(file, bytes, kLargestDatabaseFile);
  if (!read.ok) {
    throw common::FileError(common::cp("Nie można odczytać pliku " + file + " (" + read.reason + ")"));
  }
  return bytes;
}

}  // namespace

void removePeriodFiles(const DatabasePath& path, int count, int period, std::string_view newHeader) {
  common::FileTransaction step(journalPath(path));
  // Each later file moves down one number: with count 5 and period 2, files 3, 4 and 5 are staged
  // as 2, 3 and 4, and file 5 is left over.
  for (int from = period + 1; from <= count; ++from) {
    step.stage(periodFilePath(path, from - 1), readPeriodBytes(periodFilePath(path, from)));
  }
  step.stage(path.savedHeaderPath(), newHeader);
  // Beyond the new count the old last file means nothing; it goes with the
  // step. One that cannot be read is only removed afterwards: if that is
  // cut short, the next period added overwrites it.
  const std::string last = periodFilePath(path, count);
  std::string lastBytes;
  // Only a readable last file is handed to the step, together with its bytes; an unreadable one is
  // removed outside the transaction, after the commit.
  const bool lastReadable = record_bytes::readLimitedFile(last, lastBytes, kLargestDatabaseFile).ok;
  if (lastReadable) step.removeAfter(last, lastBytes);
  step.commit();
  if (!lastReadable) {
    std::error_code ignored;
    fs::remove(last, ignored);
  }
}

void deleteDatabaseFiles(const DatabasePath& path, int periodCount) {
  removeExisting(path.savedHeaderPath());
  for (int period = 1; period <= periodCount; ++period) removeExisting(periodFilePath(path, period));
  for (const char* extension : {".gwo", ".slz", ".snt"}) removeExisting(path.file(extension));
  // These are the temporaries of every file listed by databaseFiles, followed by the journal and
  // the journal's own temporary.
  for (const std::string& file : databaseFiles(path)) {
    removeExisting(common::temporaryPathOf(file).string());
  }
  removeExisting(journalPath(path));
  removeExisting(common::temporaryPathOf(journalPath(path)).string());
}

}  // namespace budget

/*
 * Finds and repairs the files of one database on disk. recoverDatabaseFiles finishes a journaled
 * multi-file step and then deletes each listed file's leftover temporary. databaseReadable,
 * headerIsSealed and sealedFilesNotOpening only read. recoverReadableDatabase tries a read first,
 * finishes the journaled step only if that read fails, and runs the full recovery only once the
 * database reads.
 */
#include "budget/data/database_files.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "budget/crypto/sealed_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/record_bytes.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "common/file_transaction.h"

namespace budget {

std::string journalPath(const DatabasePath& path) { return path.file(".journal"); }

std::string lockPath(const DatabasePath& path) { return path.savedHeaderPath() + ".lock"; }

std::vector<std::string> databaseFiles(const DatabasePath& path) {
  std::vector<std::string> files{path.savedHeaderPath(), path.file(".gwo"), path.file(".slz"),
                                 path.file(".snt")};
  for (int p = 1; p <= kMaxPeriods; ++p) files.push_back(periodFilePath(path, p));
  return files;
}

// A sealed file is its plain bytes plus kContainerOverhead, so the cap is the largest plain size
// plus that overhead; the transaction and the sealed reads both use it.
const std::uint64_t kLargestDatabaseFile =
    std::max({kLongestPeriodFile, kHeaderRecordCount * kHeaderRecordSize, kMaxDictionaryBytes,
              kShoppingListFileSize, kNotesFileSize}) +
    crypto::kContainerOverhead;

void recoverDatabaseFiles(const DatabasePath& path) {
  common::finishInterruptedTransaction(journalPath(path), kLargestDatabaseFile);
  // The unlink result is not checked, so a file with no temporary beside it is simply passed over.
  for (const std::string& file : databaseFiles(path)) {
    ::unlink(common::temporaryPathOf(file).c_str());
  }
}

bool databaseReadable(const DatabasePath& path, const crypto::DatabaseKey* key) {
  const auto db = std::make_unique<BudgetDatabase>();
  try {
    readHeader(path.headerPath(), *db, key);
  } catch (const common::FileError&) {
    return false;
  }
  // Only a FileError from the header is caught; the period check answers through its return value
  // and reads the period whose number is the header's count.
  return readPeriodFile(periodFilePath(path, db->periodCount), db->period, key);
}

bool headerIsSealed(const DatabasePath& path) {
  std::string bytes;
  record_bytes::readRegularFile(path.headerPath(), bytes, crypto::kContainerHeaderSize);
  return crypto::looksSealed(bytes);
}

std::vector<std::string> sealedFilesNotOpening(const DatabasePath& path,
                                               const crypto::DatabaseKey& key) {
  std::vector<std::string> damaged;
  for (const std::string& file : {path.headerPath(), path.file(".slz"), path.file(".snt"),
                                  path.file(".gwo")}) {
    std::string bytes;
    const record_bytes::FileRead read =
        record_bytes::readLimitedFile(file, bytes, crypto::storedLimit(&key, kLargestDatabaseFile));
    // A missing file is skipped; a failed read, or a file that does not open with the key, is
    // counted as damaged.
    if (read.missing) continue;
    if (!read.ok || crypto::toPlainForm(&key, bytes) != crypto::OpenResult::Opened) {
      damaged.push_back(file);
    }
  }
  return damaged;
}

bool recoverReadableDatabase(const DatabasePath& path, const crypto::DatabaseKey* key) {
  // A journal beside the file shows that the program wrote there; finishing
  // its step may be what makes the files readable again.
  const bool readable =
      databaseReadable(path, key) ||
      (common::finishInterruptedTransaction(journalPath(path), kLargestDatabaseFile) &&
       databaseReadable(path, key));
  if (readable) recoverDatabaseFiles(path);
  return readable;
}

}  // namespace budget

#include "budget/data/database_files.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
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

const std::uint64_t kLargestDatabaseFile =
    std::max({kLongestPeriodFile, kHeaderRecordCount * kHeaderRecordSize, kMaxDictionaryBytes,
              kShoppingListFileSize, kNotesFileSize});

void recoverDatabaseFiles(const DatabasePath& path) {
  common::finishInterruptedTransaction(journalPath(path), kLargestDatabaseFile);
  for (const std::string& file : databaseFiles(path)) {
    ::unlink(common::temporaryPathOf(file).c_str());
  }
}

bool databaseReadable(const DatabasePath& path) {
  const auto db = std::make_unique<BudgetDatabase>();
  try {
    readHeader(path.headerPath(), *db);
  } catch (const common::FileError&) {
    return false;
  }
  return readPeriodFile(periodFilePath(path, db->periodCount), db->period);
}

bool recoverReadableDatabase(const DatabasePath& path) {
  // A journal beside the file shows that the program wrote there; finishing
  // its step may be what makes the files readable again.
  const bool readable =
      databaseReadable(path) ||
      (common::finishInterruptedTransaction(journalPath(path), kLargestDatabaseFile) &&
       databaseReadable(path));
  if (readable) recoverDatabaseFiles(path);
  return readable;
}

}  // namespace budget

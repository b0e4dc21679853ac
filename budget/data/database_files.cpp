#include "budget/data/database_files.h"

#include <unistd.h>

#include "budget/data/header_file.h"
#include "budget/data/period_io.h"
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

void recoverDatabaseFiles(const DatabasePath& path) {
  common::finishInterruptedTransaction(journalPath(path));
  for (const std::string& file : databaseFiles(path)) {
    ::unlink(common::temporaryPathOf(file).c_str());
  }
}

}  // namespace budget

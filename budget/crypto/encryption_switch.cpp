/*
 * Rewrites every file of a database from one layout to another as one FileTransaction. Each file
 * is read and turned into plain bytes with the old key, then staged in the stored form of the new
 * key, and only commit replaces the files. The header is staged first, carrying the new password
 * field. Any read that fails throws through failRead before commit.
 */
#include "budget/crypto/encryption_switch.h"

#include <memory>
#include <string>

#include "budget/crypto/sealed_files.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_io.h"
#include "budget/data/record_bytes.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/file_transaction.h"

namespace budget::crypto {
namespace {

[[noreturn]] void failRead(const std::string& file) {
  throw common::FileError(
      common::cp("Nie można odczytać pliku " + file + ". Pliki bazy pozostają bez zmian."));
}

// The plain bytes of a file of the database; false when it is not there.
bool readPlain(const std::string& file, const DatabaseKey* key, std::string& bytes) {
  // For a sealed file the limit grows by the container overhead, so a sealed file at the plain
  // maximum still fits.
  const record_bytes::FileRead read =
      record_bytes::readLimitedFile(file, bytes, storedLimit(key, kLargestDatabaseFile));
  if (read.missing) return false;
  // A file that is present but cannot be read, or does not open with `from`, aborts the whole
  // rewrite instead of being skipped.
  if (!read.ok || toPlainForm(key, bytes) != OpenResult::Opened) failRead(file);
  return true;
}

}  // namespace

bool rewriteDatabaseFiles(const DatabasePath& path, int periodCount, const DatabaseKey* from,
                          const DatabaseKey* to, const common::BoundedText<10>& headerPassword,
                          const RewriteProgress& progress) {
  common::FileTransaction step(journalPath(path));
  const std::string headerFile = path.savedHeaderPath();
  std::string bytes;
  const auto header = std::make_unique<BudgetDatabase>();
  // The header is required, unlike the side files: a missing header throws.
  if (!readPlain(headerFile, from, bytes) || !decodeHeader(bytes, *header)) failRead(headerFile);
  header->password = headerPassword;
  step.stage(headerFile, storedForm(to, encodeHeader(*header)));
  std::vector<std::string> others{path.file(".slz"), path.file(".snt"), path.file(".gwo")};
  for (int p = 1; p <= periodCount; ++p) others.push_back(periodFilePath(path, p));
  // The extra one counts the header, which is already staged, and done starts at 1 for the same
  // reason. With 3 periods, others holds 3 side files plus 3 period files, so total is 7.
  const int total = static_cast<int>(others.size()) + 1;
  int done = 1;
  for (const std::string& file : others) {
    // Leaving here uncommitted removes the staged files; nothing changed.
    if (progress && !progress(done, total)) return false;
    if (readPlain(file, from, bytes)) step.stage(file, storedForm(to, std::move(bytes)));
    ++done;
  }
  // The last report has done == total and still lets the user cancel before anything is replaced.
  if (progress && !progress(done, total)) return false;
  step.commit();
  return true;
}

}  // namespace budget::crypto

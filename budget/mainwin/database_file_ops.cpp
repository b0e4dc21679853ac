#include "budget/mainwin/database_file_ops.h"

#include <filesystem>
#include <system_error>

#include "budget/data/period_io.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failRename(const std::string& from, const std::string& to,
                             const std::error_code& error) {
  throw common::FileError(common::cp("Nie można zmienić nazwy pliku ") + common::cp(from) +
                          common::cp(" na ") + common::cp(to) + " (" + error.message() + ")");
}

[[noreturn]] void failRemove(const std::string& file, const std::error_code& error) {
  throw common::FileError(common::cp("Nie można usunąć pliku ") + common::cp(file) + " (" +
                          error.message() + ")");
}

// Deletes the file; false when it was not there.
bool removeExisting(const std::string& file) {
  std::error_code error;
  const bool removed = fs::remove(file, error);
  if (error) failRemove(file, error);
  return removed;
}

}  // namespace

PeriodFileRemoval::PeriodFileRemoval(const DatabasePath& path, int count, int period)
    : path_(path), count_(count), period_(period), lastMoved_(period) {}

std::string PeriodFileRemoval::fileOf(int period) const { return periodFilePath(path_, period); }

void PeriodFileRemoval::run() {
  const std::string removed = fileOf(period_);
  std::error_code error;
  if (fs::exists(removed, error)) {
    // Kept in memory until the renumbering has succeeded, so it can be put back.
    removedBytes_ = common::readWholeFile(removed, &removedFileExisted_);
    if (!removedFileExisted_) {
      throw common::FileError(common::cp("Nie można odczytać pliku ") + common::cp(removed));
    }
    removeExisting(removed);
  }
  for (int from = period_ + 1; from <= count_; ++from) {
    fs::rename(fileOf(from), fileOf(from - 1), error);
    if (error) {
      undo();
      failRename(fileOf(from), fileOf(from - 1), error);
    }
    lastMoved_ = from;
  }
}

void PeriodFileRemoval::undo() {
  std::error_code ignored;
  for (int moved = lastMoved_; moved > period_; --moved) {
    fs::rename(fileOf(moved - 1), fileOf(moved), ignored);
  }
  lastMoved_ = period_;
  if (!removedFileExisted_) return;
  try {
    common::writeFileAtomically(fileOf(period_), removedBytes_);
  } catch (const common::FileError&) {
    // The error that made us undo is the one the user must see.
  }
}

void deleteDatabaseFiles(const DatabasePath& path, int periodCount) {
  for (int period = 1; period <= periodCount; ++period)
    removeExisting(periodFilePath(path, period));
  removeExisting(path.savedHeaderPath());
  for (const char* extension : {".gwo", ".slz", ".snt"}) removeExisting(path.file(extension));
}

}  // namespace budget

/*
 * Loads and saves the register's two files for MeterStore and records each file a start could not
 * use. LoadMeterRegister first finishes or cleans up an interrupted save, then reads both
 * fixed-size blocks. Only when both are complete are their bytes copied into the register;
 * otherwise the register stays at its defaults. Each unusable file that exists becomes an
 * UnusedFile entry, and keepCopies tries to copy it at load and again before every save.
 * startReport turns those entries into the start message, and SaveMeterRegister throws rather than
 * write while any existing unused file still lacks a copy, then stages both blocks in one
 * journaled transaction.
 */
#include "verozize/meter_files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/file_transaction.h"
#include "verozize/kept_copies.h"

namespace verozize {
namespace {

namespace fs = std::filesystem;

// The first `size` bytes of the file; none when it is missing, shorter or
// unreadable. Nothing beyond them is read, however long the file.
std::optional<std::string> readBlock(const fs::path& file, std::size_t size) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file even one byte short of its block fails here, so a truncated file is never partly used.
  if (static_cast<std::size_t>(in.gcount()) != size) return std::nullopt;
  return bytes;
}

// Record i comes from bytes i × recordSize onward; for reading slot 3 that is byte 104 of the
// 52-byte records. The callers pass a block of exactly count × recordSize bytes and the first
// element of a register array, so first[i] stays inside that array.
template <typename Record>
void copyRecords(const std::string& block, std::size_t recordSize, Record* first, int count) {
  for (int i = 0; i < count; ++i) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(block.data()) + i * recordSize;
    std::copy_n(from, recordSize, first[i].bytes().begin());
  }
}

// The inverse of copyRecords: the records' raw bytes end to end, reserved bytes included, which is
// 2400 bytes for the 50 kinds and 52000 for the 1000 slots.
template <typename Record>
std::string recordBlock(const Record* first, int count) {
  std::string block;
  for (int i = 0; i < count; ++i) block.append(first[i].bytes().begin(), first[i].bytes().end());
  return block;
}

// A reading stored after the first empty slot would come back on the next
// start as soon as the gap is filled.
bool hasReadingsAfterCount(const MeterRegister& data) {
  for (int i = data.count() + 1; i <= kReadingSlots; ++i) {
    if (!data.reading(i).date().empty()) return true;
  }
  return false;
}

// The error_code overload keeps this from throwing; a path whose status cannot be read counts as
// absent and so gets no UnusedFile entry.
bool isThere(const fs::path& file) {
  std::error_code error;
  return fs::exists(file, error);
}

std::string pathText(const fs::path& file) { return common::cp(file.string()); }

// partner appears only in the PartnerUnusable text, and unfinishedError only in the Unfinished
// one.
std::string reasonText(const UnusedFile& unused, const fs::path& partner,
                       const std::string& unfinishedError) {
  const std::string file = pathText(unused.file);
  switch (unused.reason) {
    case UnusedFile::Reason::Damaged:
      return common::cp("Plik ") + file + common::cp(" jest uszkodzony; nie został wczytany.");
    case UnusedFile::Reason::LaterReadings:
      return common::cp("Plik ") + file +
             common::cp(" jest uszkodzony; odczyty zapisane za pustym wpisem pominięto.");
    case UnusedFile::Reason::PartnerUnusable:
      return common::cp("Plik ") + file + common::cp(" nie został wczytany, bo pliku ") +
             pathText(partner) + common::cp(" brak lub jest uszkodzony.");
    case UnusedFile::Reason::Unfinished:
      return common::cp("Plik ") + file +
             common::cp(
                 " nie został wczytany, bo nie udało się dokończyć ostatniego zapisu "
                 "rejestru: ") +
             unfinishedError;
  }
  return {};
}

// Without a copy, the text starts with the reason copying failed, as keepCopies stored it.
std::string copyText(const UnusedFile& unused) {
  if (!unused.copy.empty()) {
    return common::cp("Kopię pliku zachowano jako ") + pathText(unused.copy) + ".";
  }
  return unused.copyError +
         common::cp(". Plik pozostanie nienaruszony, dopóki rejestr nie zostanie zmieniony.");
}

}  // namespace

MeterStore::MeterStore(fs::path folder) : folder_(std::move(folder)) {}

// A FileError from finishing the journal propagates to LoadMeterRegister. The unlink results are
// ignored, so a temporary file that is not there changes nothing.
void MeterStore::finishInterruptedSave() {
  common::finishInterruptedTransaction(folder_ / kJournalFileName);
  // Temporary files of a save cut off before its journal was written.
  for (const char* name : {kKindsFileName, kReadingsFileName}) {
    ::unlink(common::temporaryPathOf(folder_ / name).c_str());
  }
}

bool MeterStore::loadFiles() {
  const fs::path kindsFile = folder_ / kKindsFileName;
  const fs::path readingsFile = folder_ / kReadingsFileName;
  const auto kinds = readBlock(kindsFile, kKindsFileSize);
  // When the kinds cannot be read, the readings file is not read at all.
  const auto readings = kinds ? readBlock(readingsFile, kReadingsFileSize) : std::nullopt;
  if (kinds && readings) {
    copyRecords(*kinds, kKindRecordSize, &register_.kind(1), kKindCount);
    copyRecords(*readings, kReadingRecordSize, &register_.reading(1), kReadingSlots);
    return true;
  }
  // The damaged file first: the user reads about it before its partner.
  const fs::path failed = kinds ? readingsFile : kindsFile;
  const fs::path partner = kinds ? kindsFile : readingsFile;
  // Only files that exist are listed. When the kinds cannot be read, the readings file is listed
  // as PartnerUnusable even though it was never read.
  for (const fs::path& file : {failed, partner}) {
    if (!isThere(file)) continue;
    unused_.push_back(
        {file,
         file == failed ? UnusedFile::Reason::Damaged : UnusedFile::Reason::PartnerUnusable,
         {},
         {}});
  }
  return false;
}

void MeterStore::keepCopies() {
  for (UnusedFile& unused : unused_) {
    // An entry that already has a copy is skipped, so a failed copy is retried at each save
    // without copying any file twice.
    if (!unused.copy.empty()) continue;
    try {
      unused.copy = keepCopyOf(unused.file);
      unused.copyError.clear();
    } catch (const common::FileError& error) {
      // The error is kept for the start report and for the exception SaveMeterRegister throws.
      unused.copyError = error.what();
    }
  }
}

void MeterStore::LoadMeterRegister() {
  // Everything from a previous load is reset first, so each call starts from scratch.
  register_ = MeterRegister();
  unused_.clear();
  unfinishedError_.clear();
  modified_ = false;
  try {
    finishInterruptedSave();
  } catch (const common::FileError& error) {
    // The files may be a mix of two saves: none of them is used.
    unfinishedError_ = error.what();
    for (const char* name : {kKindsFileName, kReadingsFileName}) {
      if (isThere(folder_ / name))
        unused_.push_back({folder_ / name, UnusedFile::Reason::Unfinished, {}, {}});
    }
  }
  // loadFiles is skipped after an unfinished save. On failure it has not touched the register, and
  // the assignment resets it to the defaults.
  if (unfinishedError_.empty() && !loadFiles()) register_ = MeterRegister();
  // The count comes from the loaded dates: with slots 1, 2 and 4 dated it is 2, and slot 4 is then
  // found by the check below and cleared by CompactMeterRegister.
  register_.RecountReadings();
  if (hasReadingsAfterCount(register_)) {
    register_.CompactMeterRegister();
    unused_.push_back({folder_ / kReadingsFileName, UnusedFile::Reason::LaterReadings, {}, {}});
  }
  // Copies are taken before anything can write over the files, including the readings file whose
  // later readings were just dropped in memory.
  keepCopies();
}

std::string MeterStore::startReport() const {
  std::string report;
  bool defaultsTaken = false;
  for (const UnusedFile& unused : unused_) {
    const fs::path partner =
        folder_ / (unused.file.filename() == kKindsFileName ? kReadingsFileName : kKindsFileName);
    report += reasonText(unused, partner, unfinishedError_) + ' ' + copyText(unused) + '\n';
    // A start that only dropped later readings kept the loaded kinds and readings, so only the
    // other reasons add the default-kinds sentence.
    defaultsTaken = defaultsTaken || unused.reason != UnusedFile::Reason::LaterReadings;
  }
  if (defaultsTaken) {
    report += common::cp("Rejestr zaczyna pracę z domyślnymi opisami liczników, bez odczytów.");
  }
  while (!report.empty() && report.back() == '\n') report.pop_back();
  return report;
}

void MeterStore::SaveMeterRegister() {
  keepCopies();
  for (const UnusedFile& unused : unused_) {
    // A file that exists without a copy would be replaced with nothing kept, so the save throws
    // its copy error before staging anything.
    if (unused.copy.empty() && isThere(unused.file)) throw common::FileError(unused.copyError);
  }
  common::FileTransaction step(folder_ / kJournalFileName);
  step.stage(folder_ / kKindsFileName, recordBlock(&register_.kind(1), kKindCount));
  step.stage(folder_ / kReadingsFileName, recordBlock(&register_.reading(1), kReadingSlots));
  step.commit();
  // The entries are dropped only after a successful commit; if commit throws, they remain and the
  // next save retries the missing copies.
  unused_.clear();
}

}  // namespace verozize

#include "verozize/meter_files.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "common/atomic_file.h"
#include "common/cp1250.h"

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
  if (static_cast<std::size_t>(in.gcount()) != size) return std::nullopt;
  return bytes;
}

template <typename Record>
void copyRecords(const std::string& block, std::size_t recordSize, Record* first, int count) {
  for (int i = 0; i < count; ++i) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(block.data()) + i * recordSize;
    std::copy_n(from, recordSize, first[i].bytes().begin());
  }
}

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

}  // namespace

MeterStore::MeterStore(fs::path folder) : folder_(std::move(folder)) {}

bool MeterStore::loadFiles() {
  const auto kinds = readBlock(folder_ / kKindsFileName, kKindsFileSize);
  if (!kinds) return false;
  const auto readings = readBlock(folder_ / kReadingsFileName, kReadingsFileSize);
  if (!readings) return false;
  copyRecords(*kinds, kKindRecordSize, &register_.kind(1), kKindCount);
  copyRecords(*readings, kReadingRecordSize, &register_.reading(1), kReadingSlots);
  return true;
}

void MeterStore::setAsideExistingFiles() {
  for (const char* name : {kKindsFileName, kReadingsFileName}) {
    std::error_code error;
    if (fs::exists(folder_ / name, error)) setAside_.push_back(folder_ / name);
  }
}

void MeterStore::LoadMeterRegister() {
  register_ = MeterRegister();
  setAside_.clear();
  modified_ = false;
  if (!loadFiles()) {
    register_ = MeterRegister();
    setAsideExistingFiles();
  }
  register_.RecountReadings();
  if (hasReadingsAfterCount(register_)) {
    register_.CompactMeterRegister();
    setAside_.push_back(folder_ / kReadingsFileName);
  }
}

void MeterStore::SaveMeterRegister() {
  for (const fs::path& file : setAside_) {
    std::error_code error;
    fs::copy_file(file, fs::path(file.string() + kSetAsideSuffix),
                  fs::copy_options::overwrite_existing, error);
    if (error && fs::exists(file)) {
      throw common::FileError(common::cp("Nie można zachować kopii pliku " + file.string() +
                                         " (" + error.message() + ")"));
    }
  }
  setAside_.clear();
  common::writeFileAtomically(folder_ / kKindsFileName,
                              recordBlock(&register_.kind(1), kKindCount));
  common::writeFileAtomically(folder_ / kReadingsFileName,
                              recordBlock(&register_.reading(1), kReadingSlots));
}

}  // namespace verozize

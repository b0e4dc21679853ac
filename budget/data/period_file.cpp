#include "budget/data/period_file.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>

#include "budget/crypto/sealed_files.h"
#include "budget/data/file_key.h"
#include "budget/data/period_row.h"
#include "budget/data/record_bytes.h"
#include "common/atomic_file.h"
#include "common/input_file.h"

namespace budget {
namespace {

using namespace record_bytes;

using namespace period_row;

constexpr std::size_t kDayLength = 2;
static_assert(kRecordSize == kPeriodRecordSize);
constexpr std::size_t kEndRecordSize = 7 * kPeriodRecordSize;
constexpr std::size_t kFixedRecordsSize = 2 * kFixedSlotCount * kPeriodRecordSize;
static_assert(kLongestPeriodFile ==
              kLedgerCount * (kLedgerCapacity + 1) * kPeriodRecordSize + kFixedRecordsSize);

// The date field "fu2u", stored unscrambled; a data record's date has length
// 10 or 0, so it is never taken for this.
constexpr std::uint8_t kEndMark[] = {4, 'f', 'u', '2', 'u'};

bool isEndRecord(ConstBytes record) {
  return std::equal(std::begin(kEndMark), std::end(kEndMark), record.begin());
}

// Walks the file record by record.
class RecordReader {
 public:
  explicit RecordReader(ConstBytes file) : file_(file) {}
  bool atEnd() const { return position_ >= file_.size(); }
  // The next complete record; nothing when fewer than 72 bytes remain.
  std::optional<ConstBytes> next() {
    if (file_.size() - position_ < kPeriodRecordSize) return std::nullopt;
    const ConstBytes record = file_.subspan(position_, kPeriodRecordSize);
    position_ += kPeriodRecordSize;
    return record;
  }

 private:
  ConstBytes file_;
  std::size_t position_ = 0;
};

enum class BlockResult { Complete, ReadError, TooManyRows };

// Hands out a period file's records in order, reading the file a block of
// records at a time into a buffer it reuses: reading a full period (2 MB)
// whole would take as much memory again, only to copy it into the ledgers.
// Stops at the longest period file, as a whole read would. Anything but a
// regular file fails.
class FileRecordReader {
 public:
  explicit FileRecordReader(const std::string& path) : in_(path) {
    std::size_t size = 0;
    failed_ = !in_.isOpen() || !in_.regularFileSize(size);
  }
  bool failed() const { return failed_; }
  bool atEnd() { return !fill(); }
  // True when the file is sealed: only the database's key reads it, and its
  // bytes must never be taken for records.
  bool sealed() {
    return fill() && crypto::looksSealed(std::string_view(
                         reinterpret_cast<const char*>(buffer_.data()) + position_, held_ - position_));
  }
  std::optional<ConstBytes> next() {
    if (!fill() || held_ - position_ < kPeriodRecordSize) return std::nullopt;
    const ConstBytes record = ConstBytes(buffer_).subspan(position_, kPeriodRecordSize);
    position_ += kPeriodRecordSize;
    return record;
  }

 private:
  static constexpr std::size_t kBlockRecords = 512;

  // True when a byte is left to hand out; reads the next block once the
  // buffer's records are handed out. A cut record stays where it is: the
  // file ends there (blocks are whole records until the end).
  bool fill() {
    if (position_ < held_) return true;
    if (failed_ || read_ >= kLongestPeriodFile) return false;
    const std::size_t wanted = std::min(buffer_.size(), kLongestPeriodFile - read_);
    failed_ = !in_.read(buffer_.data(), wanted, held_);
    position_ = 0;
    read_ += held_;
    return !failed_ && held_ > 0;
  }

  common::InputFile in_;
  std::array<std::uint8_t, kBlockRecords * kPeriodRecordSize> buffer_{};
  std::size_t held_ = 0;
  std::size_t position_ = 0;
  std::size_t read_ = 0;
  bool failed_ = false;
};

template <typename Reader>
BlockResult readLedgerBlock(Reader& reader, PeriodData& period, LedgerKind kind) {
  Ledger& ledger = period.ledger(kind);
  ledger.clear();
  while (const auto record = reader.next()) {
    if (isEndRecord(*record)) return BlockResult::Complete;
    LedgerEntry* entry = ledger.appendUnset();
    if (!entry) return BlockResult::TooManyRows;
    period_row::decodeRow(*record, kind, *entry);
  }
  return BlockResult::ReadError;
}

template <typename Reader>
bool readFixedIncomes(Reader& reader, PeriodData& period) {
  for (FixedIncome& slot : period.fixedIncomes) {
    const auto record = reader.next();
    if (!record) return false;
    FieldCopy day(*record, kDateAt, kDayLength);
    unscrambleDate(day.bytes());
    slot.day = day.length() == 0 ? common::kDefaultRowDate.substr(0, kDayLength) : day.text();
    slot.amount = getDouble(*record, kAmountAt);
    slot.active = (*record)[kCodeAt] == 1;
    FieldCopy description(*record, kDescriptionAt, kDescriptionLength);
    unscrambleText(description.bytes());
    slot.description = description.text();
  }
  return true;
}

// Files of older versions end after Ror1: they hold no fixed expenses, so
// the slots are emptied (group code 0) rather than left as the period loaded
// before had them.
template <typename Reader>
bool readFixedExpenses(Reader& reader, PeriodData& period) {
  for (FixedExpense& slot : period.fixedExpenses) slot = FixedExpense{};
  if (reader.atEnd()) return true;
  for (FixedExpense& slot : period.fixedExpenses) {
    const auto record = reader.next();
    if (!record) return false;
    slot.active = (*record)[kDateAt + 1] == 'T';
    slot.code = (*record)[kCodeAt] == 0 ? 1 : (*record)[kCodeAt];
    slot.amount = getDouble(*record, kAmountAt);
    FieldCopy description(*record, kDescriptionAt, kDescriptionLength);
    unscrambleText(description.bytes());
    slot.description = description.text();
  }
  return true;
}

template <typename Reader>
bool readRequiredBlock(Reader& reader, PeriodData& period, LedgerKind kind) {
  return readLedgerBlock(reader, period, kind) == BlockResult::Complete;
}

// Ror2 and Ror3 may be cut short: they keep the rows read so far.
template <typename Reader>
bool readOptionalBlock(Reader& reader, PeriodData& period, LedgerKind kind) {
  return readLedgerBlock(reader, period, kind) != BlockResult::TooManyRows;
}

class RecordWriter {
 public:
  // Room is kept for the container of an encrypted database, so that
  // sealing the period needs no second buffer.
  explicit RecordWriter(std::size_t recordCount) {
    bytes_.reserve(recordCount * kPeriodRecordSize + crypto::kContainerOverhead);
    bytes_.resize(recordCount * kPeriodRecordSize);
  }
  Bytes next() {
    const Bytes record = bytesOf(bytes_).subspan(position_, kPeriodRecordSize);
    position_ += kPeriodRecordSize;
    return record;
  }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

void putDescription(Bytes record, std::string_view description) {
  putText(record, kDescriptionAt, kDescriptionLength, description);
  scrambleText(field(record, kDescriptionAt, kDescriptionLength));
}

void writeLedgerBlock(RecordWriter& writer, const PeriodData& period, LedgerKind kind) {
  for (const LedgerEntry& entry : period.ledger(kind)) encodeRow(entry, kind, writer.next());
  const Bytes end = writer.next();
  std::copy(std::begin(kEndMark), std::end(kEndMark), end.begin());
}

void writeFixedIncomes(RecordWriter& writer, const PeriodData& period) {
  for (const FixedIncome& slot : period.fixedIncomes) {
    const Bytes record = writer.next();
    putText(record, kDateAt, kDayLength, slot.day);
    scrambleDate(field(record, kDateAt, kDayLength));
    putDouble(record, kAmountAt, slot.amount);
    record[kCodeAt] = slot.active ? 1 : 0;
    putDescription(record, slot.description);
  }
}

void writeFixedExpenses(RecordWriter& writer, const PeriodData& period) {
  for (const FixedExpense& slot : period.fixedExpenses) {
    const Bytes record = writer.next();
    putText(record, kDateAt, 1, slot.active ? "T" : "N");
    putDouble(record, kAmountAt, slot.amount);
    record[kCodeAt] = slot.code;
    putDescription(record, slot.description);
  }
}

std::size_t recordCount(const PeriodData& period) {
  std::size_t rows = 0;
  for (const Ledger& ledger : period.ledgers) rows += static_cast<std::size_t>(ledger.count());
  return rows + (kEndRecordSize + kFixedRecordsSize) / kPeriodRecordSize;
}

// What encodePeriod leaves in a string[n] field after its text's last
// character: zeros, scrambled.
struct ScrambledZeros {
  std::array<std::uint8_t, kDescriptionLength + 1> description{};
  std::array<std::uint8_t, kDateLength + 1> date{};
};

const ScrambledZeros& scrambledZeros() {
  static const ScrambledZeros zeros = [] {
    ScrambledZeros z;
    scrambleText(z.description);
    scrambleDate(z.date);
    return z;
  }();
  return zeros;
}

bool allZero(ConstBytes record, std::size_t from, std::size_t to) {
  return std::all_of(record.begin() + from, record.begin() + to, [](auto b) { return b == 0; });
}

// A scrambled string[n] field as encodePeriod writes it: the length within
// n, the scrambled zeros after the text and, with the text scheme's wrap by
// 255, no character that reads back as another (0 at an odd position, 255 at
// an even one). `zeros` is the field's scrambled-zero pattern.
bool isSavedField(ConstBytes record, std::size_t at, std::size_t n,
                  std::span<const std::uint8_t> zeros, bool wrapsBy255) {
  const std::size_t length = record[at];
  if (length > n) return false;
  const std::uint8_t* chars = record.data() + at;  // chars[j]: position j
  if (!std::equal(chars + length + 1, chars + n + 1, zeros.begin() + length + 1)) return false;
  bool lost = false;
  for (std::size_t j = 1; wrapsBy255 && j <= length; ++j) {
    lost |= chars[j] == (j % 2 == 1 ? 0 : 255);
  }
  return !lost;
}

bool isSavedDescription(ConstBytes record) {
  return isSavedField(record, kDescriptionAt, kDescriptionLength,
                      scrambledZeros().description, true) &&
         allZero(record, kDescriptionAt + kDescriptionLength + 1, kPeriodRecordSize);
}

// The date (or day) field of `width` characters. An empty one reads as the
// default date, so a saved one is never empty.
bool isSavedDate(ConstBytes record, std::size_t width) {
  return record[kDateAt] != 0 &&
         isSavedField(record, kDateAt, width, scrambledZeros().date, false) &&
         allZero(record, kDateAt + width + 1, kAmountAt);
}

bool isSavedRow(ConstBytes record, LedgerKind kind) {
  // A group of 0 reads as 1; income rows have no group.
  const bool codeSaved = hasCode(kind) ? record[kCodeAt] != 0 : record[kCodeAt] == 0;
  return codeSaved && isSavedDate(record, kDateLength) && isSavedDescription(record);
}

bool isSavedBlock(RecordReader& reader, LedgerKind kind) {
  for (int rows = 0;; ++rows) {
    const auto record = reader.next();
    if (!record) return false;
    if (isEndRecord(*record)) return allZero(*record, std::size(kEndMark), kPeriodRecordSize);
    if (rows == kLedgerCapacity || !isSavedRow(*record, kind)) return false;
  }
}

bool isSavedFixedIncome(ConstBytes record) {
  return record[kCodeAt] <= 1 && isSavedDate(record, kDayLength) && isSavedDescription(record);
}

bool isSavedFixedExpense(ConstBytes record) {
  return record[kDateAt] == 1 && (record[kDateAt + 1] == 'T' || record[kDateAt + 1] == 'N') &&
         allZero(record, kDateAt + 2, kAmountAt) && record[kCodeAt] != 0 &&
         isSavedDescription(record);
}

template <typename Check>
bool areSavedSlots(RecordReader& reader, Check isSaved) {
  for (int slot = 0; slot < kFixedSlotCount; ++slot) {
    const auto record = reader.next();
    if (!record || !isSaved(*record)) return false;
  }
  return true;
}

template <typename Reader>
bool decodeRecords(Reader& reader, PeriodData& period) {
  for (LedgerKind kind : {LedgerKind::Rozchod, LedgerKind::Przychod, LedgerKind::Dlugi}) {
    if (!readRequiredBlock(reader, period, kind)) return false;
  }
  if (reader.atEnd()) {
    period.ledger(LedgerKind::Planowanie).clear();
  } else if (!readRequiredBlock(reader, period, LedgerKind::Planowanie)) {
    return false;
  }
  return readFixedIncomes(reader, period) && readRequiredBlock(reader, period, LedgerKind::Ror1) &&
         readFixedExpenses(reader, period) && readOptionalBlock(reader, period, LedgerKind::Ror2) &&
         readOptionalBlock(reader, period, LedgerKind::Ror3);
}

}  // namespace

bool isSavedPeriod(std::string_view bytes) {
  RecordReader reader(bytesOf(bytes));
  for (LedgerKind kind : {LedgerKind::Rozchod, LedgerKind::Przychod, LedgerKind::Dlugi,
                          LedgerKind::Planowanie}) {
    if (!isSavedBlock(reader, kind)) return false;
  }
  return areSavedSlots(reader, isSavedFixedIncome) && isSavedBlock(reader, LedgerKind::Ror1) &&
         areSavedSlots(reader, isSavedFixedExpense) && isSavedBlock(reader, LedgerKind::Ror2) &&
         isSavedBlock(reader, LedgerKind::Ror3) && reader.atEnd();
}

std::string savedPeriodBytes(const std::string& path, PeriodData& scratch, bool& readable,
                             const crypto::DatabaseKey* key) {
  std::string stored;
  readable = readRegularFile(path, stored, crypto::storedLimit(key, kLongestPeriodFile));
  std::string bytes = stored;
  readable = readable && crypto::toPlainForm(key, bytes) == crypto::OpenResult::Opened;
  // A sealed file that opens with the key was written by this program's key
  // already: its own bytes go on.
  if (readable && isSavedPeriod(bytes)) return stored;
  readable = readable && decodePeriod(bytes, scratch);
  if (!readable) {
    clearPeriodLedgers(scratch);
    scratch.fixedIncomes = {};
    scratch.fixedExpenses = {};
  }
  return crypto::storedForm(key, encodePeriod(scratch));
}

bool decodePeriod(std::string_view bytes, PeriodData& period) {
  RecordReader reader(bytesOf(bytes));
  return decodeRecords(reader, period);
}

bool readPeriodFile(const std::string& path, PeriodData& period,
                    const crypto::DatabaseKey* key) {
  if (key) {
    std::string bytes;
    return readRegularFile(path, bytes, crypto::storedLimit(key, kLongestPeriodFile)) &&
           crypto::toPlainForm(key, bytes) == crypto::OpenResult::Opened &&
           decodePeriod(bytes, period);
  }
  FileRecordReader reader(path);
  return !reader.failed() && !reader.sealed() && decodeRecords(reader, period) && !reader.failed();
}

std::string encodePeriod(const PeriodData& period) {
  RecordWriter writer(recordCount(period));
  writeLedgerBlock(writer, period, LedgerKind::Rozchod);
  writeLedgerBlock(writer, period, LedgerKind::Przychod);
  writeLedgerBlock(writer, period, LedgerKind::Dlugi);
  writeLedgerBlock(writer, period, LedgerKind::Planowanie);
  writeFixedIncomes(writer, period);
  writeLedgerBlock(writer, period, LedgerKind::Ror1);
  writeFixedExpenses(writer, period);
  writeLedgerBlock(writer, period, LedgerKind::Ror2);
  writeLedgerBlock(writer, period, LedgerKind::Ror3);
  return writer.take();
}

void writePeriodFile(const std::string& path, const PeriodData& period,
                     const crypto::DatabaseKey* key) {
  common::writeFileAtomically(path, crypto::storedForm(key, encodePeriod(period)));
}

}  // namespace budget

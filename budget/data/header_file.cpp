/*
 * Converts the four-record header file to and from a BudgetDatabase. Encoding fills a zeroed
 * buffer. Record 1 gets the scrambled texts, two raw bytes and the period table. Records 2..4 each
 * get one plain bank account and a copy of groups 32..61. Decoding reads the same offsets back and
 * takes groups 32..61 from record 2 only. readHeader and writeHeader wrap this with the crypto
 * calls and pass the optional key through.
 */
#include "budget/data/header_file.h"

#include <algorithm>

#include "budget/crypto/sealed_files.h"
#include "budget/data/file_key.h"
#include "budget/data/record_bytes.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {
namespace {

using namespace record_bytes;

// Record 1.
constexpr std::size_t kOwnerAt = 0;
// Each offset follows from the string fields before it, each a length byte plus its characters:
// owner string[40] takes 41 bytes, so other data starts at 41, and its 256 bytes end at 297.
constexpr std::size_t kOtherDataAt = 41;
constexpr std::size_t kCreatedAt = 297;
constexpr std::size_t kLastSaveAt = 308;
constexpr std::size_t kPeriodCountAt = 319;
constexpr std::size_t kAskBeforeDeleteAt = 320;
constexpr std::size_t kPasswordAt = 321;
constexpr std::size_t kGroupsAt = 332;  // codes 1..30 in record 1, 32..61 in the others
// A group slot is a string[10], 11 bytes, so 30 slots starting at 332 end at 662, where the period
// table begins.
constexpr std::size_t kGroupSize = 11;
constexpr std::size_t kPeriodsAt = 662;
// A period entry is its dates string[20] (21 bytes) and then its name string[40] at 21 (41 bytes),
// 62 in all: 662 + 100 × 62 = 6862 fills the record.
constexpr std::size_t kPeriodSize = 62;
constexpr std::size_t kPeriodNameAt = 21;
// Records 2..4.
constexpr std::size_t kAccountNameAt = 0;
constexpr std::size_t kPackedAt = 41;
constexpr std::size_t kOpenedAt = 297;
// The packed field holds the number in its first 40 characters and the holder in the next 200; the
// last 10 of the 250 are blanks.
constexpr std::size_t kPackedNumberWidth = 40;
constexpr std::size_t kPackedHolderWidth = 200;
constexpr std::size_t kPackedWidth = 250;
constexpr std::size_t kFirstUpperGroup = 32;
constexpr std::size_t kLastUpperGroup = 61;
constexpr std::size_t kLowerGroupCount = 30;

void putScrambled(Bytes record, std::size_t offset, std::size_t n, std::string_view text) {
  putText(record, offset, n, text);
  // Scrambling covers all n character positions, not only the text's length, so the field's
  // padding is scrambled too.
  scrambleText(field(record, offset, n));
}

std::string getUnscrambled(ConstBytes record, std::size_t offset, std::size_t n) {
  // The field is copied so that unscrambling never writes into the read-only record.
  FieldCopy copy(record, offset, n);
  unscrambleText(copy.bytes());
  return std::string(copy.text());
}

std::size_t periodAt(std::size_t index) { return kPeriodsAt + kPeriodSize * index; }

void encodeDatabaseRecord(const BudgetDatabase& db, Bytes record) {
  putScrambled(record, kOwnerAt, 40, db.ownerName);
  putScrambled(record, kOtherDataAt, 255, db.otherData);
  putScrambled(record, kCreatedAt, 10, db.createdDate);
  putScrambled(record, kLastSaveAt, 10, db.lastSaveDate);
  record[kPeriodCountAt] = db.periodCount;
  record[kAskBeforeDeleteAt] = db.askBeforeDelete ? 1 : 0;
  putScrambled(record, kPasswordAt, 10, db.password);
  for (std::size_t c = 1; c <= kLowerGroupCount; ++c) {
    putScrambled(record, kGroupsAt + kGroupSize * (c - 1), 10, db.groupNames[c]);
  }
  for (std::size_t p = 0; p < db.periods.size(); ++p) {
    putScrambled(record, periodAt(p), 20, db.periods[p].dates);
    putScrambled(record, periodAt(p) + kPeriodNameAt, 40, db.periods[p].name);
  }
}

// The number padded with blanks to 40 characters, the holder, the whole
// padded with blanks to 250 characters.
std::string packNumberAndHolder(const BankAccountInfo& account) {
  std::string packed(account.number.view());
  packed.resize(kPackedNumberWidth, ' ');
  packed += account.holder.view();
  packed.resize(kPackedWidth, ' ');
  return packed;
}

// Account records are plain text. Each one carries its own copy of groups 32..61, but decoding
// reads them from the first account record only.
void encodeAccountRecord(const BankAccountInfo& account, const GroupNames& groups, Bytes record) {
  putText(record, kAccountNameAt, 40, account.name);
  putText(record, kPackedAt, 255, packNumberAndHolder(account));
  putText(record, kOpenedAt, 10, account.openedDate);
  for (std::size_t c = kFirstUpperGroup; c <= kLastUpperGroup; ++c) {
    putText(record, kGroupsAt + kGroupSize * (c - kFirstUpperGroup), 10, groups[c]);
  }
}

void decodeDatabaseRecord(ConstBytes record, BudgetDatabase& db) {
  db.ownerName = getUnscrambled(record, kOwnerAt, 40);
  db.otherData = getUnscrambled(record, kOtherDataAt, 255);
  db.createdDate = getUnscrambled(record, kCreatedAt, 10);
  db.lastSaveDate = getUnscrambled(record, kLastSaveAt, 10);
  // Later code indexes the period table by this count, so it is kept in range.
  db.periodCount =
      static_cast<std::uint8_t>(std::clamp<int>(record[kPeriodCountAt], 1, kMaxPeriods));
  db.askBeforeDelete = record[kAskBeforeDeleteAt] != 0;
  db.password = getUnscrambled(record, kPasswordAt, 10);
  for (std::size_t c = 1; c <= kLowerGroupCount; ++c) {
    db.groupNames[c] = getUnscrambled(record, kGroupsAt + kGroupSize * (c - 1), 10);
  }
  for (std::size_t p = 0; p < db.periods.size(); ++p) {
    db.periods[p].dates = getUnscrambled(record, periodAt(p), 20);
    db.periods[p].name = getUnscrambled(record, periodAt(p) + kPeriodNameAt, 40);
  }
}

void decodeAccountRecord(ConstBytes record, BankAccountInfo& account) {
  account.name = getText(record, kAccountNameAt, 40);
  const std::string_view packed = getText(record, kPackedAt, 255);
  account.number = packed.substr(0, kPackedNumberWidth);
  // The holder starts after the 40-character number. min keeps substr's start inside a shorter
  // text, which then yields an empty holder.
  account.holder = packed.substr(std::min(packed.size(), kPackedNumberWidth), kPackedHolderWidth);
  account.openedDate = getText(record, kOpenedAt, 10);
}

void clearAccounts(BudgetDatabase& db) {
  for (BankAccountInfo& account : db.bankAccounts) {
    account.name.clear();
    account.number.clear();
    account.holder.clear();
    account.openedDate.clear();
  }
  resetUpperGroupNames(db.groupNames);
}

ConstBytes headerRecord(ConstBytes file, std::size_t index) {
  return file.subspan(index * kHeaderRecordSize, kHeaderRecordSize);
}

}  // namespace

void readHeader(const std::string& path, BudgetDatabase& db, const crypto::DatabaseKey* key) {
  std::string bytes;
  // An unreadable file, one that does not open with the key, or an incomplete record 1 all lead to
  // the same FileError.
  if (!readRegularFile(path, bytes,
                       crypto::storedLimit(key, kHeaderRecordCount * kHeaderRecordSize)) ||
      crypto::toPlainForm(key, bytes) != crypto::OpenResult::Opened || !decodeHeader(bytes, db)) {
    throw common::FileError(common::cp("Nie można odczytać pliku " + path));
  }
}

bool decodeHeader(std::string_view bytes, BudgetDatabase& db) {
  if (bytes.size() < kHeaderRecordSize) return false;
  // Bytes past the fourth record are ignored.
  bytes = bytes.substr(0, kHeaderRecordCount * kHeaderRecordSize);
  const ConstBytes file = bytesOf(bytes);
  decodeDatabaseRecord(headerRecord(file, 0), db);
  // A file that holds record 1 but not all four, for example 2 × 6862 bytes, is treated as record
  // 1 alone: the partial account records are not read.
  if (file.size() < kHeaderRecordCount * kHeaderRecordSize) {
    clearAccounts(db);
    return true;
  }
  for (std::size_t a = 0; a < db.bankAccounts.size(); ++a) {
    decodeAccountRecord(headerRecord(file, a + 1), db.bankAccounts[a]);
  }
  const ConstBytes firstAccount = headerRecord(file, 1);
  for (std::size_t c = kFirstUpperGroup; c <= kLastUpperGroup; ++c) {
    db.groupNames[c] = getText(firstAccount, kGroupsAt + kGroupSize * (c - kFirstUpperGroup), 10);
  }
  return true;
}

std::string encodeHeader(const BudgetDatabase& db) {
  // The buffer starts zeroed, so any byte that no field covers is stored as zero.
  std::string bytes(kHeaderRecordCount * kHeaderRecordSize, '\0');
  const Bytes file = bytesOf(bytes);
  encodeDatabaseRecord(db, file.first(kHeaderRecordSize));
  for (std::size_t a = 0; a < db.bankAccounts.size(); ++a) {
    encodeAccountRecord(db.bankAccounts[a], db.groupNames,
                        file.subspan((a + 1) * kHeaderRecordSize, kHeaderRecordSize));
  }
  return bytes;
}

void writeHeader(const std::string& path, const BudgetDatabase& db,
                 const crypto::DatabaseKey* key) {
  common::writeFileAtomically(path, crypto::storedForm(key, encodeHeader(db)));
}

}  // namespace budget

#pragma once
// One ledger of a period: rows in the order they were added, inserted or
// last sorted, held in a table of 3999 rows.

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/bounded_text.h"
#include "common/date_text.h"

namespace budget {

using common::DateText;
using Description = common::BoundedText<40>;

inline constexpr int kLedgerCapacity = 3999;
inline constexpr int kLedgerCount = 7;

// The seven ledgers of a period; the values are stored wherever a ledger is
// named by number. A ledger's tab in the main window is its value plus 2.
enum class LedgerKind : std::uint8_t {
  Rozchod = 1,
  Przychod = 2,
  Dlugi = 3,
  Planowanie = 4,
  Ror1 = 5,
  Ror2 = 6,
  Ror3 = 7,
};

inline constexpr std::array<LedgerKind, kLedgerCount> kAllLedgers = {
    LedgerKind::Rozchod, LedgerKind::Przychod, LedgerKind::Dlugi, LedgerKind::Planowanie,
    LedgerKind::Ror1,    LedgerKind::Ror2,     LedgerKind::Ror3,
};

inline constexpr int ledgerTabIndex(LedgerKind kind) { return static_cast<int>(kind) + 2; }
inline constexpr int ledgerSlot(LedgerKind kind) { return static_cast<int>(kind) - 1; }

// Built field by field or from the four values in the order a row shows them.
// The amount is held first: behind the 11-byte date it would be padded, and a
// row would take 72 bytes instead of 64 (28,000 rows in a full period).
struct LedgerEntry {
  LedgerEntry() = default;
  LedgerEntry(DateText date, double amount, std::uint8_t code, Description description)
      : amount(amount), date(date), code(code), description(description) {}

  double amount = 0.0;
  DateText date;
  std::uint8_t code = 0;  // group, debt kind or bank operation; unused for income
  Description description;
};
static_assert(sizeof(LedgerEntry) == 64);

// The table's room is taken at the first row and never initialised: rows
// are written as they are added, so memory the system has not been written
// to stays unused and an empty or short ledger costs little. Copies copy the
// rows in use only.
class Ledger {
 public:
  Ledger() = default;
  Ledger(const Ledger& other);
  Ledger& operator=(const Ledger& other);
  Ledger(Ledger&& other) noexcept;
  Ledger& operator=(Ledger&& other) noexcept;
  ~Ledger() = default;

  int count() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ >= kLedgerCapacity; }

  // Rows are indexed from 0 to count() - 1.
  const LedgerEntry& row(int index) const { return rows_.get()[index]; }
  LedgerEntry& row(int index) { return rows_.get()[index]; }

  // Appends a row; false (and nothing changes) when the ledger is full.
  bool append(const LedgerEntry& entry);
  // Appends a row for the caller to fill in place, every field of it: the
  // slot holds whatever it held before. The file reader fills 28,000 rows
  // this way. nullptr (and nothing changes) when the ledger is full.
  LedgerEntry* appendUnset();
  // Inserts a row before index; false when the ledger is full.
  bool insert(int index, const LedgerEntry& entry);
  // Removes rows first..last (inclusive).
  void erase(int first, int last);
  void clear() { count_ = 0; }

  const LedgerEntry* begin() const { return rows_.get(); }
  const LedgerEntry* end() const { return rows_.get() + count_; }
  LedgerEntry* begin() { return rows_.get(); }
  LedgerEntry* end() { return rows_.get() + count_; }

 private:
  struct ReturnRoom {
    void operator()(LedgerEntry* rows) const;
  };
  // The table, taken now if the ledger has none yet.
  LedgerEntry* room();

  std::unique_ptr<LedgerEntry, ReturnRoom> rows_;
  int count_ = 0;
};

}  // namespace budget

#pragma once
// The database held in memory: owner data, password, group names, the table
// of periods, the three bank accounts and the loaded period.

#include <array>
#include <cstdint>

#include "budget/data/ledger.h"
#include "budget/data/names.h"
#include "common/bounded_text.h"

namespace budget {

using common::BoundedText;

inline constexpr int kMaxPeriods = 100;
inline constexpr int kBankAccountCount = 3;
inline constexpr int kFixedSlotCount = 5;

struct FixedIncome {
  bool active = false;
  BoundedText<2> day;  // day of the month; kept, not shown
  double amount = 0.0;
  Description description;
};

struct FixedExpense {
  bool active = false;
  std::uint8_t code = 0;  // expense group
  double amount = 0.0;
  Description description;
};

struct AccountingPeriod {
  // Creation date followed by modification date ("brak" until first saved).
  BoundedText<20> dates;
  BoundedText<40> name;

  std::string_view createdDate() const { return dates.view().substr(0, 10); }
  std::string_view modifiedDate() const {
    return dates.size() > 10 ? dates.view().substr(10) : std::string_view{};
  }
};

struct BankAccountInfo {
  BoundedText<30> name;
  BoundedText<40> number;
  BoundedText<200> holder;
  DateText openedDate;  // may be empty
};

// The seven ledgers and the fixed slots of the loaded period.
struct PeriodData {
  std::array<Ledger, kLedgerCount> ledgers;
  std::array<FixedIncome, kFixedSlotCount> fixedIncomes;
  std::array<FixedExpense, kFixedSlotCount> fixedExpenses;

  Ledger& ledger(LedgerKind kind) { return ledgers[static_cast<std::size_t>(ledgerSlot(kind))]; }
  const Ledger& ledger(LedgerKind kind) const {
    return ledgers[static_cast<std::size_t>(ledgerSlot(kind))];
  }
};

struct BudgetDatabase {
  BoundedText<40> ownerName;
  BoundedText<255> otherData;  // multi-line; line breaks kept in the text
  DateText createdDate;
  DateText lastSaveDate;
  std::uint8_t periodCount = 0;  // 1..100 while a database is loaded
  bool askBeforeDelete = false;
  BoundedText<10> password;                           // empty: no password
  GroupNames groupNames;                              // entry 0 unused, entry 31 "DOKONANE"
  std::array<AccountingPeriod, kMaxPeriods> periods;  // entries 0..periodCount-1 in use
  std::array<BankAccountInfo, kBankAccountCount> bankAccounts;
  PeriodData period;

  // Period number p is 1-based.
  AccountingPeriod& periodEntry(int p) { return periods[static_cast<std::size_t>(p - 1)]; }
  const AccountingPeriod& periodEntry(int p) const {
    return periods[static_cast<std::size_t>(p - 1)];
  }
};

// Empties the seven ledgers; the fixed slots stay.
void clearPeriodLedgers(PeriodData& period);

// False when the ledger holds its 3999 rows.
inline bool canAdd(const Ledger& ledger) { return !ledger.full(); }

}  // namespace budget

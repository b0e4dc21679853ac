#pragma once
// Appends a row to a ledger of a period, for tests that build their data in code.

#include <cstdint>

#include "budget/data/database.h"

namespace testing_support {

inline void appendRow(budget::PeriodData& period, budget::LedgerKind kind, const char* date,
                      double amount, int code = 0) {
  budget::LedgerEntry row;
  row.date = date;
  row.amount = amount;
  row.code = static_cast<std::uint8_t>(code);
  period.ledger(kind).append(row);
}

}  // namespace testing_support

/*
 * Keeps a BudgetDatabase on the heap with default group names and appends rows to the chosen
 * ledger in call order. add returns the fixture so calls chain.
 */
#pragma once
// A loaded period built row by row for the analysis tests.

#include <memory>

#include "budget/data/database.h"

namespace analysis_testing {

struct PeriodFixture {
  std::unique_ptr<budget::BudgetDatabase> db = std::make_unique<budget::BudgetDatabase>();

  PeriodFixture() { budget::resetGroupNames(db->groupNames); }

  budget::PeriodData& period() { return db->period; }
  const budget::GroupNames& names() const { return db->groupNames; }

  PeriodFixture& add(budget::LedgerKind kind, const char* date, double amount, int code = 0) {
    budget::LedgerEntry row;
    row.date = date;
    row.amount = amount;
    // The code is narrowed to uint8_t, so values outside 0-255 wrap.
    row.code = static_cast<std::uint8_t>(code);
    db->period.ledger(kind).append(row);
    return *this;
  }
};

}  // namespace analysis_testing

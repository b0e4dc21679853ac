/*
 * Checks each delivered row: its date splits and names a real day, its amount is finite and below
 * 1e13 in size, its texts hold no byte below space, and row line numbers never decrease.
 */
#pragma once
// What every statement reader promises of the operations it delivers.

#include <cmath>

#include "budget/import/statement.h"
#include "budget/import/statement_values.h"
#include "tests/fuzz/fuzz_checks.h"

namespace fuzz {

inline void requireSoundStatement(const budget::Statement& statement) {
  int line = 0;
  for (const budget::StatementRow& row : statement.rows) {
    const auto day = common::splitDateText(row.date);
    require(day && budget::statementDate(day->day, day->month, day->year).has_value(),
            "every date exists");
    require(std::isfinite(row.amount) && std::fabs(row.amount) < 1e13, "amounts are bounded");
    for (const std::string* text : {&row.description, &row.counterparty, &row.kindText}) {
      // The cast to unsigned char keeps bytes of 128 and up from reading as negative, so only
      // bytes below space fail.
      for (const char c : *text) require(static_cast<unsigned char>(c) >= ' ', "no control characters");
    }
    // Equal line numbers pass, so several rows may share one line.
    require(row.line >= line, "rows in file order");
    line = row.line;
  }
  if (statement.closingBalance) require(std::isfinite(*statement.closingBalance), "a finite balance");
}

}  // namespace fuzz

/*
 * Builds a session that looks like an open database with one current period, reset group names,
 * and a period name and owner name converted with common::cp. add appends one ledger row to the
 * current period and returns the fixture, so rows can be chained in a single expression.
 * formats(), period() and names() give tests short access to the shared state.
 */
#pragma once
// A session with a loaded period built row by row, for the print and export
// tests; the clock says 15-03-2011.

#include "budget/data/session.h"
#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"

namespace reports_testing {

struct ReportFixture {
  testing_support::FixedFormats fixed;
  budget::Session session;

  ReportFixture() {
    budget::resetGroupNames(session.db().groupNames);
    session.databaseOpen = true;
    session.currentPeriod = 1;
    session.db().periodCount = 1;
    session.db().periodEntry(1).name = common::cp("Marzec");
    session.db().ownerName = common::cp("Łucja");
  }

  const common::Formats& formats() const { return fixed.formats; }
  budget::PeriodData& period() { return session.period(); }
  const budget::GroupNames& names() const { return session.db().groupNames; }

  ReportFixture& add(budget::LedgerKind kind, const char* date, double amount, int code = 0,
                     const char* utf8Description = "") {
    budget::LedgerEntry row;
    row.date = date;
    row.amount = amount;
    // The code is narrowed to std::uint8_t, so a value outside 0..255 wraps: 300 is stored as 44.
    row.code = static_cast<std::uint8_t>(code);
    row.description = common::cp(utf8Description);
    session.period().ledger(kind).append(row);
    return *this;
  }
};

}  // namespace reports_testing

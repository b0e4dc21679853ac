#pragma once
// A full period for the benchmarks: seven ledgers of 3999 rows, every row
// with a date, an amount, a code of 1..6 and a long description.

#include <memory>
#include <string>

#include "budget/data/database.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace bench {

inline std::unique_ptr<budget::PeriodData> fullPeriod() {
  auto period = std::make_unique<budget::PeriodData>();
  const std::string description = common::cp("Zakupy spożywcze w markecie, część ");
  for (budget::LedgerKind kind : budget::kAllLedgers) {
    for (int i = 0; i < budget::kLedgerCapacity; ++i) {
      period->ledger(kind).append({common::makeDateText(1 + i % 28, 1 + i % 12, 2011, '-'),
                                   i * 1.37, static_cast<std::uint8_t>(1 + i % 6),
                                   description + std::to_string(i)});
    }
  }
  return period;
}

}  // namespace bench

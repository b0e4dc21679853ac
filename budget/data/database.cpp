/*
 * Empties each ledger of a period while its fixed slots stay.
 */
#include "budget/data/database.h"

namespace budget {

void clearPeriodLedgers(PeriodData& period) {
  for (Ledger& ledger : period.ledgers) ledger.clear();
}

}  // namespace budget

#pragma once
// What a new accounting period takes over from the period before it, so
// that a new month carries on: each bank account's balance as its opening
// row, the debts and loans not settled yet, and the planned expenses not
// done yet. The carried rows are ordinary rows of the new period.

#include <string_view>

#include "budget/data/database.h"

namespace budget {

// The boxes of the new-period dialog; all ticked at first.
struct CarryChoice {
  bool balances = true;  // bank balances as opening rows
  bool debts = true;     // debts and loans not settled yet
  bool planned = true;   // planned expenses not done yet
};

// Fills the empty ledgers of `to` from `from`:
// - an account with a balance gets one row dated today: "ZASILENIE " of the
//   balance, or "OBCIĄŻENIE" of its size when the account is overdrawn, the
//   description naming the period it comes from;
// - every debt taken ("DŁUG") and loan given ("POŻYCZKA") keeps what the
//   returns dated today or earlier ("ODDANY", "ODEBRANA") have not paid off,
//   the oldest rows paid first; returns dated later (or on a date that
//   cannot be read) are still to come and are carried as they are;
// - every planned row not marked "DOKONANE".
// Rows keep their order.
void carryIntoNewPeriod(const PeriodData& from, PeriodData& to, const CarryChoice& choice,
                        std::string_view today, std::string_view fromName);

}  // namespace budget

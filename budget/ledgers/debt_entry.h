#pragma once
// The debt add dialog's rules: when its companion line (the return of the
// debt on a later date) applies, and what kind that second row gets.

#include <cstdint>
#include <string>

#include "budget/ledgers/entry_forms.h"

namespace budget {

// A debt (position 0) or a loan (position 1) can have a return row; a
// return itself (positions 2, 3) cannot.
bool debtHasCompanion(int position);

// Kind of the return row: "ODDANY    " for a debt, "ODEBRANA  " for a loan.
std::uint8_t companionDebtCode(int position);

// Text of the read-only field "Właściwość" for a kind position.
std::string companionKindText(int position);

// The dialog's state on each showing: today in both dates, the first kind,
// an empty amount, the companion box ticked.
DebtEntryForm initialDebtForm(const std::string& today);

// False when a companion row is asked for whose return date is not later
// than the debt's date; unreadable dates pass.
bool returnDateAcceptable(const DebtEntryForm& form);

// What the dialog says when returnDateAcceptable fails, and its caption.
std::string returnDateMessage();
std::string returnDateCaption();

}  // namespace budget

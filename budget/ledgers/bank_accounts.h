#pragma once
// The rules particular to the bank-account ledgers: which operations bring
// money in, the mirror box of the bank operation dialog, the transfer
// targets and the account description and its strip under the grid.

#include <array>
#include <cstdint>
#include <string>

#include "budget/data/database.h"
#include "budget/ledgers/entry_forms.h"

namespace budget {

// Deposits (1) and credited interest (6) bring money in; the rest take it out.
bool bankOperationIsIncome(std::uint8_t code);

// Caption of the mirror box for an operation list position.
std::string mirrorCaption(int position);

// Whether the mirror goes to expenses, so that its group list is shown.
bool mirrorChoosesGroup(int position);

// The two other accounts, in account order, that a transfer can go to.
std::array<LedgerKind, 2> transferTargets(LedgerKind source);

// "Informacje o Rachunku Bankowym n" for account 0..2.
std::string accountDialogCaption(int account);

// The four labels under a bank grid.
struct AccountStrip {
  std::string name;
  std::string number;
  std::string holder;
  std::string dateLine;  // "Data otwarcia: " + date, empty without a date
};
AccountStrip accountStrip(const BankAccountInfo& info);

// The description dialog's fields: the texts without surrounding blanks.
AccountForm accountFormFromInfo(const BankAccountInfo& info);

// Stores confirmed fields: the date checked (anything unreadable gives an
// empty date), each text cut to its field.
void applyAccountForm(BankAccountInfo& info, const AccountForm& form, char dateSeparator);

// The report of a transfer refused because `full` has no room left.
std::string transferRefusedMessage(LedgerKind full);

}  // namespace budget

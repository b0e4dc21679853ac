#pragma once
// What passes between the ledger flows and the entry dialogs: the row a
// dialog is filled from, the texts it holds when the user confirms it, and
// the rules by which those texts are read back into a row.

#include <cstdint>
#include <string>
#include <vector>

#include "budget/data/ledger.h"
#include "budget/data/names.h"
#include "common/formats.h"

namespace budget {

// The amount that marks a new row: its dialog starts with an empty amount.
inline constexpr double kNewRowAmount = -1.0;

// A row as an entry dialog shows it; position is the place of the row's code
// in the dialog's list (0-based).
struct EntryExchange {
  DateText date;
  double amount = 0.0;
  int position = 0;
  Description description;
};

// The field texts of an entry dialog closed with "&OK" (Windows-1250).
struct EntryForm {
  std::string date;
  std::string amount;
  int position = 0;
  std::string description;
};

// The bank operation dialog adds the optional copy into income or expenses.
struct BankEntryForm {
  EntryForm entry;
  bool mirror = false;          // the box "Dopisz wprowadzone informacje również do ..."
  int mirrorGroupPosition = 0;  // expense group list position (60 user groups)
};

// The debt add dialog: the debt row and, optionally, its return as a second row.
struct DebtEntryForm {
  EntryForm debt;
  bool companion = true;  // the box `active`
  std::string returnDate;
  std::string returnDescription;
};

// The transfer dialog; targetPosition indexes transferTargets(source).
struct TransferForm {
  std::string date;
  std::string amount;
  int targetPosition = 0;
  std::string description;
};

// The account description dialog.
struct AccountForm {
  std::string openedDate;
  std::string name;
  std::string number;
  std::string holder;
};

// Reads confirmed texts back: date cut to 10 characters, amount by
// parseAmount, description cut to 40; the date is not yet resolved.
EntryExchange readEntryForm(const EntryForm& form);

// The row stored from confirmed texts: the date resolved (unreadable gives
// today), the list position turned into the ledger's code.
LedgerEntry entryFromForm(LedgerKind kind, const EntryForm& form, const common::Formats& formats);

// The exchange value an edit starts from: the row with its code as a position.
EntryExchange exchangeFromEntry(LedgerKind kind, const LedgerEntry& entry);

// Text of the amount field: "0" for 0, empty for a new row, else "0.00".
// The debt edit dialog always shows the "0.00" form (alwaysFormatted).
std::string amountFieldText(double amount, char decimalSeparator, bool alwaysFormatted = false);

// Number of entries in the code list of kind's dialog (0 for income).
int codeListSize(LedgerKind kind);

// The list position of a code; position 0 for a code the list does not hold.
int positionOfCode(LedgerKind kind, std::uint8_t code);

// The code stored for a list position; positions outside the list count as 0.
std::uint8_t codeOfPosition(LedgerKind kind, int position);

// The names of kind's code list in list order (fixed-width, Windows-1250).
std::vector<std::string> codeListNames(LedgerKind kind, const GroupNames& names);

// The 60 user groups as the expense and mirror lists show them.
std::vector<std::string> userGroupNames(const GroupNames& names);

// Whether kind is one of the three bank-account ledgers.
bool isBankLedger(LedgerKind kind);

// Bank account number 0..2 of a bank ledger.
int bankAccountIndex(LedgerKind kind);

// The bank ledger of account 0..2.
LedgerKind bankLedger(int account);

}  // namespace budget

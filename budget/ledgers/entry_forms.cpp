/*
 * Converts between the texts an entry dialog returns, the exchange value the dialog is filled
 * from, and the stored ledger row. It also maps each ledger's stored codes to positions in its
 * dialog's code list and back. readEntryForm parses the texts. entryFromForm then resolves the
 * date and turns the position into a code, and exchangeFromEntry does the reverse when an edit
 * starts. codeListSize bounds both mappings: a position outside the list stores code 0, and a code
 * outside it shows as position 0.
 */
#include "budget/ledgers/entry_forms.h"

#include <algorithm>

#include "common/amount.h"
#include "common/date_text.h"

namespace budget {

EntryExchange readEntryForm(const EntryForm& form) {
  EntryExchange exchange;
  exchange.date = DateText(form.date);
  exchange.amount = common::parseAmount(form.amount);
  exchange.position = form.position;
  exchange.description = Description(form.description);
  return exchange;
}

LedgerEntry entryFromForm(LedgerKind kind, const EntryForm& form, const common::Formats& formats) {
  const EntryExchange exchange = readEntryForm(form);
  LedgerEntry entry;
  entry.date = common::normalizeDateOrToday(exchange.date, formats);
  entry.amount = exchange.amount;
  entry.code = codeOfPosition(kind, exchange.position);
  entry.description = exchange.description;
  return entry;
}

EntryExchange exchangeFromEntry(LedgerKind kind, const LedgerEntry& entry) {
  EntryExchange exchange;
  exchange.date = entry.date;
  exchange.amount = entry.amount;
  exchange.position = positionOfCode(kind, entry.code);
  exchange.description = entry.description;
  return exchange;
}

std::string amountFieldText(double amount, char decimalSeparator, bool alwaysFormatted) {
  if (!alwaysFormatted) {
    // Zero is tested first, so 0 shows "0" and kNewRowAmount (-1) shows an empty field. With
    // alwaysFormatted both go through formatAmount instead.
    if (amount == 0.0) return "0";
    if (amount == kNewRowAmount) return {};
  }
  return common::formatAmount(amount, decimalSeparator);
}

int codeListSize(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Rozchod:
      return kUserGroupCount;
    case LedgerKind::Przychod:
      // Income has no code list, so codeOfPosition stores 0 for every income position and
      // positionOfCode shows 0.
      return 0;
    case LedgerKind::Dlugi:
      return kDebtKindCount;
    case LedgerKind::Planowanie:
      return kPlannedGroupCount;
    case LedgerKind::Ror1:
    case LedgerKind::Ror2:
    case LedgerKind::Ror3:
      return kBankOperationCount;
  }
  // Reached only for a value outside the listed enumerators.
  return 0;
}

int positionOfCode(LedgerKind kind, std::uint8_t code) {
  // Expense codes go through the group index; a code with no group shows as position 0.
  if (kind == LedgerKind::Rozchod) return groupIndexFromCode(code).value_or(0);
  // The other ledgers store position + 1, so code 0 gives -1 and falls back to 0. For example, a
  // debt code 3 gives position 2 when the list holds at least 3 entries.
  const int position = code - 1;
  return position >= 0 && position < codeListSize(kind) ? position : 0;
}

std::uint8_t codeOfPosition(LedgerKind kind, int position) {
  if (position < 0 || position >= codeListSize(kind)) return 0;
  if (kind == LedgerKind::Rozchod) return groupCodeFromIndex(position);
  return static_cast<std::uint8_t>(position + 1);
}

std::vector<std::string> codeListNames(LedgerKind kind, const GroupNames& names) {
  std::vector<std::string> list;
  const int size = codeListSize(kind);
  list.reserve(static_cast<std::size_t>(size));
  for (int position = 0; position < size; ++position) {
    const std::uint8_t code = codeOfPosition(kind, position);
    // Debts and bank ledgers use their fixed name tables; expenses and planning take the user's
    // group names.
    if (kind == LedgerKind::Dlugi) {
      list.push_back(debtKindName(code).str());
    } else if (isBankLedger(kind)) {
      list.push_back(bankOperationName(code).str());
    } else {
      list.push_back(groupName(names, code).str());
    }
  }
  return list;
}

std::vector<std::string> userGroupNames(const GroupNames& names) {
  return codeListNames(LedgerKind::Rozchod, names);
}

bool isBankLedger(LedgerKind kind) {
  return kind == LedgerKind::Ror1 || kind == LedgerKind::Ror2 || kind == LedgerKind::Ror3;
}

int bankAccountIndex(LedgerKind kind) {
  // Counts enumerators from Ror1, so Ror1 itself gives 0.
  return static_cast<int>(kind) - static_cast<int>(LedgerKind::Ror1);
}

LedgerKind bankLedger(int account) {
  // The account is clamped to 0..2 first, so -1 gives Ror1 and 5 gives the enumerator two past
  // Ror1.
  return static_cast<LedgerKind>(static_cast<int>(LedgerKind::Ror1) + std::clamp(account, 0, 2));
}

}  // namespace budget

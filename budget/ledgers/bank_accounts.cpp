/*
 * Holds the small rules of the bank-account ledgers that the editor and dialogs use: which
 * operation codes bring money in, the mirror box caption and whether it shows groups, which
 * accounts a transfer may go to, and the conversions between stored account information, its strip
 * and its edit form.
 */
#include "budget/ledgers/bank_accounts.h"

#include "budget/ledgers/ledger_texts.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {
namespace {

// Only spaces are removed, not tabs; "  Konto  " gives "Konto", and all-space text gives an empty
// string.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

bool bankOperationIsIncome(std::uint8_t code) { return code == 1 || code == 6; }

std::string mirrorCaption(int position) {
  return mirrorChoosesGroup(position)
             ? common::cp("Dopisz wprowadzone informacje również do Rozchodów")
             : common::cp("Dopisz wprowadzone informacje również do Przychodów");
}

// Positions 0 and 5 get the income caption and no group list; every other position gets the
// expenses caption and a group list.
bool mirrorChoosesGroup(int position) { return position != 0 && position != 5; }

std::array<LedgerKind, 2> transferTargets(LedgerKind source) {
  switch (source) {
    case LedgerKind::Ror2:
      return {LedgerKind::Ror1, LedgerKind::Ror3};
    case LedgerKind::Ror3:
      return {LedgerKind::Ror1, LedgerKind::Ror2};
    default:
      // Ror1 and any kind that is not a bank account both land here.
      return {LedgerKind::Ror2, LedgerKind::Ror3};
  }
}

std::string accountDialogCaption(int account) {
  return "Informacje o Rachunku Bankowym " + std::to_string(account + 1);
}

AccountStrip accountStrip(const BankAccountInfo& info) {
  AccountStrip strip;
  strip.name = info.name.str();
  strip.number = info.number.str();
  strip.holder = info.holder.str();
  if (!info.openedDate.empty()) strip.dateLine = "Data otwarcia: " + info.openedDate.str();
  return strip;
}

AccountForm accountFormFromInfo(const BankAccountInfo& info) {
  return {info.openedDate.str(), trimmed(info.name), trimmed(info.number), trimmed(info.holder)};
}

void applyAccountForm(BankAccountInfo& info, const AccountForm& form, char dateSeparator) {
  // An unreadable date is stored as empty, never as today.
  info.openedDate = common::normalizeDateOrEmpty(form.openedDate, dateSeparator);
  info.name = form.name;
  info.number = form.number;
  info.holder = form.holder;
}

std::string transferRefusedMessage(LedgerKind full) {
  // The account index is shown counted from one.
  const std::string account = std::to_string(bankAccountIndex(full) + 1);
  return common::cp("Za dużo danych w bazie Rachunek Bankowy ") + account +
         common::cp(". Transfer gotówki nie został wykonany");
}

}  // namespace budget

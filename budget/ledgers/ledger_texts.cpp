/*
 * Builds the Windows-1250 texts that the ledger grids and their messages show. Column titles come
 * from one constexpr table per ledger kind, picked by titlesOf and converted through common::cp
 * when asked for. cellText maps a column index to the entry's date, formatted amount, code name or
 * description, and codeName picks the name list (user groups, debt kinds or bank operations) that
 * suits the kind. The message, caption and tab-name functions are plain switches over the ledger
 * kinds.
 */
#include "budget/ledgers/ledger_texts.h"

#include <array>
#include <string_view>

#include "common/amount.h"
#include "common/cp1250.h"

namespace budget {
namespace {

using Titles = std::array<std::string_view, kLedgerColumnCount>;

const Titles& titlesOf(LedgerKind kind) {
  static constexpr Titles kExpenses = {"Data", "Wartość w PLN", "Grupa wydatków", "Opis wydatku"};
  static constexpr Titles kIncome = {"Data", "Wartość w PLN", "n.d.", "Opis przychodu"};
  static constexpr Titles kDebts = {"Data", "Wartość w PLN", "Rodzaj", "Opis zobowiązania"};
  static constexpr Titles kPlanned = {"Termin", "Wartość w PLN", "Grupa wydatków",
                                      "Opis planowanego wydatku"};
  static constexpr Titles kBank = {"Data", "Wartość w PLN", "Rodzaj operacji", "Opis operacji"};
  switch (kind) {
    case LedgerKind::Rozchod:
      return kExpenses;
    case LedgerKind::Przychod:
      return kIncome;
    case LedgerKind::Dlugi:
      return kDebts;
    case LedgerKind::Planowanie:
      return kPlanned;
    // Every kind not named above, such as Ror1, Ror2 and Ror3, falls to the default and gets the
    // bank titles.
    default:
      return kBank;
  }
}

// Rozchod and Planowanie share the user group names. Income rows have no code name, so they get an
// empty string. The default branch names bank operations for every other kind.
std::string codeName(const GroupNames& names, LedgerKind kind, std::uint8_t code) {
  switch (kind) {
    case LedgerKind::Rozchod:
    case LedgerKind::Planowanie:
      return groupName(names, code).str();
    case LedgerKind::Przychod:
      return {};
    case LedgerKind::Dlugi:
      return debtKindName(code).str();
    default:
      return bankOperationName(code).str();
  }
}

}  // namespace

std::string columnTitle(LedgerKind kind, int column) {
  // A column outside 0..3 gives an empty string instead of indexing past the four-entry table.
  if (column < 0 || column >= kLedgerColumnCount) return {};
  return common::cp(titlesOf(kind)[static_cast<std::size_t>(column)]);
}

std::string cellText(const GroupNames& names, LedgerKind kind, const LedgerEntry& entry, int column,
                     char decimalSeparator) {
  // The date is returned exactly as stored. The amount is the only text that uses the caller's
  // decimal separator, and a negative or too-large column gives an empty cell.
  switch (column) {
    case 0:
      return entry.date.str();
    case 1:
      return common::formatAmount(entry.amount, decimalSeparator);
    case 2:
      return codeName(names, kind, entry.code);
    case 3:
      return entry.description.str();
    default:
      return {};
  }
}

std::string emptyLedgerMessage(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Rozchod:
      return common::cp("Brak danych w bazie Rozchód");
    case LedgerKind::Przychod:
      return "Brak danych w bazie Przychod";
    case LedgerKind::Dlugi:
      return common::cp("Brak danych w bazie Dlugi / Pożyczki");
    case LedgerKind::Planowanie:
      return "Brak danych w bazie Planowanie";
    case LedgerKind::Ror1:
      return "Brak danych w bazie Rachunek Bankowy 1";
    case LedgerKind::Ror2:
      return "Brak danych w bazie Rachunek Bankowy 2";
    case LedgerKind::Ror3:
      return "Brak danych w bazie Rachunek Bankowy 3";
  }
  // Reached only for a kind value outside the listed enumerators, which gets an empty message.
  return {};
}

std::string fullLedgerMessage(LedgerKind kind) {
  // Only the bank accounts get a text of their own; every other kind shares the generic one.
  switch (kind) {
    case LedgerKind::Ror1:
      return common::cp("Za dużo danych w bazie Rachunek Bankowy");
    case LedgerKind::Ror2:
      return common::cp("Za dużo danych w bazie Rachunek Bankowy 2");
    case LedgerKind::Ror3:
      return common::cp("Za dużo danych w bazie Rachunek Bankowy 3");
    default:
      return common::cp("Za dużo danych w bazie");
  }
}

std::string ledgerTabName(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Rozchod:
      return common::cp("Rozchód");
    case LedgerKind::Przychod:
      return common::cp("Przychód");
    case LedgerKind::Dlugi:
      return common::cp("Długi / pożyczki");
    case LedgerKind::Planowanie:
      return "Planowanie";
    case LedgerKind::Ror1:
      return "ROR 1";
    case LedgerKind::Ror2:
      return "ROR 2";
    case LedgerKind::Ror3:
      return "ROR 3";
  }
  return {};
}

std::string emptyLedgerCaption() { return "Grosiwo"; }

std::string fullLedgerCaption() { return "Uwaga!"; }

}  // namespace budget

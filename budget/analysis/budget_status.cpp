/*
 * Computes the budget status on one day from the period's ledgers and renders it as 34 lines of
 * three columns. A row counts when its date reads as a key not above the day's key. Income,
 * expenses and planned are plain sums, while debts and the three bank accounts are sums grouped by
 * row code; the other figures are derived from these. budgetStatusLines places figures by fixed
 * line numbers, which must match the order budgetStatusTitles builds. Helpers also decide whether
 * a shown value is negative and find the period's latest date.
 */
#include "budget/analysis/budget_status.h"

#include <charconv>

#include "budget/analysis/date_ranges.h"
#include "common/amount.h"
#include "common/cp1250.h"

namespace budget {
namespace {

// Widths are measured after common::cp, in the single-byte Windows-1250 encoding, so each Polish
// letter counts as one character.
constexpr std::size_t kTitleWidth = 53;

// The day as a date key; a row counts when its own key is not above it.
using DayKey = int;

bool counts(const LedgerEntry& row, DayKey day) {
  // A row whose date cannot be read never counts; keys are year*10000+month*100+day, so integer
  // order is calendar order.
  const std::optional<int> key = dateKey(row.date);
  return key && *key <= day;
}

void add(StatusFigure& figure, double amount) {
  figure.value += amount;
  figure.count += 1;
}

StatusFigure sumCounting(const Ledger& ledger, DayKey day, bool skipDone) {
  StatusFigure figure;
  for (const LedgerEntry& row : ledger) {
    // With skipDone, rows carrying kDoneGroupCode are left out of both the sum and the count.
    if (skipDone && row.code == kDoneGroupCode) continue;
    if (counts(row, day)) add(figure, row.amount);
  }
  return figure;
}

// Sums of the counting rows by code 1..n; other codes are ignored.
template <std::size_t N>
std::array<StatusFigure, N> sumByCode(const Ledger& ledger, DayKey day) {
  std::array<StatusFigure, N> figures;
  for (const LedgerEntry& row : ledger) {
    // Codes are 1-based, so code 1 goes to figures[0]; code 0, a negative code or one above N is
    // dropped.
    if (row.code < 1 || row.code > N || !counts(row, day)) continue;
    add(figures[row.code - 1u], row.amount);
  }
  return figures;
}

BankAccountStatus accountStatus(const Ledger& ledger, DayKey day) {
  BankAccountStatus account;
  account.operations = sumByCode<kBankOperationCount>(ledger, day);
  const auto& op = account.operations;
  // Operations a to f are indexes 0 to 5: a and f add, b, c, d and e subtract. For example,
  // a=1000, b=300, c=10, d=5, e=20 and f=2 give 667.
  account.finalBalance =
      op[0].value - op[1].value - op[2].value - op[3].value - op[4].value + op[5].value;
  return account;
}

std::string padded(std::string_view utf8) {
  std::string title = common::cp(utf8);
  // Longer titles are kept whole, never cut.
  if (title.size() < kTitleWidth) title.append(kTitleWidth - title.size(), ' ');
  return title;
}

}  // namespace

BudgetStatus ComputeBudgetStatus(const PeriodData& period, std::string_view dayText) {
  BudgetStatus status;
  // An unreadable day returns the all-zero status; the dereference below relies on isDateText
  // accepting only text dateKey can read.
  if (!common::isDateText(dayText)) return status;
  const DayKey day = *dateKey(dayText);
  status.income = sumCounting(period.ledger(LedgerKind::Przychod), day, false);
  status.expenses = sumCounting(period.ledger(LedgerKind::Rozchod), day, false);
  status.balance = status.income.value - status.expenses.value;
  const auto debts = sumByCode<kDebtKindCount>(period.ledger(LedgerKind::Dlugi), day);
  status.borrowed = debts[0].value - debts[2].value;  // "DŁUG" less "ODDANY"
  status.lent = debts[1].value - debts[3].value;      // "POŻYCZKA" less "ODEBRANA"
  status.planned = sumCounting(period.ledger(LedgerKind::Planowanie), day, true);
  status.balanceLessPlanned = status.balance - status.planned.value;
  status.cashNow = status.balance - status.lent + status.borrowed;
  status.cashLessPlanned = status.cashNow - status.planned.value;
  status.balanceLessLentPlanned = status.balance - status.lent - status.planned.value;
  // Ledgers Ror1 to Ror3 pair with status.accounts by position.
  const LedgerKind accounts[] = {LedgerKind::Ror1, LedgerKind::Ror2, LedgerKind::Ror3};
  for (std::size_t n = 0; n < status.accounts.size(); ++n) {
    status.accounts[n] = accountStatus(period.ledger(accounts[n]), day);
  }
  return status;
}

std::array<std::string, kStatusLineCount> budgetStatusTitles() {
  constexpr std::string_view summary[] = {
      "A. Przychód",
      "B. Rozchód",
      "C. Saldo konta (A-B)",
      "D. Wierzytelności (pieniądze pożyczone)",
      "E. Długi zaciągnięte",
      "F. Wydatki planowane",
      "G. Saldo - wydatki planowane (C-F)",
      "H. Gotówka dostępna obecnie (C-D+E)",
      "I. Punkt H - wydatki planowane (H-F)",
      "J. Saldo - wierzytelności - wydatki planowane (C-D-F)",
  };
  constexpr std::string_view account[] = {
      "a. Zasilenie konta łącznie",
      "b. obciążenie konta łącznie",
      "c. opłaty łącznie",
      "d. prowizje łącznie",
      "e. %%winien łącznie",
      "f. %%ma łącznie",
      "g. saldo końcowe (a-b-c-d-e+f)",
  };
  std::array<std::string, kStatusLineCount> titles;
  std::size_t line = 0;
  for (const std::string_view title : summary) titles[line++] = padded(title);
  for (int n = 1; n <= kBankAccountCount; ++n) {
    titles[line++] = padded("Stan ROR" + std::to_string(n) + ":");
    for (const std::string_view title : account) titles[line++] = padded(title);
  }
  return titles;
}

StatusLines blankStatusLines() {
  StatusLines lines;
  const auto titles = budgetStatusTitles();
  // Only column 0 is filled; the value and count columns stay empty strings.
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i][0] = titles[i];
  return lines;
}

StatusLines budgetStatusLines(const BudgetStatus& status, char decimalSeparator) {
  StatusLines lines = blankStatusLines();
  const auto amount = [&](double value) { return common::formatAmount(value, decimalSeparator); };
  const auto figure = [&](std::size_t line, const StatusFigure& f) {
    lines[line][1] = amount(f.value);
    lines[line][2] = std::to_string(f.count);
  };
  // Derived lines show "n.d." where figure lines show the number of rows summed.
  const auto derived = [&](std::size_t line, double value) {
    lines[line][1] = amount(value);
    lines[line][2] = "n.d.";
  };
  figure(0, status.income);
  figure(1, status.expenses);
  derived(2, status.balance);
  derived(3, status.lent);
  derived(4, status.borrowed);
  figure(5, status.planned);
  derived(6, status.balanceLessPlanned);
  derived(7, status.cashNow);
  derived(8, status.cashLessPlanned);
  derived(9, status.balanceLessLentPlanned);
  for (std::size_t n = 0; n < status.accounts.size(); ++n) {
    const std::size_t first = 11 + n * 8;  // the line after "Stan RORn:"
    const BankAccountStatus& account = status.accounts[n];
    for (std::size_t op = 0; op < account.operations.size(); ++op) {
      figure(first + op, account.operations[op]);
    }
    derived(first + account.operations.size(), account.finalBalance);
  }
  return lines;
}

bool showsNegative(std::string_view valueText, char decimalSeparator) {
  if (valueText.empty()) return false;
  std::string text(valueText);
  // The system's separator becomes '.', and any other '.' makes the text unreadable; with ',' as
  // separator, "-12,50" reads as -12.5 and is negative.
  for (char& c : text) {
    if (c == decimalSeparator)
      c = '.';
    else if (c == '.')
      return false;  // not the system's separator: unreadable
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars must consume the whole text, so trailing characters, leading blanks or a leading
  // '+' make it unreadable, and it is not drawn red.
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  return value < 0.0;
}

std::optional<DateText> latestLedgerDate(const PeriodData& period) {
  constexpr LedgerKind order[] = {LedgerKind::Rozchod,   LedgerKind::Przychod, LedgerKind::Dlugi,
                                  LedgerKind::Ror1,      LedgerKind::Ror2,     LedgerKind::Ror3,
                                  LedgerKind::Planowanie};
  DateText latest("00-00-0000");
  // found records whether any row replaced the starting text; when none did, no date is returned
  // instead of that text.
  bool found = false;
  for (const LedgerKind kind : order) {
    for (const LedgerEntry& row : period.ledger(kind)) {
      // Only a strictly later date replaces the kept one, so among equal dates the first met in
      // this ledger order is kept.
      if (common::compareDateText(latest, row.date) == common::DateOrder::Earlier) {
        latest = row.date;
        found = true;
      }
    }
  }
  if (!found) return std::nullopt;
  return latest;
}

std::string noStatusDataMessage() { return "Brak danych w okresie"; }
std::string noStatusDataTitle() { return "Informacja"; }

}  // namespace budget

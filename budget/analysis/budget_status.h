#pragma once
// The state of the budget on one day, from all seven ledgers of the loaded
// period: every figure counts the rows dated on or before the day.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "budget/data/database.h"

namespace budget {

// A sum of amounts and the number of rows it was taken from.
struct StatusFigure {
  double value = 0.0;
  int count = 0;
};

struct BankAccountStatus {
  std::array<StatusFigure, kBankOperationCount> operations;  // a … f by operation kind
  double finalBalance = 0.0;                                 // g = a - b - c - d - e + f
};

struct BudgetStatus {
  StatusFigure income;                  // A
  StatusFigure expenses;                // B
  double balance = 0.0;                 // C = A - B
  double lent = 0.0;                    // D: loans given less loans collected
  double borrowed = 0.0;                // E: debts taken less debts paid back
  StatusFigure planned;                 // F: planned rows not yet done
  double balanceLessPlanned = 0.0;      // G = C - F
  double cashNow = 0.0;                 // H = C - D + E
  double cashLessPlanned = 0.0;         // I = H - F
  double balanceLessLentPlanned = 0.0;  // J = C - D - F
  std::array<BankAccountStatus, kBankAccountCount> accounts;
};

// The status on the given day; a day that is not a complete date counts no
// row, so every value and count is 0.
BudgetStatus ComputeBudgetStatus(const PeriodData& period, std::string_view day);

inline constexpr int kStatusLineCount = 34;
inline constexpr int kStatusColumnCount = 3;
using StatusLineTexts = std::array<std::string, kStatusColumnCount>;
using StatusLines = std::array<StatusLineTexts, kStatusLineCount>;

// Column 0 of the 34 lines, each title padded with blanks to 53 characters.
std::array<std::string, kStatusLineCount> budgetStatusTitles();

// The 34 lines as shown: title, value "0.00" and count (or "n.d."); the
// three account title lines have empty value and count.
StatusLines budgetStatusLines(const BudgetStatus& status, char decimalSeparator);

// The 34 lines before any computation: titles only.
StatusLines blankStatusLines();

// True for a non-empty value text that reads as a number below zero; such
// values are drawn in red. Text that cannot be read is left alone.
bool showsNegative(std::string_view valueText, char decimalSeparator);

// The day "Całkowity Stan budżetu" chooses: the latest readable date of any
// row of the seven ledgers, planned ones included; none when no row has one
// (the caller then shows noStatusDataMessage()).
std::optional<DateText> latestLedgerDate(const PeriodData& period);

// "Brak danych w okresie", title "Informacja" (Windows-1250).
std::string noStatusDataMessage();
std::string noStatusDataTitle();

}  // namespace budget

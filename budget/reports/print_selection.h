#pragma once
// What the print panel holds: which items to print, the date fields of each
// item and the options of the page header. The panel keeps one of these for
// the whole run.

#include <array>
#include <optional>
#include <string>

#include "budget/analysis/date_ranges.h"
#include "budget/data/database.h"
#include "common/formats.h"

namespace budget {

// The printable items, in the order a print job prints them.
enum class PrintItem {
  Rozchod,
  Przychod,
  Dlugi,
  Planowanie,
  Ror1,
  Ror2,
  Ror3,
  Bilans,
  Prognoza,
  StanBudzetu,
  ListaZakupow,
  Notatnik,
};
inline constexpr int kPrintItemCount = 12;
inline constexpr int kPrintDatePairCount = 9;  // od1/do1 .. od9/do9

struct PrintSelection {
  std::array<bool, kPrintItemCount> items{};
  // The texts of od1..od9 and do1..do9 as typed (index 0 is od1/do1).
  std::array<std::string, kPrintDatePairCount> from;
  std::array<std::string, kPrintDatePairCount> to;
  std::string statusDay;  // standata
  bool sameDates = true;  // jednadata: od1/do1 serve every item
  bool programHeader = true;
  bool printDate = true;
  bool userName = true;
  bool periodName = true;
  bool emptyGroups = false;  // the balance and forecast print groups without rows too

  bool& item(PrintItem which) { return items[static_cast<std::size_t>(which)]; }
  bool item(PrintItem which) const { return items[static_cast<std::size_t>(which)]; }
};

// The date pair (1..9) of an item; none for the items without dates.
std::optional<int> printDatePair(PrintItem item);

// The resolved range of a dated item: its own pair, or od1/do1 when the
// dates are shared (and always for the expenses). A text that is not a
// complete date stands for today.
DateRange printItemRange(const PrintSelection& selection, PrintItem item,
                         const common::Formats& formats);

// Unticks every item but the three bank accounts: the notebook windows do this
// before they open the panel.
void untickAllButAccounts(PrintSelection& selection);

// The item a main-window tab prints (a ledger, "Bilans", "Stan budżetu",
// "Prognoza"); none for the other tabs.
std::optional<PrintItem> printItemOfTab(int notebookTab);

// From the earliest to the latest readable date of the period's rows, in
// all seven ledgers; none when no row has a readable date.
std::optional<DateRange> periodDateSpan(const PeriodData& period);

// Writes the range into every from/to pair, so that the panel shows the
// whole period rather than empty fields that stand for today.
void fillDatePairs(PrintSelection& selection, const DateRange& range);

}  // namespace budget

#pragma once
// What the ledger tools ask of the user: the sort dialogs, the series
// dialogs, the fixed incomes and expenses, and the confirmation of
// "Jako rozchód". The Qt layer shows the real dialogs; tests script them.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "budget/data/database.h"
#include "budget/ledgers/ledger_series.h"
#include "budget/ledgers/ledger_sort.h"
#include "common/messages.h"

namespace budget {

// The texts of a series dialog when "&OK" is pressed (Windows-1250).
struct SeriesForm {
  std::string amount;
  int position = 0;  // in the code list; unused for income
  std::string description;
  std::string from;
  std::string to;
  SeriesPattern pattern = SeriesPattern::Daily;
  int everyDays = 1;  // `iledni`
  int times = 1;      // `ilerazy`
};

// Runs on every "&OK" of a series dialog; false keeps the dialog open.
using SeriesRun = std::function<bool(const SeriesForm&)>;

// Which button closed a fixed-items dialog.
enum class FixedItemsChoice { Close, AddToLedger, AddToPlanned };

struct FixedIncomeLine {
  bool active = false;
  std::string day;  // the hidden two-digit field
  std::string amount;
  std::string description;
};

struct FixedExpenseLine {
  bool active = false;
  int groupPosition = -1;  // in the 60 user groups; -1 for no selection
  std::string amount;
  std::string description;
};

struct FixedIncomesForm {
  std::array<FixedIncomeLine, kFixedSlotCount> lines;
  FixedItemsChoice choice = FixedItemsChoice::Close;
};

struct FixedExpensesForm {
  std::array<FixedExpenseLine, kFixedSlotCount> lines;
  FixedItemsChoice choice = FixedItemsChoice::Close;
};

// `Tdorozchodow` closed with "&OK": whether to charge a bank account too.
struct PlannedToExpenseChoice {
  bool alsoBank = false;
  int account = 0;  // 0..2
};

class LedgerToolsInteraction : public common::MessageDialogs {
 public:
  // Tsort (Tsort2 for income): the choice, or nothing when cancelled.
  virtual std::optional<SortChoice> chooseSort(LedgerKind kind) = 0;
  // Tdopiszspecjalnie (Tdopiszspecjalnie2 for income) until it is closed.
  virtual void addSeries(LedgerKind kind, const SeriesRun& run) = 0;
  // Tfstalyp and Tfstalyr: the lines as they were left and the closing button.
  virtual FixedIncomesForm editFixedIncomes(const FixedIncomesForm& initial) = 0;
  virtual FixedExpensesForm editFixedExpenses(const FixedExpensesForm& initial) = 0;
  // Tdorozchodow: nothing unless closed with "&OK".
  virtual std::optional<PlannedToExpenseChoice> confirmPlannedToExpense() = 0;
};

}  // namespace budget

#pragma once
// The ledger tools behind the buttons "Sortuj", "Dopisz ekstra",
// "Stałe przych.", "Stałe wydatki" and "Jako rozchód". Each sets the
// session's periodModified when it changes the period and tells the display.

#include <string>

#include "budget/data/session.h"
#include "budget/ledgers/ledger_editor.h"
#include "budget/ledgers/ledger_tools_interaction.h"
#include "common/formats.h"

namespace budget {

class LedgerTools {
 public:
  LedgerTools(Session& session, const common::Formats& formats, LedgerEditor& editor,
              LedgerToolsInteraction& interaction, LedgerDisplay& display);

  // "Sortuj": one undo snapshot per sort; the grids are rebuilt either way.
  void sort(LedgerKind kind);
  // A click on a column title: the same sort without the dialog, one undo
  // snapshot; nothing on an empty ledger.
  void sortBy(LedgerKind kind, const SortChoice& choice);
  // "Dopisz ekstra": one undo snapshot per series.
  void addSeries(LedgerKind kind);
  // "Stałe przych.": saves the slots, then adds the ticked ones to income.
  void editFixedIncomes();
  // "Stałe wydatki" on the Rozchód and Planowanie tabs.
  void editFixedExpenses();
  // "Jako rozchód": copies the open planned rows top..bottom to the expenses.
  void plannedToExpense(RowRange rows);

 private:
  Ledger& ledger(LedgerKind kind) { return session_.period().ledger(kind); }
  bool runSeries(LedgerKind kind, const SeriesForm& form);
  // Appends a row dated today unless the ledger is full (then says so).
  bool appendFixedRow(LedgerKind kind, double amount, std::uint8_t code,
                      const Description& description);
  bool copyPlannedRow(int row, const PlannedToExpenseChoice& choice);

  Session& session_;
  const common::Formats& formats_;
  LedgerEditor& editor_;
  LedgerToolsInteraction& interaction_;
  LedgerDisplay& display_;
  bool seriesRan_ = false;
};

// The message shown by "Sortuj" on an empty ledger; caption "Operacja anulowana".
std::string sortEmptyMessage(LedgerKind kind);

// An amount of a fixed slot as its field shows it: the shortest general
// form with the decimal separator (1500, 12,5, 0).
std::string fixedAmountText(double amount, char decimalSeparator);

// The description of the bank row of "Jako rozchód": the trimmed group
// name, a blank and the description, cut to 40 characters.
Description plannedBankDescription(const GroupName& group, const Description& description);

}  // namespace budget

#pragma once
// The print table of every printable item and the document a print job
// prints: page header, period text and one titled table per chosen item.
// Everything here is computed from the session alone, so printouts are tested
// without a printer.

#include <string>
#include <string_view>
#include <vector>

#include "budget/analysis/date_ranges.h"
#include "budget/data/database.h"
#include "budget/data/side_files.h"
#include "budget/reports/print_selection.h"
#include "common/formats.h"
#include "common/print_table.h"

namespace budget {

class Session;

// The name the printer's queue shows for every job.
inline constexpr std::string_view kPrintDocumentName = "Wydruk danych programu Grosiwo";

// The rows of one ledger dated within the range, in ledger order, under the
// ledger's column titles.
common::PrintTable ledgerPrintTable(const PeriodData& period, const GroupNames& names,
                                    LedgerKind kind, const DateRange& range, char decimalSeparator);

// Expenses within the range by group: 60 rows of name, count, sum and share;
// a group whose sum is 0 shows its count alone. Rows whose code names no
// group follow, "DOKONANE" and "BEZ GRUPY", when there are any.
common::PrintTable balancePrintTable(const PeriodData& period, const GroupNames& names,
                                     const DateRange& range, char decimalSeparator);

// Planned expenses not yet done, due within the range, by group; a group
// without rows shows its count alone.
common::PrintTable forecastPrintTable(const PeriodData& period, const GroupNames& names,
                                      const DateRange& range, char decimalSeparator);

// Leaves out the group rows that count no row (the totals line stays).
void dropEmptyGroupRows(common::PrintTable& table);

// The 34 lines of the budget status on the (resolved) day.
common::PrintTable budgetStatusPrintTable(const PeriodData& period, std::string_view day,
                                          char decimalSeparator);

// The items of the list that are not blank.
common::PrintTable shoppingListPrintTable(const ShoppingList& list);

// The notes whose due date is not blank: date and text.
common::PrintTable notesPrintTable(const Notes& notes);

struct PrintDocument {
  std::string headerText;                  // follows the page number on every page line
  std::vector<common::TitledTable> items;  // titles include the period text
};

// Everything a print job prints for the selection, in printing order; a
// ledger item whose ledger is empty is left out.
PrintDocument buildPrintDocument(const PrintSelection& selection, const Session& session,
                                 const common::Formats& formats, std::string_view webAddress);

}  // namespace budget

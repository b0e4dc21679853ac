#pragma once
// From a read statement to rows of a bank ledger: the proposal the preview
// shows (operation kind, description, duplicates, rows outside the period,
// the mirror into income or expenses and its group learned from earlier
// rows), and the import of the ticked rows as one undoable step.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "budget/data/session.h"
#include "budget/import/statement.h"
#include "common/messages.h"

namespace budget {

class LedgerEditor;

// Why a row is proposed unticked.
enum class ImportNote : std::uint8_t { None, Duplicate, OutsidePeriod };

struct ImportRow {
  StatementRow source;
  LedgerEntry entry;  // as it would be stored: the amount without sign, the kind as code
  bool ticked = true;
  bool mirror = false;          // also into "Przychód" or "Rozchód"
  std::uint8_t group = 1;       // expense group of a mirrored expense
  ImportNote note = ImportNote::None;
};

// The first and last day of the loaded period: the calendar month it was
// created in (a period is added for the month it is named after).
struct PeriodSpan {
  common::DateText first;
  common::DateText last;
};
std::optional<PeriodSpan> periodSpan(const AccountingPeriod& period);

// The bank operation kind for a row: fees, commissions and interest by the
// bank's name of the operation or the start of its title, else a deposit for
// money in and a debit for money out.
std::uint8_t proposedOperationKind(const StatementRow& row);

// The other side's name, then the title, blanks collapsed, cut to 40.
Description importedDescription(const StatementRow& row);

// The text shown for a note ("już w bazie", "poza okresem ...").
std::string importNoteText(ImportNote note, const std::optional<PeriodSpan>& span);

// The rows of the statement as the preview proposes them for ledger `target`.
std::vector<ImportRow> proposeImport(const Statement& statement, const PeriodData& period,
                                     LedgerKind target, const std::optional<PeriodSpan>& span);

// Sets the direction-dependent proposal again after the user changed a
// row's kind: the mirror group learned for its description, and whether a
// mirror is proposed at all.
void reproposeMirror(ImportRow& row, const PeriodData& period);

struct ImportSummary {
  int added = 0;
  int mirrored = 0;
  std::optional<double> closingBalance;  // as the file states it
  double accountBalance = 0.0;           // the ledger's balance after the import
};

// Appends the ticked rows to `target` in date order, after one undo
// snapshot of it, with their mirrors; nothing at all when the rows would
// not fit (the ledgers' own message is shown). Nothing for no ticked row.
std::optional<ImportSummary> applyImport(Session& session, LedgerEditor& editor,
                                         LedgerKind target, const std::vector<ImportRow>& rows,
                                         std::optional<double> closingBalance,
                                         common::MessageDialogs& messages);

// The ledger's balance: money in minus money out over all its rows.
double bankLedgerBalance(const Ledger& ledger);

}  // namespace budget

/*
 * Carries out ledger changes on the session's current period. Each change asks LedgerInteraction
 * for the user's texts, turns them into rows with the entry_forms helpers, writes them into the
 * ledger, sets periodModified and notifies LedgerDisplay. A snapshot of the ledger goes into the
 * undo buffer before a change, so undoToggle can swap it back in; periodLoaded clears the buffer.
 * Row ranges from a grid selection are normalised and clamped through clampedRows before copy, cut
 * or delete.
 */
#include "budget/ledgers/ledger_editor.h"

#include <algorithm>

#include "budget/ledgers/ledger_texts.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {

LedgerEditor::LedgerEditor(Session& session, const common::Formats& formats,
                           LedgerInteraction& interaction, LedgerDisplay& display)
    : session_(session), formats_(formats), interaction_(interaction), display_(display) {}

void LedgerEditor::takeUndoSnapshot(LedgerKind kind) {
  undo_.take(kind, ledger(kind));
  // Taking a snapshot can change the undo command's state, so the display is told each time.
  display_.undoSnapshotChanged();
}

DateText LedgerEditor::defaultDate(LedgerKind kind) {
  const std::string shown = interaction_.dialogDateText(kind);
  // The dialog keeps its last date. An empty field or the blank mask (dialog not yet shown) falls
  // back to today.
  if (shown.empty() || shown == common::blankDateText(formats_.dateSeparator()).view()) {
    return common::todayText(formats_);
  }
  return DateText(shown);
}

std::optional<BankEntryForm> LedgerEditor::askForEntry(LedgerKind kind,
                                                       const EntryExchange& value) {
  // Bank ledgers use their own dialog, whose form also carries the mirror choice.
  if (isBankLedger(kind)) return interaction_.editBankOperation(value);
  std::optional<EntryForm> form;
  switch (kind) {
    case LedgerKind::Rozchod:
      form = interaction_.editExpense(value);
      break;
    case LedgerKind::Przychod:
      form = interaction_.editIncome(value);
      break;
    case LedgerKind::Dlugi:
      form = interaction_.editDebt(value);
      break;
    // Planowanie, the only kind left once bank ledgers have returned above.
    default:
      form = interaction_.editPlanned(value);
      break;
  }
  if (!form) return std::nullopt;
  // Other dialogs are wrapped with the mirror off, so callers handle one form type.
  return BankEntryForm{*form, false, 0};
}

void LedgerEditor::storeAppended(LedgerKind kind, const LedgerEntry& entry) {
  ledger(kind).append(entry);
  session_.periodModified = true;
  display_.rowAppended(kind);
}

void LedgerEditor::addEntry(LedgerKind kind) {
  // The snapshot is taken first, so it replaces the previous one even when the ledger is full or
  // the dialog is cancelled.
  takeUndoSnapshot(kind);
  if (ledger(kind).full()) {
    interaction_.showInfo(fullLedgerMessage(kind), fullLedgerCaption());
    return;
  }
  // Debts have their own dialog, which can add a companion row.
  if (kind == LedgerKind::Dlugi) {
    addDebt();
    return;
  }
  EntryExchange value;
  value.date = defaultDate(kind);
  // kNewRowAmount makes the dialog's amount field start empty.
  value.amount = kNewRowAmount;
  const auto form = askForEntry(kind, value);
  if (!form) return;
  const LedgerEntry entry = entryFromForm(kind, form->entry, formats_);
  storeAppended(kind, entry);
  // The mirror copy is made from the row just stored, after it was appended.
  if (isBankLedger(kind)) mirrorBankRow(entry, *form);
}

bool LedgerEditor::addEntryWithDescription(LedgerKind kind, const Description& description) {
  takeUndoSnapshot(kind);
  if (ledger(kind).full()) {
    interaction_.showInfo(fullLedgerMessage(kind), fullLedgerCaption());
    return false;
  }
  // Today's date, amount 0 (shown as "0") and position 0, which is the first code.
  const EntryExchange value{common::todayText(formats_), 0.0, 0, description};
  const auto form = askForEntry(kind, value);
  if (!form) return false;
  storeAppended(kind, entryFromForm(kind, form->entry, formats_));
  return true;
}

void LedgerEditor::editEntry(LedgerKind kind, int row) {
  Ledger& rows = ledger(kind);
  if (rows.empty()) {
    interaction_.showInfo(emptyLedgerMessage(kind), emptyLedgerCaption());
    return;
  }
  // A row outside the ledger is ignored without a snapshot or notice.
  if (row < 0 || row >= rows.count()) return;
  const EntryExchange value = exchangeFromEntry(kind, rows.row(row));
  takeUndoSnapshot(kind);
  const auto form = askForEntry(kind, value);
  if (!form) return;
  const LedgerEntry entry = entryFromForm(kind, form->entry, formats_);
  // The row is replaced in place, so rowChanged is enough and no rebuild is needed.
  rows.row(row) = entry;
  session_.periodModified = true;
  display_.rowChanged(kind, row);
  if (isBankLedger(kind)) mirrorBankRow(entry, *form);
}

std::optional<RowRange> LedgerEditor::clampedRows(LedgerKind kind, RowRange rows) const {
  const int count = session_.period().ledger(kind).count();
  // The selection may come bottom-up, so it is ordered and then clamped. For example, {5, 2} in a
  // 4-row ledger gives {2, 3}; an empty ledger gives bottom -1 and so nothing.
  const int top = std::max(std::min(rows.top, rows.bottom), 0);
  const int bottom = std::min(std::max(rows.top, rows.bottom), count - 1);
  if (top > bottom) return std::nullopt;
  return RowRange{top, bottom};
}

DeleteOutcome LedgerEditor::deleteEntries(LedgerKind kind, RowRange rows) {
  const auto range = clampedRows(kind, rows);
  if (!range) return DeleteOutcome::NothingToDelete;
  // The question is asked only when askBeforeDelete is set. A refusal leaves the ledger and the
  // previous snapshot as they were.
  if (session_.askBeforeDelete &&
      !interaction_.askYesNo(common::cp("Czy usunąć dane ?"), common::cp("Usuwanie danych"))) {
    return DeleteOutcome::Refused;
  }
  takeUndoSnapshot(kind);
  session_.periodModified = true;
  ledger(kind).erase(range->top, range->bottom);
  // Later rows shift after an erase, so every grid is rebuilt.
  display_.ledgersRebuilt();
  return DeleteOutcome::Deleted;
}

std::string LedgerEditor::copyRows(LedgerKind kind, RowRange rows) const {
  const auto range = clampedRows(kind, rows);
  if (!range) return {};
  const Ledger& source = session_.period().ledger(kind);
  const GroupNames& names = session_.db().groupNames;
  std::string text;
  for (int row = range->top; row <= range->bottom; ++row) {
    // Rows are joined by newlines and cells by tabs, with no trailing separator.
    if (row > range->top) text += '\n';
    for (int column = 0; column < kLedgerColumnCount; ++column) {
      if (column > 0) text += '\t';
      text += cellText(names, kind, source.row(row), column, formats_.decimalSeparator());
    }
  }
  return text;
}

std::optional<std::string> LedgerEditor::cutRows(LedgerKind kind, RowRange rows) {
  // The text is read before the deletion, which removes those rows.
  std::string text = copyRows(kind, rows);
  if (deleteEntries(kind, rows) != DeleteOutcome::Deleted) return std::nullopt;
  return text;
}

void LedgerEditor::undoToggle() {
  if (!undo_.enabled()) return;
  const auto kind = undo_.toggle(session_.period());
  session_.periodModified = true;
  display_.undoSnapshotChanged();
  display_.ledgersRebuilt();
  // Switches tabs only when the toggle reports which ledger it exchanged.
  if (kind) display_.showLedger(*kind);
}

void LedgerEditor::periodLoaded() {
  undo_.clear();
  display_.undoSnapshotChanged();
}

}  // namespace budget

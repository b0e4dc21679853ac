#pragma once
// The operations that change ledger rows: add, edit and delete for all seven
// ledgers, the debt companion row, the bank mirror, transfers, account
// descriptions, the undo toggle and the clipboard text. Every change sets
// the session's periodModified and is announced to the display.

#include <optional>
#include <string>

#include "budget/data/session.h"
#include "budget/ledgers/ledger_interaction.h"
#include "budget/ledgers/undo_buffer.h"
#include "common/formats.h"

namespace budget {

// Selected rows top..bottom, 0-based, inclusive.
struct RowRange {
  int top = 0;
  int bottom = 0;
};

enum class DeleteOutcome { Deleted, Refused, NothingToDelete };

class LedgerEditor {
 public:
  LedgerEditor(Session& session, const common::Formats& formats, LedgerInteraction& interaction,
               LedgerDisplay& display);

  // Appends a row through kind's dialog ("Dopisz", Insert).
  void addEntry(LedgerKind kind);
  // Appends a row through kind's dialog filled with today's date, amount 0,
  // the first code and the description (the shopping list's additions);
  // true when a row was added.
  bool addEntryWithDescription(LedgerKind kind, const Description& description);
  // Changes row (0-based) through kind's dialog ("Edytuj", Enter, double click).
  void editEntry(LedgerKind kind, int row);
  // Removes the selected rows, asking first when the database says so.
  DeleteOutcome deleteEntries(LedgerKind kind, RowRange rows);

  // The selected rows as tab-separated lines; empty for an empty ledger.
  std::string copyRows(LedgerKind kind, RowRange rows) const;
  // Copies, then deletes; the clipboard text, or nothing when the deletion
  // was refused or there was nothing to cut (the clipboard stays as it is).
  std::optional<std::string> cutRows(LedgerKind kind, RowRange rows);

  // Exchanges the last snapshot with its ledger ("&Cofnij" / "&Ponów").
  void undoToggle();
  // A period was loaded or the database opened or closed: the undo is cleared.
  void periodLoaded();
  const UndoBuffer& undo() const { return undo_; }

  // "Opis konta": edits the description of bank account 0..2.
  void editAccountInfo(int account);
  // "Transfer": moves money from the source bank ledger to another one.
  void transferFunds(LedgerKind source);

  // Copies kind's ledger as the undo snapshot before a change.
  void takeUndoSnapshot(LedgerKind kind);

 private:
  Ledger& ledger(LedgerKind kind) { return session_.period().ledger(kind); }
  DateText defaultDate(LedgerKind kind);
  std::optional<BankEntryForm> askForEntry(LedgerKind kind, const EntryExchange& value);
  void storeAppended(LedgerKind kind, const LedgerEntry& entry);
  void addDebt();
  bool debtFormAcceptable(const DebtEntryForm& form);
  void appendDebtCompanion(const DebtEntryForm& form, const LedgerEntry& debt);
  void mirrorBankRow(const LedgerEntry& bankRow, const BankEntryForm& form);
  std::optional<RowRange> clampedRows(LedgerKind kind, RowRange rows) const;

  Session& session_;
  const common::Formats& formats_;
  LedgerInteraction& interaction_;
  LedgerDisplay& display_;
  UndoBuffer undo_;
};

}  // namespace budget

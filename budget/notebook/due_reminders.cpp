/*
 * Walks the planned expenses of the loaded period, asks about each one whose date has come in one
 * reminder window at a time, and carries out the answer: transfer, delete, edit, leave or stop.
 * CheckDuePlannedExpenses drives the loop. actOn turns one answer into ledger changes and reports
 * whether the walk goes on and whether anything changed. DueItemsCheck ties this to the database
 * lifecycle. After opening, the due notes come first and their count shifts the numbering of the
 * planned reminders; after a period load only planned expenses are checked.
 */
#include "budget/notebook/due_reminders.h"

#include <algorithm>

#include "budget/ledgers/ledger_texts.h"
#include "budget/ledgers/ledger_tools.h"
#include "common/amount.h"
#include "common/date_text.h"

namespace budget {
namespace {

Ledger& ledgerOf(Session& session, LedgerKind kind) { return session.period().ledger(kind); }

// The planned row goes to the expenses (and, when chosen, to a bank
// account) whole or not at all: a full ledger stops it with the usual
// message and the plan stays open, so nothing is lost or counted twice.
bool transferPlanned(Session& session, int row, const PlannedToExpenseChoice& choice,
                     ReminderInteraction& ui) {
  // An out-of-range account index is pinned to the nearest valid one: -1 becomes 0, and anything
  // past the end becomes the last account.
  const LedgerKind bankKind = bankLedger(std::clamp(choice.account, 0, kBankAccountCount - 1));
  // Both targets are checked before anything is appended. The bank ledger only counts when
  // alsoBank is set.
  for (const LedgerKind target : {LedgerKind::Rozchod, bankKind}) {
    if ((target == LedgerKind::Rozchod || choice.alsoBank) && ledgerOf(session, target).full()) {
      ui.showInfo(fullLedgerMessage(target), fullLedgerCaption());
      return false;
    }
  }
  LedgerEntry& plan = ledgerOf(session, LedgerKind::Planowanie).row(row);
  ledgerOf(session, LedgerKind::Rozchod).append(plan);
  if (choice.alsoBank) {
    // The group name is read while plan.code still holds the row's group, before it is overwritten
    // below.
    const GroupName group = groupName(session.db().groupNames, plan.code);
    ledgerOf(session, bankKind)
        .append({plan.date, plan.amount, static_cast<std::uint8_t>(BankOperationKind::Obciazenie),
                 plannedBankDescription(group, plan.description)});
  }
  // Marking the row done, instead of erasing it, keeps it in the plan but makes isPlannedDue skip
  // it from now on.
  plan.code = kDoneGroupCode;
  return true;
}

bool editPlannedRow(Session& session, const common::Formats& formats, int row,
                    ReminderInteraction& ui) {
  LedgerEntry& plan = ledgerOf(session, LedgerKind::Planowanie).row(row);
  const auto form = ui.editPlanned(exchangeFromEntry(LedgerKind::Planowanie, plan));
  if (!form) return false;
  plan = entryFromForm(LedgerKind::Planowanie, *form, formats);
  return true;
}

struct Outcome {
  bool goOn = true;
  bool changed = false;
};

// Acts on one answer. A deleted row leaves its position to the next one.
Outcome actOn(ReminderChoice choice, Session& session, const common::Formats& formats, int& row,
              ReminderInteraction& ui) {
  switch (choice) {
    case ReminderChoice::Stop:
      return {false, false};
    case ReminderChoice::Transfer: {
      const auto confirmed = ui.confirmTransfer();
      // No confirmation, or a full ledger, counts as no change, but the walk goes on.
      return {true, confirmed && transferPlanned(session, row, *confirmed, ui)};
    }
    case ReminderChoice::Delete:
      ledgerOf(session, LedgerKind::Planowanie).erase(row, row);
      // Stepping back one makes the caller's ++row land on the same index, which now holds the row
      // that followed the deleted one.
      --row;
      return {true, true};
    case ReminderChoice::Edit:
      return {true, editPlannedRow(session, formats, row, ui)};
    // Leave, and the close box too, falls through to the default Outcome: go on, nothing changed.
    case ReminderChoice::Leave:
      break;
  }
  return {};
}

}  // namespace

ReminderRow reminderRow(const LedgerEntry& planned, const GroupNames& names,
                        char decimalSeparator) {
  return {planned.date.str(), common::formatAmount(planned.amount, decimalSeparator),
          groupName(names, planned.code).str(), planned.description.str()};
}

bool isPlannedDue(const LedgerEntry& planned, const common::Formats& formats) {
  if (planned.code == kDoneGroupCode) return false;
  return common::compareDateText(common::todayText(formats).view(), planned.date.view()) !=
         common::DateOrder::Earlier;
}

int countDuePlanned(const Ledger& planned, int row, const common::Formats& formats) {
  int due = 0;
  for (; row < planned.count(); ++row) due += isPlannedDue(planned.row(row), formats) ? 1 : 0;
  return due;
}

void CheckDuePlannedExpenses(Session& session, const common::Formats& formats,
                             ReminderInteraction& ui, int remindersBefore) {
  const Ledger& planned = ledgerOf(session, LedgerKind::Planowanie);
  bool changed = false;
  int asked = remindersBefore;
  for (int row = 0; row < planned.count(); ++row) {
    if (!isPlannedDue(planned.row(row), formats)) continue;
    // Counted anew at each reminder: an answer may delete or reschedule rows.
    const ReminderPlace place{asked + 1, asked + countDuePlanned(planned, row, formats)};
    ++asked;
    const ReminderChoice choice = ui.askAboutPlanned(
        reminderRow(planned.row(row), session.db().groupNames, formats.decimalSeparator()), place);
    // row is passed by reference so a deletion can step it back. planned is the same ledger that
    // actOn edits, so count() and the rows are read anew each turn.
    const Outcome outcome = actOn(choice, session, formats, row, ui);
    if (outcome.changed) {
      session.periodModified = true;
      changed = true;
    }
    if (!outcome.goOn) break;
  }
  // The grids are refreshed once, after the walk, instead of after every answer.
  if (changed) ui.ledgersChanged();
}

DueItemsCheck::DueItemsCheck(Session& session, const common::Formats& formats,
                             ReminderInteraction& ui)
    : session_(session), formats_(formats), ui_(ui) {}

void DueItemsCheck::databaseOpened() {
  const Ledger& planned = ledgerOf(session_, LedgerKind::Planowanie);
  // The due planned rows are counted before the notes are shown, so the notes' caption totals
  // include them. Two due notes and three due planned rows give "1 z 5" and "2 z 5".
  const int notesShown =
      showDueNotes(session_, formats_, ui_, countDuePlanned(planned, 0, formats_));
  // Passing the number of notes shown makes the planned reminders continue the numbering, here
  // from "3 z 5".
  CheckDuePlannedExpenses(session_, formats_, ui_, notesShown);
}

void DueItemsCheck::periodLoaded() { CheckDuePlannedExpenses(session_, formats_, ui_); }

}  // namespace budget

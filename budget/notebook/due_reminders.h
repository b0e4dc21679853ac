#pragma once
// What a database shows once it is open, and a period once it is loaded:
// the notes that are due, then each planned expense whose due date has come,
// with the choice of what to do with it.

#include <optional>
#include <string>

#include "budget/data/session.h"
#include "budget/ledgers/entry_forms.h"
#include "budget/ledgers/ledger_tools_interaction.h"
#include "budget/data/lifecycle_services.h"
#include "budget/notebook/notes.h"
#include "common/formats.h"
#include "common/messages.h"

namespace budget {

// The buttons of the reminder "Przypomnienie"; its close box means Leave.
enum class ReminderChoice { Transfer, Delete, Edit, Leave, Stop };

// The one row of the reminder's grid (Windows-1250 texts).
struct ReminderRow {
  std::string dueDate;
  std::string amount;
  std::string group;
  std::string description;
};

class ReminderInteraction : public common::MessageDialogs, public DueNoteWindow {
 public:
  // Tterminplan for one due planned expense at its place among the reminders.
  virtual ReminderChoice askAboutPlanned(const ReminderRow& row, ReminderPlace place) = 0;
  // Tdorozchodow, the confirmation "Jako rozchód" uses; nothing on "&Anuluj".
  virtual std::optional<PlannedToExpenseChoice> confirmTransfer() = 0;
  // The planned-expense entry dialog; nothing on cancel.
  virtual std::optional<EntryForm> editPlanned(const EntryExchange& value) = 0;
  // A reminder changed the ledgers; the grids show them anew.
  virtual void ledgersChanged() = 0;
};

// The grid row of the reminder for a planned row.
ReminderRow reminderRow(const LedgerEntry& planned, const GroupNames& names, char decimalSeparator);

// A planned row is asked about when it is not done yet (code 31) and today
// is not earlier than its due date; an unreadable date makes it due.
bool isPlannedDue(const LedgerEntry& planned, const common::Formats& formats);

// The due planned rows from row (0-based) to the end.
int countDuePlanned(const Ledger& planned, int row, const common::Formats& formats);

// Walks the planned expenses of the loaded period from the first, asking
// about every due one, until the end or "Przerwij". remindersBefore: the
// windows shown before in the same run (the due notes), counted in each
// reminder's place.
void CheckDuePlannedExpenses(Session& session, const common::Formats& formats,
                             ReminderInteraction& ui, int remindersBefore = 0);

// The reminders of the database lifecycle: due notes and planned expenses
// after opening, planned expenses after every period switch.
class DueItemsCheck : public DueReminders {
 public:
  DueItemsCheck(Session& session, const common::Formats& formats, ReminderInteraction& ui);

  void databaseOpened() override;
  void periodLoaded() override;

 private:
  Session& session_;
  const common::Formats& formats_;
  ReminderInteraction& ui_;
};

}  // namespace budget

#pragma once
// "Kopiuj do ..." on the planned-expense tab: the planned rows of the loaded
// period are taken along to another period, which the main window then
// switches to (DatabaseLifecycle::carryPlannedRows), appending them there.

#include <memory>
#include <optional>

#include "budget/data/ledger.h"
#include "budget/data/session.h"
#include "budget/mainwin/options_interaction.h"

namespace budget {

// A copy waiting for the switch to its target period.
struct PendingPlannedCopy {
  int targetPeriod = 0;          // 1-based
  std::unique_ptr<Ledger> rows;  // the planned rows to append there
  bool moved = false;            // taken out of the loaded period
};

// The target period for a position in the list of all periods but the
// current one.
int plannedCopyTarget(int listPosition, int currentPeriod);

// Asks for the target period and takes a copy of the planned rows; empties
// the planned ledger when the user chose to move them. Nothing when there is
// only one period or the user did not choose a target.
std::optional<PendingPlannedCopy> preparePlannedCopy(Session& session,
                                                     OptionsInteraction& interaction);

}  // namespace budget

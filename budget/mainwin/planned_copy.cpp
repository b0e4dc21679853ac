/*
 * Takes a copy of the loaded period's planned ledger for a target period the user chooses, and
 * empties the source ledger when the rows are moved. The list shown to the user leaves out the
 * current period, so plannedCopyTarget turns a list position back into a 1-based period number.
 */
#include "budget/mainwin/planned_copy.h"

#include "common/cp1250.h"

namespace budget {

int plannedCopyTarget(int listPosition, int currentPeriod) {
  // With period 3 loaded the list holds periods 1, 2, 4 and so on. Position 1 gives period 2, and
  // position 2 skips period 3 and gives 4.
  return listPosition + 1 < currentPeriod ? listPosition + 1 : listPosition + 2;
}

std::optional<PendingPlannedCopy> preparePlannedCopy(Session& session,
                                                     OptionsInteraction& interaction) {
  const BudgetDatabase& db = session.db();
  if (db.periodCount <= 1) {
    interaction.showInfo(common::cp("Baza zawiera tylko jeden okres. Kopiowanie niemożliwe"),
                         common::cp("Kopiowanie niemożliw"));
    return std::nullopt;
  }
  std::vector<std::string> targets;
  for (int p = 1; p <= db.periodCount; ++p) {
    if (p != session.currentPeriod) targets.push_back(db.periodEntry(p).name.str());
  }
  const auto choice = interaction.choosePlannedCopyTarget(targets);
  // "&Kopiuj" without a chosen target is taken as "Anuluj".
  if (!choice || choice->position < 0 || choice->position >= static_cast<int>(targets.size())) {
    return std::nullopt;
  }
  Ledger& planned = session.period().ledger(LedgerKind::Planowanie);
  PendingPlannedCopy copy{plannedCopyTarget(choice->position, session.currentPeriod),
                          std::make_unique<Ledger>(planned), choice->removeFromCurrent};
  if (choice->removeFromCurrent) {
    // The copy in copy.rows was made before clearing, so moved rows are kept there. The emptied
    // ledger is then marked as an unsaved change.
    planned.clear();
    session.periodModified = true;
  }
  return copy;
}

}  // namespace budget

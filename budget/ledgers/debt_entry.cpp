/*
 * Holds the debt dialog's rules: which kinds get a return row, that row's kind and label, the form
 * shown first, and the check that the return date comes after the debt date.
 */
#include "budget/ledgers/debt_entry.h"

#include "budget/data/names.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {

bool debtHasCompanion(int position) { return position == 0 || position == 1; }

std::uint8_t companionDebtCode(int position) {
  // Any position other than 0 gives Odebrana, so callers check debtHasCompanion first.
  return static_cast<std::uint8_t>(position == 0 ? DebtKind::Oddany : DebtKind::Odebrana);
}

std::string companionKindText(int position) {
  return debtHasCompanion(position) ? debtKindName(companionDebtCode(position)).str()
                                    : std::string("nie dot.");
}

DebtEntryForm initialDebtForm(const std::string& today) {
  DebtEntryForm form;
  form.debt.date = today;
  form.debt.position = 0;
  form.companion = true;
  form.returnDate = today;
  return form;
}

bool returnDateAcceptable(const DebtEntryForm& form) {
  if (!form.companion || !debtHasCompanion(form.debt.position)) return true;
  const common::DateOrder order = common::compareDateText(form.returnDate, form.debt.date);
  // The same date on both sides is refused because it is not Later, while an unreadable date
  // passes.
  return order == common::DateOrder::Later || order == common::DateOrder::Invalid;
}

std::string returnDateMessage() {
  return common::cp("Termin zwrotu jest młodszy od daty dokonania operacji. Popraw daty!");
}

std::string returnDateCaption() { return "Uwaga"; }

}  // namespace budget

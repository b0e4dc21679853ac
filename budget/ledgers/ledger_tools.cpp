/*
 * Carries out the ledger tools on the session's current period: sorting, adding a series of rows,
 * editing the fixed income and expense slots, and copying planned rows to the expenses. Each tool
 * asks the user through LedgerToolsInteraction and sets session_.periodModified when it goes
 * ahead. Afterwards it has LedgerDisplay rebuild the grids. Sorting and series take an undo
 * snapshot through LedgerEditor before the rows change. A ledger that fills up is reported with
 * fullLedgerMessage and fullLedgerCaption. The free functions build the texts the tools show or
 * store.
 */
#include "budget/ledgers/ledger_tools.h"

#include <algorithm>
#include <charconv>

#include "budget/ledgers/entry_forms.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/amount.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {

LedgerTools::LedgerTools(Session& session, const common::Formats& formats, LedgerEditor& editor,
                         LedgerToolsInteraction& interaction, LedgerDisplay& display)
    : session_(session),
      formats_(formats),
      editor_(editor),
      interaction_(interaction),
      display_(display) {}

// An empty ledger is reported and nothing else happens. A cancelled dialog changes no data but
// still rebuilds the grids.
void LedgerTools::sort(LedgerKind kind) {
  if (ledger(kind).empty()) {
    interaction_.showInfo(sortEmptyMessage(kind), "Operacja anulowana");
    return;
  }
  if (const auto choice = interaction_.chooseSort(kind)) {
    sortBy(kind, *choice);
  } else {
    display_.ledgersRebuilt();
  }
}

void LedgerTools::sortBy(LedgerKind kind, const SortChoice& choice) {
  // The emptiness check is repeated because a column-title click comes straight here. The snapshot
  // is taken before the rows move, so undo restores the old order.
  if (ledger(kind).empty()) return;
  editor_.takeUndoSnapshot(kind);
  session_.periodModified = true;
  sortLedger(ledger(kind), sortVariant(choice));
  display_.ledgersRebuilt();
}

// The dialog may call runSeries on every OK, and runSeries sets seriesRan_ whenever it takes a
// snapshot. The flag is reset first so that the period flag and the grids are touched only when
// some run changed the ledger.
void LedgerTools::addSeries(LedgerKind kind) {
  seriesRan_ = false;
  interaction_.addSeries(kind,
                         [this, kind](const SeriesForm& form) { return runSeries(kind, form); });
  if (!seriesRan_) return;
  session_.periodModified = true;
  display_.ledgersRebuilt();
  display_.rowAppended(kind);  // the last row selected and in view
}

// Builds one pattern row from the form texts; income rows always get code 0. The return value goes
// back to the dialog, where false keeps it open.
bool LedgerTools::runSeries(LedgerKind kind, const SeriesForm& form) {
  LedgerEntry pattern;
  pattern.amount = common::parseAmount(form.amount);
  pattern.code = kind == LedgerKind::Przychod ? 0 : codeOfPosition(kind, form.position);
  pattern.description = Description(form.description);
  const DateText from = common::normalizeDateOrToday(form.from, formats_);
  const DateText to = common::normalizeDateOrToday(form.to, formats_);
  Ledger& rows = ledger(kind);

  if (form.pattern == SeriesPattern::SameDay) {  // "do dnia" plays no part
    editor_.takeUndoSnapshot(kind);
    seriesRan_ = true;
    pattern.date = from;
    const int times = std::clamp(form.times, kSeriesCountMin, kSeriesCountMax);
    // If the ledger fills midway, the rows already appended stay. The false return keeps the
    // dialog open, but seriesRan_ is already true, so addSeries still rebuilds.
    for (int k = 0; k < times; ++k) {
      if (!rows.append(pattern)) {
        interaction_.showInfo(seriesFullMessage(kind, form.pattern), fullLedgerCaption());
        return false;
      }
    }
    return true;
  }
  // A start later than the end is refused before any snapshot is taken. seriesRan_ therefore stays
  // false for this run and the dialog stays open.
  if (common::compareDateText(from.view(), to.view()) == common::DateOrder::Later) {
    interaction_.showInfo(common::cp("Wprowadzone daty są niepoprawne"), "Grosiwo");
    return false;
  }
  editor_.takeUndoSnapshot(kind);
  seriesRan_ = true;
  // Weekly steps 7 days, Monthly steps by month, and EveryNDays uses the clamped day count. Any
  // other pattern, such as Daily, keeps the step as default-constructed.
  SeriesStep step;
  switch (form.pattern) {
    case SeriesPattern::Weekly:
      step.days = 7;
      break;
    case SeriesPattern::Monthly:
      step.monthly = true;
      break;
    case SeriesPattern::EveryNDays:
      step.days = std::clamp(form.everyDays, kSeriesCountMin, kSeriesCountMax);
      break;
    default:
      break;
  }
  // A series cut short by a full ledger is reported but still returns true, unlike the SameDay
  // path, which returns false.
  if (!generateSeries(rows, from, to, step, pattern, formats_.dateSeparator())) {
    interaction_.showInfo(seriesFullMessage(kind, form.pattern), fullLedgerCaption());
  }
  return true;
}

// The dialog's lines are written back to the slots, and the period is marked modified, whichever
// button closed it. Only AddToLedger appends the active slots to income, and it stops at the first
// full-ledger refusal.
void LedgerTools::editFixedIncomes() {
  auto& slots = session_.period().fixedIncomes;
  FixedIncomesForm initial;
  for (int k = 0; k < kFixedSlotCount; ++k) {
    const FixedIncome& slot = slots[static_cast<std::size_t>(k)];
    initial.lines[static_cast<std::size_t>(k)] = {
        slot.active, slot.day.str(), fixedAmountText(slot.amount, formats_.decimalSeparator()),
        slot.description.str()};
  }
  const FixedIncomesForm form = interaction_.editFixedIncomes(initial);
  session_.periodModified = true;
  for (int k = 0; k < kFixedSlotCount; ++k) {
    const FixedIncomeLine& line = form.lines[static_cast<std::size_t>(k)];
    slots[static_cast<std::size_t>(k)] = {line.active, BoundedText<2>(line.day),
                                          common::parseAmount(line.amount),
                                          Description(line.description)};
  }
  if (form.choice == FixedItemsChoice::AddToLedger) {
    for (const FixedIncome& slot : slots) {
      if (slot.active && !appendFixedRow(LedgerKind::Przychod, slot.amount, 0, slot.description)) {
        break;
      }
    }
  }
  display_.ledgersRebuilt();
}

void LedgerTools::editFixedExpenses() {
  auto& slots = session_.period().fixedExpenses;
  FixedExpensesForm initial;
  for (int k = 0; k < kFixedSlotCount; ++k) {
    const FixedExpense& slot = slots[static_cast<std::size_t>(k)];
    // A slot with code 0 is shown as group code 1. A code with no group position shows as -1,
    // meaning no selection.
    initial.lines[static_cast<std::size_t>(k)] = {
        slot.active, groupIndexFromCode(slot.code == 0 ? 1 : slot.code).value_or(-1),
        fixedAmountText(slot.amount, formats_.decimalSeparator()), slot.description.str()};
  }
  const FixedExpensesForm form = interaction_.editFixedExpenses(initial);
  session_.periodModified = true;
  for (int k = 0; k < kFixedSlotCount; ++k) {
    const FixedExpenseLine& line = form.lines[static_cast<std::size_t>(k)];
    // A code of 0 is stored as 1, so a saved expense slot never keeps code 0.
    const std::uint8_t code = codeOfPosition(LedgerKind::Rozchod, line.groupPosition);
    slots[static_cast<std::size_t>(k)] = {line.active, code == 0 ? std::uint8_t{1} : code,
                                          common::parseAmount(line.amount),
                                          Description(line.description)};
  }
  // AddToPlanned appends to Planowanie and AddToLedger to Rozchod; Close only saves the slots.
  if (form.choice != FixedItemsChoice::Close) {
    const LedgerKind target = form.choice == FixedItemsChoice::AddToPlanned ? LedgerKind::Planowanie
                                                                            : LedgerKind::Rozchod;
    for (const FixedExpense& slot : slots) {
      if (slot.active && !appendFixedRow(target, slot.amount, slot.code, slot.description)) break;
    }
  }
  display_.ledgersRebuilt();
}

bool LedgerTools::appendFixedRow(LedgerKind kind, double amount, std::uint8_t code,
                                 const Description& description) {
  if (ledger(kind).full()) {
    interaction_.showInfo(fullLedgerMessage(kind), fullLedgerCaption());
    return false;
  }
  // The row keeps what its "0.00" text says: whole grosze.
  const double shown = common::parseAmount(common::formatAmount(amount, '.'));
  // Fixed rows are always dated today; the slot's day field plays no part here.
  ledger(kind).append({common::todayText(formats_), shown, code, description});
  return true;
}

// The selection may come bottom-up, so top and bottom are put in order and cut to the existing
// rows. For rows 5..2 in a four-row ledger, rows 2..3 are taken. Rows already marked
// kDoneGroupCode are skipped, and a full-ledger refusal stops the loop, leaving earlier rows
// copied.
void LedgerTools::plannedToExpense(RowRange rows) {
  const Ledger& planned = ledger(LedgerKind::Planowanie);
  if (planned.empty()) return;
  const auto choice = interaction_.confirmPlannedToExpense();
  if (!choice) return;
  session_.periodModified = true;
  const int top = std::max(std::min(rows.top, rows.bottom), 0);
  const int bottom = std::min(std::max(rows.top, rows.bottom), planned.count() - 1);
  for (int row = top; row <= bottom; ++row) {
    if (planned.row(row).code == kDoneGroupCode) continue;
    if (!copyPlannedRow(row, *choice)) break;
  }
  display_.ledgersRebuilt();
}

// A row is copied whole or not at all: both target ledgers are checked
// before anything is appended, so an open plan is never half carried out.
bool LedgerTools::copyPlannedRow(int row, const PlannedToExpenseChoice& choice) {
  // plan refers into Planowanie, so the final code change marks the planned row itself. The
  // account number is clamped to a valid bank account.
  LedgerEntry& plan = ledger(LedgerKind::Planowanie).row(row);
  const LedgerKind bankKind = bankLedger(std::clamp(choice.account, 0, kBankAccountCount - 1));
  for (const LedgerKind target : {bankKind, LedgerKind::Rozchod}) {
    if ((target == LedgerKind::Rozchod || choice.alsoBank) && ledger(target).full()) {
      interaction_.showInfo(fullLedgerMessage(target), fullLedgerCaption());
      return false;
    }
  }
  if (choice.alsoBank) {
    // The bank row is a debit of the plan's date and amount, and its description starts with the
    // plan's group name.
    const GroupName group = groupName(session_.db().groupNames, plan.code);
    ledger(bankKind).append({plan.date, plan.amount,
                             static_cast<std::uint8_t>(BankOperationKind::Obciazenie),
                             plannedBankDescription(group, plan.description)});
  }
  // The expense is a copy of the plan with its group code. It is appended before the plan is
  // marked done, so the copy keeps the real group.
  ledger(LedgerKind::Rozchod).append(plan);
  plan.code = kDoneGroupCode;
  return true;
}

std::string sortEmptyMessage(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Rozchod:
      return common::cp("Brak danych w bazie rozchód");
    case LedgerKind::Przychod:
      return "Brak danych w bazie przychod";
    case LedgerKind::Dlugi:
      return common::cp("Brak danych w bazie Długi / Planowanie");
    case LedgerKind::Planowanie:
      return "Brak danych w bazie Planowanie";
    case LedgerKind::Ror1:
      return "Brak danych w bazie Rachunek Bankowy";
    case LedgerKind::Ror2:
      return "Brak danych w bazie Rachunek Bankowy 2";
    case LedgerKind::Ror3:
      return "Brak danych w bazie Rachunek Bankowy 3";
  }
  // Reached only for a kind value outside the listed enumerators.
  return {};
}

std::string fixedAmountText(double amount, char decimalSeparator) {
  char buffer[64];  // the process locale would give printf a decimal comma
  // Negative zero compares equal to 0.0 and is replaced by plain zero, so the text is "0", not
  // "-0". General form with 15 significant digits drops trailing zeros, so 1500.0 gives "1500".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, amount == 0.0 ? 0.0 : amount,
                                 std::chars_format::general, 15).ptr;
  std::string text(buffer, end);
  // The dot, if any, becomes the caller's separator: 12.5 with ',' gives "12,5".
  if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = decimalSeparator;
  return text;
}

Description plannedBankDescription(const GroupName& group, const Description& description) {
  std::string_view name = group.view();
  // Blanks are cut from both ends of the group name. An all-blank name becomes empty, leaving only
  // a blank before the description.
  const auto first = name.find_first_not_of(' ');
  name = first == std::string_view::npos
             ? std::string_view{}
             : name.substr(first, name.find_last_not_of(' ') - first + 1);
  return Description(std::string(name) + ' ' + description.str());
}

}  // namespace budget

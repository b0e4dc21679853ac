/*
 * Turns a statement's rows into proposed ledger entries and applies the ones the user keeps
 * ticked. proposeImport builds each entry from the absolute amount, an operation kind guessed from
 * the texts and a description of counterparty plus description. It lets LearnedMirrors propose a
 * mirror from the period's expense and income ledgers, and marks duplicates and dates outside the
 * period; only unmarked rows start ticked. applyImport checks room in the target and mirror
 * ledgers before changing anything, sorts by date, takes an undo snapshot, appends and mirrors,
 * and reports the bank ledger balance beside the statement's closing balance.
 */
#include "budget/import/import_flow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "budget/import/statement_values.h"
#include "budget/import/text_encoding.h"
#include "budget/ledgers/bank_accounts.h"
#include "budget/ledgers/ledger_editor.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/cp1250.h"

namespace budget {
namespace {

std::uint8_t kindCode(BankOperationKind kind) { return static_cast<std::uint8_t>(kind); }

// What makes two operations the same: the day, the amount in grosze, the
// direction and the folded description.
std::string duplicateKey(const LedgerEntry& entry) {
  // The day becomes e.g. 20240305, and an unreadable date becomes "?". The amount is a whole count
  // of grosze of the magnitude, so 12.5 gives 1250; the sign comes from the code instead.
  const auto day = common::splitDateText(entry.date);
  std::string key = day ? std::to_string(day->year * 10000 + day->month * 100 + day->day) : "?";
  key += '|';
  key += std::to_string(std::llround(std::fabs(entry.amount) * 100.0));
  key += bankOperationIsIncome(entry.code) ? "|+|" : "|-|";
  key += foldedText(entry.description);
  return key;
}

// The groups and mirrors the user gave before, by folded description; the
// latest row of a description wins.
class LearnedMirrors {
 public:
  // Map assignment overwrites, so the last expense row of a description sets its group. Incomes
  // record only that a description was seen.
  explicit LearnedMirrors(const PeriodData& period) {
    const Ledger& expenses = period.ledger(LedgerKind::Rozchod);
    for (const LedgerEntry& row : expenses) expenseGroups_[foldedText(row.description)] = row.code;
    for (const LedgerEntry& row : period.ledger(LedgerKind::Przychod)) {
      incomes_.insert(foldedText(row.description));
    }
  }

  void propose(ImportRow& row) const {
    const std::string description = foldedText(row.entry.description);
    const std::string counterparty = foldedText(row.source.counterparty);
    // An income mirrors when its description was seen before, or when some known income
    // description begins with the counterparty.
    if (bankOperationIsIncome(row.entry.code)) {
      row.mirror = incomes_.contains(description) || startsWithAny(incomes_, counterparty);
      return;
    }
    auto found = expenseGroups_.find(description);
    if (found == expenseGroups_.end() && !counterparty.empty()) {
      // lower_bound gives the smallest description not below the counterparty; if any description
      // starts with the counterparty, that one does, so one check suffices.
      found = expenseGroups_.lower_bound(counterparty);
      if (found != expenseGroups_.end() && !found->first.starts_with(counterparty)) {
        found = expenseGroups_.end();
      }
    }
    row.mirror = found != expenseGroups_.end();
    if (row.mirror) row.group = found->second;
  }

 private:
  static bool startsWithAny(const std::set<std::string>& texts, const std::string& prefix) {
    if (prefix.empty()) return false;
    const auto found = texts.lower_bound(prefix);
    return found != texts.end() && found->starts_with(prefix);
  }

  std::map<std::string, std::uint8_t> expenseGroups_;
  std::set<std::string> incomes_;
};

bool outside(const common::DateText& date, const std::optional<PeriodSpan>& span) {
  // Without a span nothing is outside; both ends of the span count as inside.
  if (!span) return false;
  return common::compareDateText(date, span->first) == common::DateOrder::Earlier ||
         common::compareDateText(date, span->last) == common::DateOrder::Later;
}

int dateKey(const common::DateText& date) {
  const auto day = common::splitDateText(date);
  // Unreadable dates give 0 and sort before all others.
  return day ? day->year * 10000 + day->month * 100 + day->day : 0;
}

}  // namespace

std::optional<PeriodSpan> periodSpan(const AccountingPeriod& period) {
  const auto created = common::splitDateText(period.createdDate());
  if (!created) return std::nullopt;
  // The span is the month of the period's creation date. Its last day is found by trying 31
  // downward, so February 2024 ends on the 29th.
  const auto first = statementDate(1, created->month, created->year);
  if (!first) return std::nullopt;
  int lastDay = 31;
  while (lastDay > 28 && !statementDate(lastDay, created->month, created->year)) --lastDay;
  return PeriodSpan{*first, *statementDate(lastDay, created->month, created->year)};
}

std::uint8_t proposedOperationKind(const StatementRow& row) {
  // The type text is checked before the description, and the first prefix match wins. Interest and
  // the default kinds take their side from the sign, with zero counting as money in.
  for (const std::string& text : {foldedText(row.kindText), foldedText(row.description)}) {
    if (text.starts_with("OPLATA")) return kindCode(BankOperationKind::Oplaty);
    if (text.starts_with("PROWIZJA")) return kindCode(BankOperationKind::Prowizje);
    if (text.starts_with("ODSETKI")) {
      return kindCode(row.amount >= 0 ? BankOperationKind::ProcentMa
                                      : BankOperationKind::ProcentWinien);
    }
  }
  return kindCode(row.amount >= 0 ? BankOperationKind::Zasilenie : BankOperationKind::Obciazenie);
}

Description importedDescription(const StatementRow& row) {
  std::string text = row.counterparty;
  if (!text.empty() && !row.description.empty()) text += ' ';
  text += row.description;
  return Description(collapsedBlanks(text));
}

std::string importNoteText(ImportNote note, const std::optional<PeriodSpan>& span) {
  switch (note) {
    case ImportNote::Duplicate:
      return common::cp("już w bazie");
    case ImportNote::OutsidePeriod:
      return span ? common::cp("poza okresem ") + span->first.str() + " - " + span->last.str()
                  : common::cp("poza okresem");
    case ImportNote::None:
      break;
  }
  return {};
}

std::vector<ImportRow> proposeImport(const Statement& statement, const PeriodData& period,
                                     LedgerKind target, const std::optional<PeriodSpan>& span) {
  // seen holds the target ledger's keys and grows with each proposed row, so a second identical
  // row in the same statement is marked as a duplicate too. Duplicate takes precedence over
  // OutsidePeriod.
  std::set<std::string> seen;
  for (const LedgerEntry& entry : period.ledger(target)) seen.insert(duplicateKey(entry));
  const LearnedMirrors learned(period);
  std::vector<ImportRow> rows;
  rows.reserve(statement.rows.size());
  for (const StatementRow& source : statement.rows) {
    ImportRow row;
    row.source = source;
    row.entry = LedgerEntry(source.date, std::fabs(source.amount), proposedOperationKind(source),
                            importedDescription(source));
    learned.propose(row);
    if (!seen.insert(duplicateKey(row.entry)).second) {
      row.note = ImportNote::Duplicate;
    } else if (outside(row.entry.date, span)) {
      row.note = ImportNote::OutsidePeriod;
    }
    row.ticked = row.note == ImportNote::None;
    rows.push_back(std::move(row));
  }
  return rows;
}

void reproposeMirror(ImportRow& row, const PeriodData& period) {
  row.mirror = false;
  LearnedMirrors(period).propose(row);
}

double bankLedgerBalance(const Ledger& ledger) {
  double balance = 0.0;
  for (const LedgerEntry& entry : ledger) {
    // Income codes add and all other codes subtract.
    balance += bankOperationIsIncome(entry.code) ? entry.amount : -entry.amount;
  }
  return balance;
}

std::optional<ImportSummary> applyImport(Session& session, LedgerEditor& editor,
                                         LedgerKind target, const std::vector<ImportRow>& rows,
                                         std::optional<double> closingBalance,
                                         common::MessageDialogs& messages) {
  // Mirrors are counted per ledger they go to. Both capacity checks run before the undo snapshot,
  // so a refusal leaves every ledger unchanged.
  std::vector<const ImportRow*> chosen;
  int incomes = 0;
  int expenses = 0;
  for (const ImportRow& row : rows) {
    if (!row.ticked) continue;
    chosen.push_back(&row);
    if (row.mirror) (bankOperationIsIncome(row.entry.code) ? incomes : expenses) += 1;
  }
  if (chosen.empty()) return std::nullopt;
  PeriodData& period = session.period();
  const int room = kLedgerCapacity - period.ledger(target).count();
  if (static_cast<int>(chosen.size()) > room) {
    messages.showInfo(fullLedgerMessage(target), fullLedgerCaption());
    return std::nullopt;
  }
  if (incomes > kLedgerCapacity - period.ledger(LedgerKind::Przychod).count() ||
      expenses > kLedgerCapacity - period.ledger(LedgerKind::Rozchod).count()) {
    messages.showInfo(common::cp("Za dużo danych w bazie"), fullLedgerCaption());
    return std::nullopt;
  }
  // A stable sort keeps the statement's order among operations of the same day.
  std::stable_sort(chosen.begin(), chosen.end(), [](const ImportRow* a, const ImportRow* b) {
    return dateKey(a->entry.date) < dateKey(b->entry.date);
  });
  editor.takeUndoSnapshot(target);
  ImportSummary summary;
  for (const ImportRow* row : chosen) {
    period.ledger(target).append(row->entry);
    ++summary.added;
    if (!row->mirror) continue;
    LedgerEntry copy = row->entry;
    const bool income = bankOperationIsIncome(copy.code);
    // An income copy gets code 0 in the income ledger; an expense copy gets the group that was
    // proposed or chosen for it.
    copy.code = income ? 0 : row->group;
    period.ledger(income ? LedgerKind::Przychod : LedgerKind::Rozchod).append(copy);
    ++summary.mirrored;
  }
  session.periodModified = true;
  summary.closingBalance = closingBalance;
  summary.accountBalance = bankLedgerBalance(period.ledger(target));
  return summary;
}

}  // namespace budget

/*
 * Builds the balance and forecast tables. computeBalance and computeForecast pick the whole-period
 * or span variant from the tab's SpanChoice. Each variant runs groupAnalysis over one ledger and
 * adds a caption and span text, and showGroupAnalysis turns the result into the tab's cell texts.
 * The balance groups the expenses ledger and sums the income ledger alongside it; the forecast
 * groups the planned ledger and leaves out rows with the done code.
 */
#include "budget/analysis/group_analysis.h"

#include "common/amount.h"
#include "common/cp1250.h"

namespace budget {
namespace {

// Only the forecast passes skipDone, so only the forecast leaves rows with this code out.
bool isDone(const LedgerEntry& row) { return row.code == kDoneGroupCode; }

// From the first row's date (whatever its code) out to the earliest and
// latest date of the rows that count. An unreadable date never moves the
// ends; an end that is itself unreadable (the first row's date could not be
// read) gives way to the first readable date.
DateRange spanOfRows(const Ledger& ledger, bool skipDone) {
  // Both ends start at row 0's date even when that row is skipped as done. Callers reach here only
  // with a nonzero total, so row 0 exists. For example, keys 20200310 (row 0), 20200105 and
  // 20200420 leave from at the second row's date and to at the third's.
  DateRange span{ledger.row(0).date, ledger.row(0).date};
  std::optional<int> fromKey = dateKey(span.from);
  std::optional<int> toKey = fromKey;
  for (const LedgerEntry& row : ledger) {
    if (skipDone && isDone(row)) continue;
    const std::optional<int> key = dateKey(row.date);
    if (!key) continue;
    if (!fromKey || *key < *fromKey) {
      span.from = row.date;
      fromKey = key;
    }
    if (!toKey || *key > *toKey) {
      span.to = row.date;
      toKey = key;
    }
  }
  return span;
}

std::string spanText(const DateRange& span) {
  return "Od " + span.from.str() + " do " + span.to.str();
}

// Every row within the range counts, or every row when no range is given; nothing is skipped as
// done, since only the income ledger is summed here.
double sumRows(const Ledger& ledger, const DateRange* range) {
  const std::optional<RangeTest> test = range ? std::optional<RangeTest>(*range) : std::nullopt;
  double sum = 0.0;
  for (const LedgerEntry& row : ledger) {
    if (!test || test->contains(row.date)) sum += row.amount;
  }
  return sum;
}

// Only the month captions hold a non-ASCII letter, so only they go through cp for Windows-1250. A
// date-range dialog gives the same caption for the balance and the forecast.
std::string rangeCaption(RangeKind kind, bool forecast) {
  switch (kind) {
    case RangeKind::Year:
      return forecast ? "Roczna" : "Roczny";
    case RangeKind::Month:
      return common::cp(forecast ? "Miesięczna" : "Miesięczny");
    case RangeKind::DateRange:
      break;
  }
  return "Na dany okres";
}

// The group table of one ledger; a total of exactly 0 leaves it empty.
GroupAnalysis groupAnalysis(const Ledger& ledger, const GroupNames& names, const DateRange* range,
                            bool skipDone, GroupOrder order) {
  GroupAnalysis analysis;
  analysis.totals = emptyGroupTotals(names);
  analysis.total = addRowsToGroups(ledger, range, skipDone, analysis.totals);
  // A zero total can follow counted rows whose amounts cancel, such as +50 and -50. The table is
  // then rebuilt empty, so no stray counts show and no percentage divides by zero.
  analysis.hasFigures = analysis.total != 0.0;
  if (!analysis.hasFigures) {
    analysis.totals = emptyGroupTotals(names);
    return analysis;
  }
  orderGroupTotals(analysis.totals, order);
  return analysis;
}

}  // namespace

double addRowsToGroups(const Ledger& ledger, const DateRange* range, bool skipDone,
                       GroupTotals& totals) {
  const std::optional<RangeTest> test = range ? std::optional<RangeTest>(*range) : std::nullopt;
  double total = 0.0;
  for (const LedgerEntry& row : ledger) {
    if (skipDone && isDone(row)) continue;
    if (test && !test->contains(row.date)) continue;
    total += row.amount;
    // A code that names no group (possible only in a damaged file) counts in
    // the total but in no group row.
    if (const auto position = groupPosition(row.code)) {
      GroupTotal& entry = totals[static_cast<std::size_t>(*position)];
      entry.count += 1;
      entry.sum += row.amount;
    }
  }
  return total;
}

GroupAnalysis ComputeTotalBalance(const PeriodData& period, const GroupNames& names,
                                  GroupOrder order) {
  const Ledger& expenses = period.ledger(LedgerKind::Rozchod);
  GroupAnalysis analysis = groupAnalysis(expenses, names, nullptr, false, order);
  analysis.income = sumRows(period.ledger(LedgerKind::Przychod), nullptr);
  analysis.kindCaption = common::cp("Całkowity");
  // The span is set only with figures; otherwise it stays none and the tab keeps its previous span
  // text.
  if (analysis.hasFigures) analysis.span = spanText(spanOfRows(expenses, false));
  return analysis;
}

GroupAnalysis ComputeRangeBalance(const PeriodData& period, const GroupNames& names,
                                  const DateRange& range, RangeKind kind, GroupOrder order) {
  GroupAnalysis analysis =
      groupAnalysis(period.ledger(LedgerKind::Rozchod), names, &range, false, order);
  analysis.income = sumRows(period.ledger(LedgerKind::Przychod), &range);
  analysis.kindCaption = rangeCaption(kind, false);
  analysis.span = spanText(range);
  return analysis;
}

GroupAnalysis ComputeTotalForecast(const PeriodData& period, const GroupNames& names,
                                   GroupOrder order) {
  const Ledger& planned = period.ledger(LedgerKind::Planowanie);
  GroupAnalysis analysis = groupAnalysis(planned, names, nullptr, true, order);
  analysis.kindCaption = common::cp("Całkowita");
  // As with the balance, no figures leave the span text as it was. This span skips done rows
  // except row 0, which always seeds both ends.
  if (analysis.hasFigures) analysis.span = spanText(spanOfRows(planned, true));
  return analysis;
}

GroupAnalysis ComputeRangeForecast(const PeriodData& period, const GroupNames& names,
                                   const DateRange& range, RangeKind kind, GroupOrder order) {
  GroupAnalysis analysis =
      groupAnalysis(period.ledger(LedgerKind::Planowanie), names, &range, true, order);
  analysis.kindCaption = rangeCaption(kind, true);
  analysis.span = spanText(range);
  return analysis;
}

GroupAnalysis computeBalance(const PeriodData& period, const GroupNames& names,
                             const SpanChoice& choice, GroupOrder order) {
  if (choice.mode == AnalysisMode::Total) return ComputeTotalBalance(period, names, order);
  return ComputeRangeBalance(period, names, choice.range, choice.kind, order);
}

GroupAnalysis computeForecast(const PeriodData& period, const GroupNames& names,
                              const SpanChoice& choice, GroupOrder order) {
  if (choice.mode == AnalysisMode::Total) return ComputeTotalForecast(period, names, order);
  return ComputeRangeForecast(period, names, choice.range, choice.kind, order);
}

void showGroupAnalysis(GroupTabTexts& texts, const GroupAnalysis& analysis, char decimalSeparator) {
  texts.kindCaption = analysis.kindCaption;
  texts.total = common::formatAmount(analysis.total, decimalSeparator);
  texts.income = common::formatAmount(analysis.income, decimalSeparator);
  if (analysis.span) texts.span = *analysis.span;
  for (std::size_t k = 0; k < texts.rows.size(); ++k) {
    const GroupTotal& entry = analysis.totals[k];
    GroupRowTexts& row = texts.rows[k];
    // Each row is reset to its name and blank cells, so an earlier computation's figures never
    // linger. The count shows only with figures, and the sum and share only for a group with rows.
    row = {entry.name.str(), "", "", ""};
    if (!analysis.hasFigures) continue;
    row[1] = std::to_string(entry.count);
    if (entry.count == 0) continue;
    row[2] = common::formatAmount(entry.sum, decimalSeparator);
    // For example, a sum of 25 against a total of 200 gives 12.5. The total is nonzero here
    // because hasFigures holds.
    row[3] = common::formatAmount(entry.sum / analysis.total * 100.0, decimalSeparator);
  }
}

}  // namespace budget

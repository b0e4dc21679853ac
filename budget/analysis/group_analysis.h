#pragma once
// The balance (expenses by group, from the expenses and income ledgers) and
// the forecast (planned expenses by group, done rows left out), over the
// whole period or a span, and the texts their tabs show.

#include <array>
#include <optional>
#include <string>

#include "budget/analysis/date_ranges.h"
#include "budget/analysis/group_totals.h"
#include "budget/data/database.h"

namespace budget {

// Whole period, or the span last confirmed in a dialog.
enum class AnalysisMode { Total, Range };

// What a balance or forecast tab keeps for the run: the mode and the span
// with the kind of dialog that produced it.
struct SpanChoice {
  AnalysisMode mode = AnalysisMode::Total;
  DateRange range;
  RangeKind kind = RangeKind::Year;
};

// One computation of the balance or the forecast.
struct GroupAnalysis {
  double total = 0.0;               // expenses (balance) or planned amount (forecast)
  double income = 0.0;              // balance only
  std::string kindCaption;          // "Całkowity", "Roczny", … (Windows-1250)
  std::optional<std::string> span;  // "Od … do …"; none: the previous text stays
  GroupTotals totals;               // in display order
  bool hasFigures = false;          // false when total is exactly 0
};

// The balance over every expense and income row; its span runs from the
// earliest to the latest readable expense date.
GroupAnalysis ComputeTotalBalance(const PeriodData& period, const GroupNames& names,
                                  GroupOrder order);

// The balance over the rows dated within the range.
GroupAnalysis ComputeRangeBalance(const PeriodData& period, const GroupNames& names,
                                  const DateRange& range, RangeKind kind, GroupOrder order);

// The forecast over every planned row not yet done; its span starts from the
// first planned row, done or not.
GroupAnalysis ComputeTotalForecast(const PeriodData& period, const GroupNames& names,
                                   GroupOrder order);

// The forecast over the planned rows not yet done and due within the range.
GroupAnalysis ComputeRangeForecast(const PeriodData& period, const GroupNames& names,
                                   const DateRange& range, RangeKind kind, GroupOrder order);

// The balance or forecast of the tab's current mode.
GroupAnalysis computeBalance(const PeriodData& period, const GroupNames& names,
                             const SpanChoice& choice, GroupOrder order);
GroupAnalysis computeForecast(const PeriodData& period, const GroupNames& names,
                              const SpanChoice& choice, GroupOrder order);

// Adds one ledger's rows into the group entries (group order), the rows
// within range only when one is given, done rows left out when asked; the
// running total of the added amounts is returned. Shared with the charts.
double addRowsToGroups(const Ledger& ledger, const DateRange* range, bool skipDone,
                       GroupTotals& totals);

inline constexpr int kGroupColumnCount = 4;
using GroupRowTexts = std::array<std::string, kGroupColumnCount>;

// Everything the balance or forecast tab shows, kept between computations
// ("b.d." until first filled).
struct GroupTabTexts {
  std::string kindCaption;
  std::string total = "b.d.";
  std::string income = "b.d.";
  std::string span = "b.d.";
  std::array<GroupRowTexts, kGroupTotalCount> rows;
};

// Writes a computation into the tab's texts: name, count, and for a group
// with rows its sum and its share of the total in percent ("0.00").
void showGroupAnalysis(GroupTabTexts& texts, const GroupAnalysis& analysis, char decimalSeparator);

}  // namespace budget

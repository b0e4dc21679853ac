/*
 * Builds the balance chart from the expense ledger and the forecast chart from the planning
 * ledger, then turns a chart's totals into the table beside the bars and the numbers under them.
 * Both charts take one path: empty totals for the named groups, the span's rows added in, and a
 * title made from the span's two dates.
 */
#include "budget/charts/group_chart.h"

#include "budget/analysis/group_analysis.h"
#include "common/amount.h"
#include "common/cp1250.h"

namespace budget {
namespace {

// Pads 1 to 9 with a zero: 7 gives "07", 12 gives "12".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

GroupChart groupChart(const Ledger& ledger, const GroupNames& names, const DateRange& span,
                      bool forecast) {
  GroupChart chart;
  chart.totals = emptyGroupTotals(names);
  chart.total = addRowsToGroups(ledger, &span, forecast, chart.totals);
  chart.title = (forecast ? "Prognoza na okres od " : "Bilans na okres od ") + span.from.str() +
                " do " + span.to.str();
  return chart;
}

}  // namespace

GroupChart computeBalanceChart(const PeriodData& period, const GroupNames& names,
                               const DateRange& span) {
  return groupChart(period.ledger(LedgerKind::Rozchod), names, span, false);
}

GroupChart computeForecastChart(const PeriodData& period, const GroupNames& names,
                                const DateRange& span) {
  return groupChart(period.ledger(LedgerKind::Planowanie), names, span, true);
}

GroupChartRow groupChartTitles() {
  return {"nr", "Nazwa grupy", common::cp("Ilość"), common::cp("Wartość"), "Procent"};
}

GroupChartTable groupChartTable(const GroupChart& chart, char decimalSeparator) {
  GroupChartTable table;
  // k indexes chart.totals up to the table's fixed size, so totals must hold at least that many
  // entries.
  for (std::size_t k = 0; k < table.size(); ++k) {
    const GroupTotal& entry = chart.totals[k];
    GroupChartRow& row = table[k];
    // Value and percent start empty, so a group with no positive sum shows only its number, name
    // and count.
    row = {twoDigits(static_cast<int>(k) + 1), entry.name.str(), std::to_string(entry.count), "",
           ""};
    if (!(entry.sum > 0.0)) continue;
    row[3] = common::formatAmount(entry.sum, decimalSeparator);
    if (chart.total > 0.0) {
      // Example: a group sum of 25 out of a total of 200 gives 12.5, formatted with the given
      // decimal separator.
      row[4] = common::formatAmount(entry.sum * 100.0 / chart.total, decimalSeparator);
    }
  }
  return table;
}

std::string groupAxisText(int page) {
  std::string text;
  // Any page other than 0 is treated as the second page, whose numbers start at 31.
  const int first = page == 0 ? 1 : kGroupsPerPage + 1;
  for (int group = first; group < first + kGroupsPerPage; ++group) {
    if (group > first) text += "  ";
    text += twoDigits(group);
  }
  return text;
}

std::string pageButtonCaption(int page) { return page == 0 ? ">>" : "<<"; }

}  // namespace budget

#pragma once
// The balance chart (expenses of a span by group) and the forecast chart
// (planned expenses of a span by group, done rows left out): the 60 group
// entries in group order, their total, and the table beside the bars.

#include <array>
#include <string>

#include "budget/analysis/date_ranges.h"
#include "budget/analysis/group_totals.h"
#include "budget/data/database.h"

namespace budget {

struct GroupChart {
  GroupTotals totals;  // group order
  double total = 0.0;  // of every row counted, also of rows with no group
  std::string title;   // "Bilans na okres od … do …" (Windows-1250)
};

// The rows dated from span.from to span.to, both inclusive; a reversed span
// counts nothing.
GroupChart computeBalanceChart(const PeriodData& period, const GroupNames& names,
                               const DateRange& span);
GroupChart computeForecastChart(const PeriodData& period, const GroupNames& names,
                                const DateRange& span);

inline constexpr int kGroupChartColumns = 5;
using GroupChartRow = std::array<std::string, kGroupChartColumns>;
using GroupChartTable = std::array<GroupChartRow, kGroupTotalCount>;

// The column titles "nr", "Nazwa grupy", "Ilość", "Wartość", "Procent".
GroupChartRow groupChartTitles();

// Row k: "01" … "60", the group name, the count, and for a sum above 0 the
// sum and its share of the total in percent ("0.00"). The share stays empty
// while the total is not above 0, as nothing can be divided by it.
GroupChartTable groupChartTable(const GroupChart& chart, char decimalSeparator);

// The chart shows 30 groups at a time: page 0 holds groups 1-30, page 1
// groups 31-60.
inline constexpr int kGroupsPerPage = 30;

// The numbers under the bars of a page: "01  02 … 30" or "31  32 … 60".
std::string groupAxisText(int page);

// The page button's caption: ">>" on the first page, "<<" on the second.
std::string pageButtonCaption(int page);

}  // namespace budget

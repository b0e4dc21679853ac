#pragma once
// The table of the "Porównanie okresów" window: the chosen expense groups as
// rows, the chosen span of periods as columns, each row's average per period,
// the totals line of the groups shown, then income, planned expenses and the
// three bank accounts' balances.

#include <optional>
#include <string>
#include <vector>

#include "budget/data/names.h"
#include "budget/trends/period_summary.h"

namespace budget::trends {

// The figures known so far, indexed by period number - 1: none for a period
// not read yet or not readable.
using FiguresByPeriod = std::vector<std::optional<PeriodFigures>>;

enum class TrendRowKind { Group, Total, Income, Planned, Account };

struct TrendRow {
  TrendRowKind kind = TrendRowKind::Group;
  std::string label;                          // Windows-1250, without padding
  std::vector<std::optional<double>> values;  // per column; none: not known
  std::vector<int> counts;                    // groups only: expense rows per column
  std::optional<double> average;              // over the columns known
};

struct TrendTable {
  std::vector<int> periods;               // the columns' period numbers
  std::vector<std::string> columnTitles;  // the periods' names (Windows-1250)
  std::vector<TrendRow> rows;
};

// What the window shows: periods first..last (1-based, inclusive) and the
// group positions (0..59) chosen.
struct TrendChoice {
  int first = 1;
  int last = 0;
  std::vector<int> groups;
};

// The span of the last twelve periods (or fewer) of a database.
TrendChoice lastTwelvePeriods(int periodCount);

// Builds the table. A chosen group is shown when it has an expense row in a
// known column of the span; its label is the group's current name.
TrendTable buildTrendTable(const FiguresByPeriod& figures,
                           const std::vector<std::string>& periodNames, const GroupNames& names,
                           const TrendChoice& choice);

// The change of a row's value in a column against the column before it, in
// percent; none for the first column, an unknown value or a previous 0.
std::optional<double> changeAgainstPrevious(const TrendRow& row, std::size_t column);

}  // namespace budget::trends

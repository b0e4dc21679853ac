/*
 * Builds the period-comparison table from per-period figures. Each period of the chosen span that
 * has both a name and a figures slot becomes a column. Rows come in this order: the chosen groups
 * with an expense in the span, a totals row over the groups shown, then income, planned expenses
 * and one balance row per bank account. Each row takes its values through a pick function, leaving
 * unknown periods empty, and averages over its known columns only. changeAgainstPrevious compares
 * two neighbouring columns of a built row.
 */
#include "budget/trends/trend_table.h"

#include <algorithm>
#include <functional>

#include "common/cp1250.h"

namespace budget::trends {
namespace {

using Pick = std::function<double(const PeriodFigures&)>;

std::string trimmed(std::string_view text) {
  // Drops trailing spaces only; a name made only of spaces becomes empty.
  const auto end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

void fillAverage(TrendRow& row) {
  double sum = 0.0;
  // Unknown columns count in neither the sum nor the divisor, so values 10, none and 20 average
  // 15. With no known value the average stays empty.
  int known = 0;
  for (const auto& value : row.values) {
    if (!value) continue;
    sum += *value;
    ++known;
  }
  if (known > 0) row.average = sum / known;
}

TrendRow rowOf(TrendRowKind kind, std::string label, const FiguresByPeriod& figures,
               const std::vector<int>& periods, const Pick& pick) {
  TrendRow row;
  row.kind = kind;
  row.label = std::move(label);
  for (const int number : periods) {
    // The figures are indexed by period number - 1; buildTrendTable passes only numbers up to
    // figures.size().
    const auto& column = figures[static_cast<std::size_t>(number - 1)];
    row.values.push_back(column ? std::optional<double>(pick(*column)) : std::nullopt);
  }
  fillAverage(row);
  return row;
}

TrendRow groupRow(int position, const FiguresByPeriod& figures, const std::vector<int>& periods,
                  const GroupNames& names) {
  const auto index = static_cast<std::size_t>(position);
  TrendRow row =
      rowOf(TrendRowKind::Group, trimmed(groupName(names, groupCodeFromIndex(position)).view()),
            figures, periods, [index](const PeriodFigures& f) { return f.groupSums[index]; });
  for (const int number : periods) {
    const auto& column = figures[static_cast<std::size_t>(number - 1)];
    // Unknown periods count 0 rows, so they never make a group look used.
    row.counts.push_back(column ? column->groupCounts[index] : 0);
  }
  return row;
}

bool hasExpenses(const TrendRow& row) {
  return std::any_of(row.counts.begin(), row.counts.end(), [](int count) { return count > 0; });
}

// The sum of the groups shown, 0 in a known column where none is shown.
TrendRow totalsRow(const std::vector<TrendRow>& groups, const FiguresByPeriod& figures,
                   const std::vector<int>& periods) {
  TrendRow total;
  total.kind = TrendRowKind::Total;
  total.label = common::cp("RAZEM");
  for (std::size_t c = 0; c < periods.size(); ++c) {
    const bool known = figures[static_cast<std::size_t>(periods[c] - 1)].has_value();
    total.values.push_back(known ? std::optional<double>(0.0) : std::nullopt);
    total.counts.push_back(0);
    // Unknown columns stay empty in the totals as well, so its average skips them just as the
    // group rows do.
    if (!known) continue;
    for (const TrendRow& group : groups) {
      *total.values[c] += group.values[c].value_or(0.0);
      total.counts[c] += group.counts[c];
    }
  }
  fillAverage(total);
  return total;
}

}  // namespace

TrendChoice lastTwelvePeriods(int periodCount) {
  TrendChoice choice;
  choice.last = periodCount;
  // For example, 30 periods give 19..30 and 5 periods give 1..5. Every group position is chosen.
  choice.first = std::max(1, periodCount - 11);
  for (int position = 0; position < kUserGroupCount; ++position) choice.groups.push_back(position);
  return choice;
}

TrendTable buildTrendTable(const FiguresByPeriod& figures,
                           const std::vector<std::string>& periodNames, const GroupNames& names,
                           const TrendChoice& choice) {
  TrendTable table;
  // The span is clamped to 1..count, where count is the smaller of the figures and names sizes. An
  // inverted span gives no columns.
  const int count = static_cast<int>(std::min(figures.size(), periodNames.size()));
  for (int number = std::max(1, choice.first); number <= std::min(choice.last, count); ++number) {
    table.periods.push_back(number);
    table.columnTitles.push_back(periodNames[static_cast<std::size_t>(number - 1)]);
  }
  std::vector<int> groups = choice.groups;
  // Sorted so the group rows follow group order whatever order the choice lists them in.
  std::sort(groups.begin(), groups.end());
  std::vector<TrendRow> groupRows;
  for (const int position : groups) {
    if (position < 0 || position >= kUserGroupCount) continue;
    TrendRow row = groupRow(position, figures, table.periods, names);
    if (hasExpenses(row)) groupRows.push_back(std::move(row));
  }
  // Copied, not moved, because groupRows is still needed for the totals row.
  table.rows = groupRows;
  table.rows.push_back(totalsRow(groupRows, figures, table.periods));
  const auto add = [&](TrendRowKind kind, const char* label, Pick pick) {
    table.rows.push_back(rowOf(kind, common::cp(label), figures, table.periods, pick));
  };
  add(TrendRowKind::Income, "Przychód", [](const PeriodFigures& f) { return f.income; });
  add(TrendRowKind::Planned, "Wydatki planowane", [](const PeriodFigures& f) { return f.planned; });
  for (std::size_t n = 0; n < kBankAccountCount; ++n) {
    // Account labels are numbered from 1.
    const std::string label = "Saldo ROR " + std::to_string(n + 1);
    add(TrendRowKind::Account, label.c_str(),
        [n](const PeriodFigures& f) { return f.accountBalances[n]; });
  }
  return table;
}

std::optional<double> changeAgainstPrevious(const TrendRow& row, std::size_t column) {
  // Column 0, and any column past the row's values, has no previous value to compare with.
  if (column == 0 || column >= row.values.size()) return std::nullopt;
  const auto& previous = row.values[column - 1];
  const auto& current = row.values[column];
  if (!previous || !current) return std::nullopt;
  return percentChange(*previous, *current);
}

}  // namespace budget::trends

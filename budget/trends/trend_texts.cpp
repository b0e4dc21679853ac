/*
 * Renders a built trend table as text in three forms, all starting from trendCells. The cells are
 * a title line, then for each row its label, each column's amount and the average, with unknown
 * values as empty strings. The clipboard text joins the cells with tabs and line breaks. The CSV
 * passes them to the spreadsheet writer, and the printout splits the period columns into items of
 * at most twelve.
 */
#include "budget/trends/trend_texts.h"

#include <algorithm>

#include "common/amount.h"
#include "common/cp1250.h"
#include "common/spreadsheet_csv.h"

namespace budget::trends {
namespace {

constexpr std::size_t kPeriodsPerPrintedItem = 12;
constexpr int kLabelWidth = 110;
constexpr int kValueWidth = 75;

std::string valueText(const std::optional<double>& value, char decimalSeparator) {
  // Unknown values become empty cells rather than 0, so a missing period reads as blank.
  return value ? common::formatAmount(*value, decimalSeparator) : std::string();
}

}  // namespace

std::vector<std::vector<std::string>> trendCells(const TrendTable& table, char decimalSeparator) {
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> titles = {common::cp("Grupa")};
  titles.insert(titles.end(), table.columnTitles.begin(), table.columnTitles.end());
  titles.push_back(common::cp("Średnia"));
  cells.push_back(std::move(titles));
  for (const TrendRow& row : table.rows) {
    std::vector<std::string> line = {row.label};
    for (const auto& value : row.values) line.push_back(valueText(value, decimalSeparator));
    line.push_back(valueText(row.average, decimalSeparator));
    cells.push_back(std::move(line));
  }
  return cells;
}

std::string trendClipboardText(const TrendTable& table, char decimalSeparator) {
  std::string text;
  for (const auto& line : trendCells(table, decimalSeparator)) {
    // Line breaks go only between lines, so the text has no trailing break.
    if (!text.empty()) text += '\n';
    for (std::size_t c = 0; c < line.size(); ++c) {
      if (c > 0) text += '\t';
      text += line[c];
    }
  }
  return text;
}

std::string trendCsvFile(const TrendTable& table) {
  // The first line holds the column titles.
  auto lines = trendCells(table, ',');
  // The title row goes to the writer separately from the data rows, and the amounts are formatted
  // with ',' to match the CSV's decimal comma.
  const common::SpreadsheetRow titles = std::move(lines.front());
  lines.erase(lines.begin());
  return common::spreadsheetCsv(titles, lines);
}

std::vector<common::TitledTable> trendPrintTables(const TrendTable& table, char decimalSeparator) {
  const auto cells = trendCells(table, decimalSeparator);
  const std::size_t periods = table.periods.size();
  std::vector<common::TitledTable> items;
  // The max with 1 keeps one item for a table without periods, holding only labels and averages.
  // For example, 30 periods give items for columns 0..11, 12..23 and 24..29.
  for (std::size_t first = 0; first < std::max<std::size_t>(periods, 1);
       first += kPeriodsPerPrintedItem) {
    const std::size_t last = std::min(periods, first + kPeriodsPerPrintedItem);
    // Only the last item carries the average column.
    const bool withAverage = last == periods;
    common::TitledTable item;
    item.title = common::cp("PORÓWNANIE OKRESÓW    ");
    // With no periods the title names no span.
    if (first < last) {
      item.title += table.columnTitles[first] + common::cp(" - ") + table.columnTitles[last - 1];
    }
    item.title += "   ";
    item.table.widths.push_back(kLabelWidth);
    for (std::size_t c = first; c < last; ++c) item.table.widths.push_back(kValueWidth);
    if (withAverage) item.table.widths.push_back(kValueWidth);
    for (const auto& line : cells) {
      std::vector<std::string> printed = {line.front()};
      // Cells are offset by 1 for the label, so period columns first..last-1 are cells
      // first+1..last.
      printed.insert(printed.end(), line.begin() + 1 + static_cast<std::ptrdiff_t>(first),
                     line.begin() + 1 + static_cast<std::ptrdiff_t>(last));
      // line.back() is the average, the last cell of every line.
      if (withAverage) printed.push_back(line.back());
      item.table.rows.push_back(std::move(printed));
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace budget::trends

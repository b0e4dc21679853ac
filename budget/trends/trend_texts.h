#pragma once
// The summary table as text: tab-separated for the clipboard, a CSV file a
// spreadsheet in a Polish locale opens by a double click, and print tables.

#include <string>
#include <vector>

#include "budget/trends/trend_table.h"
#include "common/print_table.h"

namespace budget::trends {

// The table's cells: a title row ("Grupa", the period names, "Średnia"),
// then one row per table row; unknown values are empty. Windows-1250.
std::vector<std::vector<std::string>> trendCells(const TrendTable& table, char decimalSeparator);

// The cells joined by tabs, rows by line breaks (Windows-1250).
std::string trendClipboardText(const TrendTable& table, char decimalSeparator);

// The cells as a UTF-8 CSV file: a byte-order mark, ";" between fields,
// the decimal comma, CR LF line ends; a field holding ";", a quote or a line
// break is quoted.
std::string trendCsvFile(const TrendTable& table);

// The printout: at most twelve periods side by side per printed item, the
// average beside the last of them. Titles name the span.
std::vector<common::TitledTable> trendPrintTables(const TrendTable& table, char decimalSeparator);

}  // namespace budget::trends

#pragma once
// CSV that spreadsheets in a Polish locale open correctly by double click:
// UTF-8 with a byte-order mark, a header row of column titles, ";" between
// fields (the comma is the decimal separator there) and CR LF line ends.
// Fields are quoted only when they need it.

#include <string>
#include <vector>

namespace common {

using SpreadsheetRow = std::vector<std::string>;

// The whole file: the titles, then the rows. Every text is Windows-1250 as
// the core keeps it; the file is UTF-8.
std::string spreadsheetCsv(const SpreadsheetRow& titles, const std::vector<SpreadsheetRow>& rows);

// A group or kind name as stored (padded to its field) without the padding.
std::string withoutPadding(std::string text);

}  // namespace common

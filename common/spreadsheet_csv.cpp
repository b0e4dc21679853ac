#include "common/spreadsheet_csv.h"

#include "common/cp1250.h"

namespace common {
namespace {

constexpr char kSeparator = ';';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A field with a separator, a quote or a line break is quoted, quotes
// inside doubled, so that it stays one cell.
void appendField(std::string& out, const std::string& cp1250) {
  const std::string text = cp1250ToUtf8(cp1250);
  if (text.find_first_of(";\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendRow(std::string& out, const SpreadsheetRow& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) out += kSeparator;
    appendField(out, row[i]);
  }
  out += "\r\n";
}

}  // namespace

std::string spreadsheetCsv(const SpreadsheetRow& titles, const std::vector<SpreadsheetRow>& rows) {
  std::string out(kByteOrderMark);
  appendRow(out, titles);
  for (const SpreadsheetRow& row : rows) appendRow(out, row);
  return out;
}

std::string withoutPadding(std::string text) {
  const auto end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

}  // namespace common

// CSV statements with detection: a file is read or refused with a
// StatementFormatError; what is read is sound, and written back as a plain
// CSV it reads again to the same operations.

#include "budget/import/csv_reader.h"
#include "common/amount.h"
#include "tests/fuzz/statement_checks.h"

namespace {

std::string quoted(const std::string& text) {
  // Wraps the text in double quotes and doubles every quote inside, so a semicolon or a quote in a
  // title survives: a"b becomes "a""b".
  std::string out = "\"";
  for (const char c : text) {
    out.push_back(c);
    if (c == '"') out.push_back('"');
  }
  return out + "\"";
}

void requireRoundTrip(const budget::Statement& statement) {
  std::string text;
  for (const budget::StatementRow& row : statement.rows) {
    // Each row is written as date;amount;title, with a comma as the decimal separator, and is read
    // back through a fixed layout of columns 0, 1 and 2 with default settings.
    text += row.date.str() + ";" + common::formatAmount(row.amount, ',') + ";" +
            quoted(row.description) + "\r\n";
  }
  budget::CsvLayout layout;
  layout.date = 0;
  layout.amount = 1;
  layout.description = {2};
  const budget::Statement again = budget::readCsv(text, budget::CsvSettings{}, layout);
  fuzz::require(again.rows.size() == statement.rows.size(), "as many rows written back");
  // Every row must come back with the same date, amount and description, in the same order.
  for (std::size_t i = 0; i < again.rows.size(); ++i) {
    fuzz::require(again.rows[i].date == statement.rows[i].date, "the same date");
    fuzz::require(again.rows[i].amount == statement.rows[i].amount, "the same amount");
    fuzz::require(again.rows[i].description == statement.rows[i].description, "the same title");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  budget::Statement statement;
  try {
    const budget::CsvDetection detection = budget::detectCsv(bytes);
    statement = budget::readCsv(bytes, detection.settings, detection.layout);
  } catch (const budget::StatementFormatError&) {
    return 0;
  }
  fuzz::requireSoundStatement(statement);
  // The round trip runs only when at least one row was read.
  if (!statement.rows.empty()) requireRoundTrip(statement);
  return 0;
}

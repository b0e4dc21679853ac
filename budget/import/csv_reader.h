#pragma once
// CSV statements as banks export them: the table of operations, possibly
// with lines about the account before it and a summary after it. Detection
// reads the whole file to propose the encoding, the separator, the decimal
// mark, the date order and which column holds what; the user may correct
// each before the file is read with them.

#include <string>
#include <string_view>
#include <vector>

#include "budget/import/statement.h"
#include "budget/import/statement_values.h"
#include "budget/import/text_encoding.h"

namespace budget {

struct CsvSettings {
  TextEncoding encoding = TextEncoding::Windows1250;
  char separator = ';';
  char decimalMark = ',';
  DateFieldOrder dateOrder = DateFieldOrder::DayMonthYear;
};

// Columns (0-based) of each part of an operation; -1 where the file has none.
// The amount is one signed column, or one column with a direction column
// beside it ("Obciążenie" / "Uznanie"), or a debit and a credit column.
struct CsvLayout {
  int date = -1;
  int amount = -1;
  int direction = -1;
  int debit = -1;
  int credit = -1;
  int operationType = -1;
  int counterparty = -1;
  std::vector<int> description;  // joined with a blank
};

struct CsvRecord {
  int line = 0;  // where the record starts (1-based)
  std::vector<std::string> fields;
};

// The records of a Windows-1250 text: fields between separators, a quoted
// field holding separators, doubled quotes and line breaks. An unclosed
// quote is a StatementFormatError naming the line it opened on.
std::vector<CsvRecord> splitCsvRecords(std::string_view text, char separator);

struct CsvDetection {
  CsvSettings settings;
  CsvLayout layout;
  std::vector<std::string> columnNames;  // the header line's fields, or "Kolumna n"
};

// Proposes every setting and the layout from the whole file (raw bytes);
// StatementFormatError when no table of dated amounts can be found.
CsvDetection detectCsv(std::string_view bytes);

// The layout and column names under settings the user corrected.
CsvDetection detectCsvLayout(std::string_view bytes, const CsvSettings& settings);

// Reads the operations with the given settings and layout. A line of the
// table whose date or amount cannot be read is a StatementFormatError naming
// the line; the table ends at the first line of another shape or whose date
// field holds no digit (a summary), and a "saldo końcowe" outside the table
// is taken as the closing balance.
Statement readCsv(std::string_view bytes, const CsvSettings& settings, const CsvLayout& layout);

}  // namespace budget

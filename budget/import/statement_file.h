#pragma once
// A statement file from disk to operations: reading it within the size
// limit, telling its format, proposing the settings of its reader and
// reading it with the settings the user confirmed.

#include <filesystem>
#include <string>
#include <string_view>

#include "budget/import/csv_reader.h"
#include "budget/import/statement.h"

namespace budget {

enum class StatementFormat : std::uint8_t { Csv, Mt940, Camt053 };

struct StatementOptions {
  StatementFormat format = StatementFormat::Csv;
  CsvSettings csv;  // its encoding serves the other formats too
  CsvLayout layout;
  std::vector<std::string> columnNames;  // of a CSV file
};

// The file's bytes; StatementFormatError (line 0) when it is larger than
// kMaxStatementBytes or cannot be read.
std::string readStatementBytes(const std::filesystem::path& file);

// The format the text looks like, and for CSV the detected settings and columns.
StatementOptions detectStatementOptions(std::string_view bytes);

// The operations under the given options.
Statement readStatement(std::string_view bytes, const StatementOptions& options);

}  // namespace budget

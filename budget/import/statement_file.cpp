/*
 * Turns a statement file on disk into operations: readStatementBytes loads it within
 * kMaxStatementBytes, detectStatementOptions tells its format and proposes reader settings, and
 * readStatement passes the text to the MT940, camt.053 or CSV reader under the options the caller
 * confirmed.
 */
#include "budget/import/statement_file.h"

#include <cstring>

#include "budget/import/camt_reader.h"
#include "budget/import/mt940_reader.h"
#include "common/cp1250.h"
#include "common/input_file.h"

namespace budget {

std::string readStatementBytes(const std::filesystem::path& file) {
  common::InputFile input(file);
  std::size_t size = 0;
  if (!input.isOpen() || !input.regularFileSize(size)) {
    throw StatementFormatError(0, common::cp("nie można otworzyć pliku (") +
                                      std::strerror(input.error()) + ")");
  }
  if (size > kMaxStatementBytes) {
    throw StatementFormatError(0, common::cp("plik jest większy niż 20 MB"));
  }
  // One byte more than the size, to notice a file that grew meanwhile.
  std::string bytes(size + 1, '\0');
  std::size_t done = 0;
  if (!input.read(bytes.data(), bytes.size(), done)) {
    throw StatementFormatError(0, common::cp("błąd odczytu pliku (") +
                                      std::strerror(input.error()) + ")");
  }
  // With size + 1 bytes asked for, a file that grew past the limit after its size was taken is
  // refused here; one that shrank is cut to what was read.
  if (done > kMaxStatementBytes) {
    throw StatementFormatError(0, common::cp("plik jest większy niż 20 MB"));
  }
  bytes.resize(done);
  return bytes;
}

StatementOptions detectStatementOptions(std::string_view bytes) {
  StatementOptions options;
  // camt.053 is tested before MT940, and CSV is the fallback; for the first two only the encoding
  // is detected, and it is kept in options.csv.
  if (looksLikeCamt053(bytes)) {
    options.format = StatementFormat::Camt053;
    options.csv.encoding = detectEncoding(bytes);
  } else if (looksLikeMt940(bytes)) {
    options.format = StatementFormat::Mt940;
    options.csv.encoding = detectEncoding(bytes);
  } else {
    CsvDetection detection = detectCsv(bytes);
    options.csv = detection.settings;
    options.layout = std::move(detection.layout);
    options.columnNames = std::move(detection.columnNames);
  }
  return options;
}

Statement readStatement(std::string_view bytes, const StatementOptions& options) {
  switch (options.format) {
    case StatementFormat::Mt940:
      return readMt940(bytes, options.csv.encoding);
    case StatementFormat::Camt053:
      return readCamt053(bytes, options.csv.encoding);
    case StatementFormat::Csv:
      break;
  }
  // CSV leaves the switch and is read with the detected or confirmed layout.
  return readCsv(bytes, options.csv, options.layout);
}

}  // namespace budget

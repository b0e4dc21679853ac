// camt.053 statements: read or refused with a StatementFormatError naming a
// line of the document; what is read is sound.

#include <algorithm>

#include "budget/import/camt_reader.h"
#include "tests/fuzz/statement_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  const long lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
  try {
    fuzz::requireSoundStatement(budget::readCamt053(bytes, budget::detectEncoding(bytes)));
  } catch (const budget::StatementFormatError& error) {
    fuzz::require(error.line() >= 0 && error.line() <= lines, "the line is in the document");
  }
  return 0;
}

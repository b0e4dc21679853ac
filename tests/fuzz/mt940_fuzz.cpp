// MT940 statements: read or refused with a StatementFormatError, in every
// encoding; what is read is sound.

#include "budget/import/mt940_reader.h"
#include "tests/fuzz/statement_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  try {
    fuzz::requireSoundStatement(budget::readMt940(bytes, budget::detectEncoding(bytes)));
  } catch (const budget::StatementFormatError& error) {
    fuzz::require(error.line() >= 0, "a line number");
  }
  return 0;
}

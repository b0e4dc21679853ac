// The database header: any bytes are read or refused without harm, and an
// accepted header, once saved, saves back to the same bytes.
#include <memory>

#include "budget/data/header_file.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto read = std::make_unique<budget::BudgetDatabase>();
  static const auto again = std::make_unique<budget::BudgetDatabase>();
  if (!budget::decodeHeader(fuzz::asText(data, size), *read)) return 0;
  const std::string saved = budget::encodeHeader(*read);
  fuzz::require(budget::decodeHeader(saved, *again), "a saved header reads back");
  fuzz::require(budget::encodeHeader(*again) == saved, "a saved header saves the same bytes");
  return 0;
}

// A period file: read or refused without harm; an accepted period, once
// saved, saves back to the same bytes.
#include <memory>

#include "budget/data/period_file.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto read = std::make_unique<budget::PeriodData>();
  static const auto again = std::make_unique<budget::PeriodData>();
  if (!budget::decodePeriod(fuzz::asText(data, size), *read)) return 0;
  const std::string saved = budget::encodePeriod(*read);
  fuzz::require(budget::decodePeriod(saved, *again), "a saved period reads back");
  fuzz::require(budget::encodePeriod(*again) == saved, "a saved period saves the same bytes");
  return 0;
}

// A period file: read or refused without harm; an accepted period, once
// saved, keeps saving the same bytes. (The first save of a file that ends
// before its fixed-expense records writes them with group 0, which the next
// reading takes as group 1, as the layout's rule for old files says; from the
// second save on the bytes stay.) The bytes a copy takes as they are
// (isSavedPeriod) are exactly those a save would write again unchanged.
#include <memory>

#include "budget/data/period_file.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto read = std::make_unique<budget::PeriodData>();
  const std::string_view input = fuzz::asText(data, size);
  const bool saved = budget::isSavedPeriod(input);
  if (!budget::decodePeriod(input, *read)) {
    fuzz::require(!saved, "a period that cannot be read is not taken as saved");
    return 0;
  }
  const std::string first = budget::encodePeriod(*read);
  fuzz::require(saved == (first == input), "taken as saved exactly when a save keeps the bytes");
  fuzz::require(budget::decodePeriod(first, *read), "a saved period reads back");
  const std::string second = budget::encodePeriod(*read);
  fuzz::require(budget::decodePeriod(second, *read), "a saved period reads back");
  fuzz::require(budget::encodePeriod(*read) == second, "a saved period saves the same bytes");
  fuzz::require(budget::isSavedPeriod(second), "bytes saved twice are taken as saved");
  return 0;
}

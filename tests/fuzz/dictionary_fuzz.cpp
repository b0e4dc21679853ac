// The description dictionary: bounded, and its entries survive a save.
#include "budget/data/side_files.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // decodeDictionary has no refusal path here, so every input, however malformed, goes through the
  // size checks and the round trip below.
  const budget::DescriptionDictionary read = budget::decodeDictionary(fuzz::asText(data, size));
  fuzz::require(read.size() <= budget::kMaxDictionaryEntries, "at most 10000 entries");
  // size() counts bytes, so the 40 limit applies to the stored bytes of each entry.
  for (const std::string& entry : read) fuzz::require(entry.size() <= 40, "entries of 40 at most");
  const std::string saved = budget::encodeDictionary(read);
  // The check compares the decoded values rather than bytes, so it passes when saving then reading
  // returns equal entries in the same order.
  fuzz::require(budget::decodeDictionary(saved) == read, "saved entries read back unchanged");
  return 0;
}

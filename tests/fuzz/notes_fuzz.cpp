// The notes file.
#include "budget/data/side_files.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  budget::Notes read, again;
  // Refused input returns at once; only notes that decode must round trip.
  if (!budget::decodeNotes(fuzz::asText(data, size), read)) return 0;
  const std::string saved = budget::encodeNotes(read);
  fuzz::require(budget::decodeNotes(saved, again), "saved notes read back");
  // The check compares the bytes of the two saves, not the Notes values.
  fuzz::require(budget::encodeNotes(again) == saved, "saved notes save the same bytes");
  return 0;
}

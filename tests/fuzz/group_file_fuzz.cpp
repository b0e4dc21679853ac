// The expense-group exchange file.
#include "budget/data/side_files.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  budget::GroupNames read, again;
  // Only read is reset before decoding; again is decoded exactly as declared.
  budget::resetGroupNames(read);
  // A refused file ends the run without checks, because only accepted files must survive a save.
  if (!budget::decodeGroups(fuzz::asText(data, size), read)) return 0;
  const std::string saved = budget::encodeGroups(read);
  fuzz::require(budget::decodeGroups(saved, again), "a saved group file reads back");
  // The second save must match the first byte for byte.
  fuzz::require(budget::encodeGroups(again) == saved, "a saved group file saves the same bytes");
  return 0;
}

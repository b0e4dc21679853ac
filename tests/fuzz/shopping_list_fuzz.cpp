// The shopping list file.
#include "budget/data/side_files.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  budget::ShoppingList read, again;
  // Only a list that decodes is saved; refused input needs nothing more than to return without
  // harm.
  if (!budget::decodeShoppingList(fuzz::asText(data, size), read)) return 0;
  const std::string saved = budget::encodeShoppingList(read);
  fuzz::require(budget::decodeShoppingList(saved, again), "a saved list reads back");
  // Saving the list read back must give the first save's bytes exactly.
  fuzz::require(budget::encodeShoppingList(again) == saved, "a saved list saves the same bytes");
  return 0;
}

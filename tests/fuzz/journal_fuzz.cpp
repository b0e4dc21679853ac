// The journal of an interrupted step: never names a file outside its folder,
// and what it writes reads back the same.
#include "common/file_transaction.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<common::JournalEntry> read, again;
  if (!common::decodeJournal(fuzz::asText(data, size), read)) return 0;
  for (const auto& entry : read) {
    fuzz::require(entry.name.find('/') == std::string::npos && entry.name != ".." &&
                      entry.name != "." && !entry.name.empty(),
                  "names stay in the folder");
  }
  const std::string saved = common::encodeJournal(read);
  fuzz::require(common::decodeJournal(saved, again), "a saved journal reads back");
  fuzz::require(common::encodeJournal(again) == saved, "a saved journal saves the same text");
  return 0;
}

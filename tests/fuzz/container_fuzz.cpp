// The sealed container of an encrypted database's files: any bytes are
// refused or opened without harm, nothing refused hands out bytes, and what
// opens, sealed again, opens to the same bytes.
#include <memory>

#include "budget/crypto/container.h"
#include "budget/crypto/database_key.h"
#include "tests/fuzz/fuzz_checks.h"

using namespace budget::crypto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The corpus holds containers sealed with this key (password "fuzz", a
  // salt of zeros, the least cost), so the fuzzer reaches the tag check.
  static const std::unique_ptr<DatabaseKey> key = DatabaseKey::derive("fuzz", Salt{}, {1, 8});
  const std::string_view bytes = fuzz::asText(data, size);
  const auto header = readContainerHeader(bytes);
  std::string plain;
  const OpenResult result = key->open(bytes, plain);
  fuzz::require(header.has_value() || result == OpenResult::NotSealed,
                "only a container that reads is tried");
  if (result != OpenResult::Opened) {
    fuzz::require(plain.empty(), "a refused container hands out nothing");
    return 0;
  }
  fuzz::require(bytes.size() == plain.size() + kContainerOverhead, "the plain bytes fill it");
  std::string again;
  fuzz::require(key->open(key->seal(plain), again) == OpenResult::Opened && again == plain,
                "sealed again, it opens to the same bytes");
  return 0;
}

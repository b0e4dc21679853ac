#include "budget/crypto/sealed_files.h"

#include <limits>

namespace budget::crypto {

std::string storedForm(const DatabaseKey* key, std::string plain) {
  return key ? key->seal(plain) : std::move(plain);
}

OpenResult toPlainForm(const DatabaseKey* key, std::string& bytes) {
  if (!key && looksSealed(bytes)) {
    bytes.clear();
    return OpenResult::WrongKey;
  }
  if (!key) return OpenResult::Opened;
  std::string plain;
  const OpenResult result = key->open(bytes, plain);
  bytes = std::move(plain);
  return result;
}

std::size_t storedLimit(const DatabaseKey* key, std::size_t plainLimit) {
  if (!key || plainLimit > std::numeric_limits<std::size_t>::max() - kContainerOverhead) {
    return plainLimit;
  }
  return plainLimit + kContainerOverhead;
}

}  // namespace budget::crypto

/*
 * Routes a file's bytes through a DatabaseKey when there is one and leaves them as they are
 * otherwise.
 */
#include "budget/crypto/sealed_files.h"

#include <limits>

namespace budget::crypto {

std::string storedForm(const DatabaseKey* key, std::string plain) {
  return key ? key->seal(std::move(plain)) : std::move(plain);
}

OpenResult toPlainForm(const DatabaseKey* key, std::string& bytes) {
  // Without a key, sealed bytes are emptied and refused, so they are never decoded as plain.
  if (!key && looksSealed(bytes)) {
    bytes.clear();
    return OpenResult::WrongKey;
  }
  if (!key) return OpenResult::Opened;
  return key->openInPlace(bytes);
}

std::size_t storedLimit(const DatabaseKey* key, std::size_t plainLimit) {
  // When adding the overhead would overflow size_t, the limit stays as given.
  if (!key || plainLimit > std::numeric_limits<std::size_t>::max() - kContainerOverhead) {
    return plainLimit;
  }
  return plainLimit + kContainerOverhead;
}

}  // namespace budget::crypto

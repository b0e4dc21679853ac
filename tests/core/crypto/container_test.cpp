// The sealed container: what goes in comes out with the key and only with
// it; any changed, missing or foreign byte is refused, never decoded.

#include <gtest/gtest.h>

#include <string>

#include "budget/crypto/container.h"
#include "budget/crypto/database_key.h"
#include "budget/crypto/sealed_files.h"
#include "tests/core/crypto/crypto_fakes.h"

namespace {

using namespace budget::crypto;
using testing_support::cheapKey;
using testing_support::kCheapKdf;

// Bytes follow i*7+3 wrapped into a char, e.g. 3, 10, 17 for the first three, so the text is fixed
// and not one repeated byte.
std::string samplePlain(std::size_t size) {
  std::string plain(size, '\0');
  for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<char>(i * 7 + 3);
  return plain;
}

TEST(Container, RoundTripsAnySizeAndNeverRepeatsANonce) {
  const auto key = cheapKey("tajne hasło");
  ASSERT_TRUE(key);
  for (std::size_t size : {0u, 1u, 72u, 8000u, 8340u, 300000u}) {
    SCOPED_TRACE(size);
    const std::string plain = samplePlain(size);
    const std::string sealed = key->seal(plain);
    // The overhead is fixed: the sealed size is the plain size plus kContainerOverhead, including
    // for empty input.
    EXPECT_EQ(sealed.size(), size + kContainerOverhead);
    EXPECT_TRUE(looksSealed(sealed));
    // Checked only when there are 16 bytes to look for: the start of the plaintext must not appear
    // anywhere in the sealed bytes.
    if (size >= 16) {
      EXPECT_EQ(sealed.find(plain.substr(0, 16)), std::string::npos);
    }
    std::string opened;
    ASSERT_EQ(key->open(sealed, opened), OpenResult::Opened);
    EXPECT_EQ(opened, plain);
    EXPECT_NE(key->seal(plain), sealed) << "a fresh nonce each time";
  }
}

TEST(Container, AnotherPasswordOrSaltIsAWrongKey) {
  const auto key = cheapKey("tajne");
  const std::string sealed = key->seal("dane");
  std::string opened = "untouched";
  // Same salt and parameters with a password that differs in the case of one letter gives
  // WrongKey; cheapKey below makes a key with another salt.
  const auto otherPassword = DatabaseKey::derive("tajnE", key->salt(), key->params());
  EXPECT_EQ(otherPassword->open(sealed, opened), OpenResult::WrongKey);
  EXPECT_EQ(cheapKey("tajne")->open(sealed, opened), OpenResult::WrongKey) << "another salt";
  // Refused opens leave the output argument as it was.
  EXPECT_EQ(opened, "untouched");
  const auto same = DatabaseKey::derive("tajne", key->salt(), key->params());
  EXPECT_TRUE(same->sameKeyAs(*key));
  EXPECT_EQ(same->open(sealed, opened), OpenResult::Opened);
  EXPECT_EQ(opened, "dane");
}

// One byte changed in each part of the container: the parts that name the
// key give a wrong key, the rest fails the tag; nothing is ever opened.
TEST(Container, AFlippedByteInEachPartIsRefused) {
  const auto key = cheapKey("tajne");
  const std::string sealed = key->seal(samplePlain(500));
  struct Case {
    const char* part;
    std::size_t at;
    unsigned char mask;
    OpenResult expected;
  };
  // Index of the last sealed byte, the end of the tag.
  const std::size_t tag = sealed.size() - 1;
  // Offsets follow the part labels. Header fields checked against fixed values or bounds give
  // NotSealed, fields that feed key derivation or the key check give WrongKey, and the rest give
  // Damaged. kCheapKdf uses 1 pass, so flipping 0x01 at offset 12 gives 0 passes, which is refused
  // like {0, 8} below; flipping 0x02 gives an acceptable but different count.
  const Case cases[] = {
      {"magic", 0, 0x01, OpenResult::NotSealed},     {"magic end", 7, 0x80, OpenResult::NotSealed},
      {"version", 8, 0x01, OpenResult::NotSealed},   {"derivation", 10, 0x01, OpenResult::NotSealed},
      {"reserved", 11, 0x01, OpenResult::Damaged},   {"passes", 12, 0x02, OpenResult::WrongKey},
      {"passes to 0", 12, 0x01, OpenResult::NotSealed}, {"memory", 16, 0x02, OpenResult::WrongKey},
      {"memory huge", 19, 0x40, OpenResult::NotSealed}, {"salt", 20, 0x01, OpenResult::WrongKey},
      {"salt end", 35, 0x10, OpenResult::WrongKey},  {"key check", 36, 0x01, OpenResult::WrongKey},
      {"nonce", 52, 0x01, OpenResult::Damaged},      {"nonce end", 75, 0x01, OpenResult::Damaged},
      {"ciphertext", 76, 0x01, OpenResult::Damaged}, {"ciphertext middle", 300, 0x20, OpenResult::Damaged},
      {"tag", tag - 15, 0x01, OpenResult::Damaged},  {"tag end", tag, 0x80, OpenResult::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    std::string changed = sealed;
    changed[c.at] = static_cast<char>(changed[c.at] ^ c.mask);
    std::string opened;
    EXPECT_EQ(key->open(changed, opened), c.expected);
    // No refusal writes any bytes into opened.
    EXPECT_TRUE(opened.empty());
  }
}

TEST(Container, ATruncatedOrExtendedContainerIsRefused) {
  const auto key = cheapKey("tajne");
  const std::string sealed = key->seal(samplePlain(200));
  // Every prefix is refused. Below kContainerOverhead it is too short to be a container, and from
  // that length on it counts as Damaged.
  for (std::size_t length = 0; length < sealed.size(); ++length) {
    std::string opened;
    const OpenResult result = key->open(sealed.substr(0, length), opened);
    ASSERT_NE(result, OpenResult::Opened) << length;
    EXPECT_EQ(result, length < kContainerOverhead ? OpenResult::NotSealed : OpenResult::Damaged)
        << length;
  }
  std::string opened;
  // A single extra byte at the end is refused as well.
  EXPECT_EQ(key->open(sealed + '\0', opened), OpenResult::Damaged);
}

TEST(Container, AFileMayNotAskForUnboundedCost) {
  EXPECT_TRUE(acceptableKdfParams(standardKdfParams()));
  EXPECT_TRUE(acceptableKdfParams(kCheapKdf));
  // The list marks the accepted bounds: 0 passes, 7 KiB, 17 passes and (1 << 20) + 1 KiB are all
  // refused, while 1 pass with 8 KiB is accepted.
  for (const KdfParams& hostile : {KdfParams{0, 8}, KdfParams{1, 7}, KdfParams{17, 8},
                                   KdfParams{1, (1u << 20) + 1}, KdfParams{1, 0xFFFFFFFFu}}) {
    EXPECT_FALSE(acceptableKdfParams(hostile)) << hostile.passes << " " << hostile.memoryKiB;
    // derive refuses these parameters too and returns an empty pointer, so a file's header cannot
    // demand unbounded time or memory.
    EXPECT_FALSE(DatabaseKey::derive("x", Salt{}, hostile));
  }
}

TEST(SealedFiles, WithoutAKeyBytesStayAsTheyAre) {
  const std::string plain = samplePlain(100);
  // A null key means no sealing: bytes pass through unchanged and the size limit stays as given.
  EXPECT_EQ(storedForm(nullptr, plain), plain);
  std::string bytes = plain;
  EXPECT_EQ(toPlainForm(nullptr, bytes), OpenResult::Opened);
  EXPECT_EQ(bytes, plain);
  EXPECT_EQ(storedLimit(nullptr, 8000), 8000u);

  const auto key = cheapKey("tajne");
  bytes = storedForm(key.get(), plain);
  EXPECT_EQ(storedLimit(key.get(), 8000), 8000u + kContainerOverhead);
  EXPECT_EQ(toPlainForm(key.get(), bytes), OpenResult::Opened);
  EXPECT_EQ(bytes, plain);
  // A plain file where a sealed one is expected is refused as NotSealed, and the buffer is cleared
  // instead of passed on.
  bytes = plain;  // a plain file where a sealed one belongs
  EXPECT_EQ(toPlainForm(key.get(), bytes), OpenResult::NotSealed);
  EXPECT_TRUE(bytes.empty());
}

}  // namespace

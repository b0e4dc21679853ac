#include "budget/crypto/database_unlock.h"

#include "budget/crypto/sealed_files.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_io.h"
#include "budget/data/record_bytes.h"
#include "common/cp1250.h"

namespace budget::crypto {
namespace {

// The password of a sealed header: nothing (after the message) when it is
// wrong or the header is damaged; none for a plain header.
std::optional<SharedKey> unlock(const DatabasePath& path, const PasswordPrompt& ask,
                                common::MessageDialogs& ui) {
  if (!headerIsSealed(path)) return SharedKey{};
  const Password password(ask());
  std::unique_ptr<DatabaseKey> key;
  switch (unlockHeader(path, password.view(), key)) {
    case OpenResult::Opened:
      return SharedKey(std::move(key));
    case OpenResult::WrongKey:
      ui.showInfo(common::cp("Podano złe hasło dostępu"), common::cp("UWAGA !"));
      return std::nullopt;
    default:
      reportDamagedFiles({path.headerPath()}, ui);
      return std::nullopt;
  }
}

}  // namespace

OpenResult unlockHeader(const DatabasePath& path, std::string_view password,
                        std::unique_ptr<DatabaseKey>& key) {
  std::string bytes;
  if (!record_bytes::readRegularFile(path.headerPath(), bytes,
                                     kContainerOverhead + kHeaderRecordCount * kHeaderRecordSize)) {
    return OpenResult::Damaged;
  }
  const auto header = readContainerHeader(bytes);
  if (!header) return OpenResult::NotSealed;
  key = DatabaseKey::derive(password, header->salt, header->params);
  if (!key) return OpenResult::Damaged;
  std::string plain;
  const OpenResult result = key->open(bytes, plain);
  if (result != OpenResult::Opened) key.reset();
  return result;
}

std::optional<SharedKey> unlockAndRecover(const DatabasePath& path, const PasswordPrompt& ask,
                                          common::MessageDialogs& ui) {
  auto key = unlock(path, ask, ui);
  if (!key) return std::nullopt;
  if (!recoverReadableDatabase(path, key->get())) {
    reportUnreadableDatabase(ui);
    return std::nullopt;
  }
  // Finishing a step that an interruption cut short may have switched the
  // encryption on or off.
  if (headerIsSealed(path) != (*key != nullptr)) {
    key = unlock(path, ask, ui);
    if (!key) return std::nullopt;
    if (!databaseReadable(path, key->get())) {
      reportUnreadableDatabase(ui);
      return std::nullopt;
    }
  }
  if (*key) {
    const std::vector<std::string> damaged = sealedFilesNotOpening(path, **key);
    if (!damaged.empty()) {
      reportDamagedFiles(damaged, ui);
      return std::nullopt;
    }
  }
  return key;
}

void reportDamagedFiles(const std::vector<std::string>& files, common::MessageDialogs& ui) {
  std::string list;
  for (const std::string& file : files) list += "\n" + file;
  ui.showInfo(common::cp("Tych plików bazy nie można odszyfrować: są uszkodzone albo należą do "
                         "innej bazy. Baza nie zostanie otwarta, a pliki pozostają bez zmian:" +
                         list),
              common::cp("Błąd podczas odczytu pliku"));
}

}  // namespace budget::crypto

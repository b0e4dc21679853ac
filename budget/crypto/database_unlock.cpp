/*
 * Leads into a database. When the header file is sealed, it asks the password, derives the key
 * with the salt and cost the header names, tries that key on the header and maps the outcome to a
 * Refusal. unlockAndRecover then runs the files' recovery with that key, unlocks again when
 * recovery flipped the header's layout, and, when there is a key, checks that every sealed file
 * opens with it. reportRefusal turns the resulting Unlocking into a message, so unlocking itself
 * shows nothing.
 */
#include "budget/crypto/database_unlock.h"

#include "budget/crypto/sealed_files.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_io.h"
#include "budget/data/record_bytes.h"
#include "common/cp1250.h"

namespace budget::crypto {
namespace {

// The key of a sealed header (none for a plain one), or the refusal.
Unlocking unlock(const DatabasePath& path, const PasswordPrompt& ask) {
  if (!headerIsSealed(path)) return {};
  // The Password wrapper wipes the typed text when unlock returns.
  const Password password(ask());
  std::unique_ptr<DatabaseKey> key;
  switch (unlockHeader(path, password.view(), key)) {
    case OpenResult::Opened:
      return {SharedKey(std::move(key)), Refusal::None, {}};
    case OpenResult::WrongKey:
      return {nullptr, Refusal::WrongPassword, {}};
    // NotSealed and Damaged both end here and both count as a damaged header file.
    default:
      return {nullptr, Refusal::DamagedFiles, {path.headerPath()}};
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
  // The cost comes from the file, but derive refuses costs outside acceptableKdfParams. A null key
  // is therefore reported as Damaged.
  key = DatabaseKey::derive(password, header->salt, header->params);
  if (!key) return OpenResult::Damaged;
  std::string plain;
  const OpenResult result = key->open(bytes, plain);
  // A key that fails on the header is never handed back to the caller.
  if (result != OpenResult::Opened) key.reset();
  return result;
}

Unlocking unlockAndRecover(const DatabasePath& path, const PasswordPrompt& ask) {
  Unlocking unlocking = unlock(path, ask);
  if (unlocking.refusal != Refusal::None) return unlocking;
  const bool recovered = recoverReadableDatabase(path, unlocking.key.get());
  // Finishing a step that an interruption cut short may have switched the
  // encryption on or off, whichever files it had replaced by then.
  if (headerIsSealed(path) != (unlocking.key != nullptr)) {
    unlocking = unlock(path, ask);
    if (unlocking.refusal != Refusal::None) return unlocking;
    if (!databaseReadable(path, unlocking.key.get())) return {nullptr, Refusal::NotADatabase, {}};
    recoverDatabaseFiles(path);
  } else if (!recovered) {
    return {nullptr, Refusal::NotADatabase, {}};
  }
  if (unlocking.key) {
    // A header that opens does not prove that the side and period files open with this key. Any
    // file that does not open refuses the whole database.
    unlocking.damaged = sealedFilesNotOpening(path, *unlocking.key);
    if (!unlocking.damaged.empty()) return {nullptr, Refusal::DamagedFiles, unlocking.damaged};
  }
  return unlocking;
}

void reportRefusal(const Unlocking& unlocking, common::MessageDialogs& ui) {
  switch (unlocking.refusal) {
    case Refusal::None:
      return;
    case Refusal::WrongPassword:
      ui.showInfo(common::cp("Podano złe hasło dostępu"), common::cp("UWAGA !"));
      return;
    case Refusal::NotADatabase:
      reportUnreadableDatabase(ui);
      return;
    case Refusal::DamagedFiles: {
      std::string list;
      for (const std::string& file : unlocking.damaged) list += "\n" + file;
      ui.showInfo(common::cp("Tych plików bazy nie można odszyfrować: są uszkodzone albo należą do "
                             "innej bazy. Baza nie zostanie otwarta, a pliki pozostają bez zmian:" +
                             list),
                  common::cp("Błąd podczas odczytu pliku"));
      return;
    }
  }
}

}  // namespace budget::crypto

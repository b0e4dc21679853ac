/*
 * Drives the encryption option and the password change on an open session. Each action checks a
 * password the user types again, then calls rewriteFor, which rewrites every file through
 * rewriteDatabaseFiles and installs the new key in the session only on success. The session's
 * header password changes only after rewriteFor returns true, so a cancel or a thrown error leaves
 * the session as it was. newKey throws instead of returning null, so every key in use has been
 * derived.
 */
#include "budget/crypto/encryption_flow.h"

#include <stdexcept>
#include <utility>

#include "budget/crypto/encryption_switch.h"
#include "common/cp1250.h"

namespace budget::crypto {
namespace {

using common::cp;

constexpr std::string_view kTitle = "Grosiwo";

void reportWrongPassword(common::MessageDialogs& ui) {
  ui.showInfo(cp("Podano złe hasło dostępu"), cp("UWAGA !"));
}

std::shared_ptr<const DatabaseKey> newKey(std::string_view password, const KdfParams& params) {
  std::shared_ptr<const DatabaseKey> key = DatabaseKey::create(password, params);
  // Argon2 asks for its memory at once; without it nothing is rewritten.
  if (!key) throw std::runtime_error(cp("Za mało pamięci, aby wyprowadzić klucz z hasła."));
  return key;
}

}  // namespace

DatabaseEncryption::DatabaseEncryption(Session& session, EncryptionInteraction& prompts,
                                       common::MessageDialogs& ui, KdfParams params)
    : session_(session), prompts_(prompts), ui_(ui), params_(params) {}

bool DatabaseEncryption::available() const {
  // A plain database with a password can be switched on, because its password can be checked
  // against the header field.
  return encrypted() || !session_.db().password.empty();
}

bool DatabaseEncryption::switchOn() {
  if (encrypted()) return true;
  if (!available()) return false;
  const Password typed(prompts_.askPasswordAgain());
  // A plain database's password is compared directly. An encrypted database's password is checked
  // by derivation in confirmPassword instead.
  if (typed.view() != session_.db().password.view()) {
    reportWrongPassword(ui_);
    return false;
  }
  if (!rewriteFor(newKey(typed.view(), params_), {})) return false;
  // Cleared because the password is stored nowhere once the files are sealed; rewriteFor has
  // already written an empty header password.
  session_.db().password.clear();
  ui_.showInfo(cp("Baza jest zaszyfrowana hasłem. Zapamiętaj je: zapomnianego hasła nie da się "
                  "odzyskać, a bez niego danych nie można odczytać."),
               kTitle);
  return true;
}

bool DatabaseEncryption::switchOff() {
  if (!encrypted()) return true;
  const auto typed = confirmPassword();
  if (!typed) return false;
  // The header field holds at most 10 characters, while a sealed password may have up to 64. A
  // 12-character password, for example, is dropped, and the plain database ends up with no
  // password.
  const bool fits = typed->view().size() <= common::BoundedText<10>::kMaxLength;
  const common::BoundedText<10> kept = fits ? typed->view() : std::string_view();
  if (!rewriteFor(nullptr, kept)) return false;
  session_.db().password = kept;
  ui_.showInfo(fits ? cp("Szyfrowanie bazy wyłączone. Hasło nadal chroni dostęp w programie, ale "
                         "pliki bazy można odczytać bez niego.")
                    : cp("Szyfrowanie bazy wyłączone. Hasło dłuższe niż 10 znaków nie mieści się "
                         "w bazie bez szyfrowania: baza nie jest chroniona hasłem."),
               kTitle);
  return true;
}

void DatabaseEncryption::changePassword() {
  auto typed = prompts_.askNewSealedPassword();
  const Password password(typed ? std::move(*typed) : std::string());
  // A cancelled prompt and an empty password both switch the encryption off.
  if (password.empty()) {
    if (!rewriteFor(nullptr, {})) return;
    session_.db().password.clear();
    ui_.showInfo(cp("Nie podano hasła. Dane będą niezabezpieczone"), kTitle);
    return;
  }
  // create gives each new key a new random salt, so every file is sealed afresh even when the
  // password is unchanged.
  if (!rewriteFor(newKey(password.view(), params_), {})) return;
  ui_.showInfo(cp("Podano nowe hasło. Dane będą zabezpieczone hasłem"), kTitle);
}

std::optional<Password> DatabaseEncryption::confirmPassword() {
  Password typed(prompts_.askPasswordAgain());
  // Reached only while the database is encrypted, so the session's key is not null.
  const DatabaseKey& current = *session_.key();
  // The password of an encrypted database is stored nowhere, so it is re-derived with the current
  // salt and cost and the two keys are compared. A failed derivation counts as a wrong password.
  const auto again = DatabaseKey::derive(typed.view(), current.salt(), current.params());
  if (!again || !again->sameKeyAs(current)) {
    reportWrongPassword(ui_);
    return std::nullopt;
  }
  return typed;
}

bool DatabaseEncryption::rewriteFor(std::shared_ptr<const DatabaseKey> key,
                                    const common::BoundedText<10>& headerPassword) {
  const int periods = session_.db().periodCount;
  bool rewritten = false;
  try {
    rewritten = rewriteDatabaseFiles(
        session_.path, periods, session_.key(), key.get(), headerPassword,
        [this](int done, int total) { return prompts_.rewriteProgress(done, total); });
  } catch (...) {
    prompts_.rewriteProgress(1, 1);  // the progress window goes before the error shows
    throw;
  }
  if (!rewritten) {
    prompts_.rewriteProgress(1, 1);
    ui_.showInfo(cp("Operację anulowano"), kTitle);
    return false;
  }
  // Moved in only after every file holds the new layout, so the session never pairs a key with
  // files that do not open with it.
  session_.databaseKey = std::move(key);
  return true;
}

}  // namespace budget::crypto

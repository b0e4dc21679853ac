#pragma once
// The option "Szyfruj bazę hasłem" of the database options and the password
// change of an encrypted database, over the prompts they need.

#include <optional>
#include <string>

#include "budget/crypto/database_key.h"
#include "budget/data/session.h"
#include "common/messages.h"

namespace budget::crypto {

class EncryptionInteraction {
 public:
  virtual ~EncryptionInteraction() = default;
  // The password prompt Tpodajhaslo, taking up to 64 characters
  // (Windows-1250 text).
  virtual std::string askPasswordAgain() = 0;
  // Tpodaniehasla for the new password of an encrypted database (up to 64
  // characters); nothing when it was left with "Anuluj".
  virtual std::optional<std::string> askNewSealedPassword() = 0;
  // While every file is rewritten: files done of all; false when the user
  // cancelled. Called with done == total last; the progress ends there.
  virtual bool rewriteProgress(int done, int total) = 0;
};

class DatabaseEncryption {
 public:
  // params: the Argon2 cost of the keys this creates (tests take the least).
  DatabaseEncryption(Session& session, EncryptionInteraction& prompts, common::MessageDialogs& ui,
                     KdfParams params = standardKdfParams());

  bool encrypted() const { return session_.key() != nullptr; }
  // The option can be changed: the database has a password, or is
  // encrypted already.
  bool available() const;

  // Ticking the option: asks for the password again and, when it is the
  // database's, rewrites every file sealed with a key derived from it. The
  // password is then stored nowhere. True when the database is encrypted.
  bool switchOn();
  // Clearing it: asks for the password again and rewrites every file plain.
  // The password stays the database's (in the header, as before) when it
  // fits there (10 characters). True when the database is plain.
  bool switchOff();
  // "Zmiana hasła" of an encrypted database: a new password rewrites every
  // file with a key derived from it; "Anuluj" (no password) switches the
  // encryption off and leaves the database without a password.
  void changePassword();

 private:
  // The typed password, when it is the database's.
  std::optional<Password> confirmPassword();
  // Rewrites every file for the new key (none: plain); the session takes it.
  // False, with nothing changed and the user told, when it was cancelled.
  bool rewriteFor(std::shared_ptr<const DatabaseKey> key,
                  const common::BoundedText<10>& headerPassword);

  Session& session_;
  EncryptionInteraction& prompts_;
  common::MessageDialogs& ui_;
  KdfParams params_;
};

}  // namespace budget::crypto

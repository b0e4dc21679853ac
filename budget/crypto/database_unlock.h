#pragma once
// The way into a database the user chose to open: an encrypted one asks its
// password and derives its key before anything of it is read.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "budget/crypto/database_key.h"
#include "budget/data/session.h"
#include "common/messages.h"

namespace budget::crypto {

using SharedKey = std::shared_ptr<const DatabaseKey>;
// Asks the password of an encrypted database (Windows-1250 text).
using PasswordPrompt = std::function<std::string()>;

// Derives the key from the password with the salt and cost the header names
// and tries it on the header.
OpenResult unlockHeader(const DatabasePath& path, std::string_view password,
                        std::unique_ptr<DatabaseKey>& key);

// Why a database cannot be opened.
enum class Refusal { None, WrongPassword, DamagedFiles, NotADatabase };

struct Unlocking {
  SharedKey key;  // none for a plain database
  Refusal refusal = Refusal::None;
  std::vector<std::string> damaged;  // with DamagedFiles
};

// For an encrypted database asks the password and unlocks it, then runs the
// recovery of the database's files (recoverReadableDatabase) with its key;
// a plain database is only recovered. Reads nothing of an encrypted
// database before its password; shows nothing (see reportRefusal).
Unlocking unlockAndRecover(const DatabasePath& path, const PasswordPrompt& ask);

// Tells the user why the database was refused: "Podano złe hasło dostępu",
// the damaged files, or the message for a file that is not a database.
void reportRefusal(const Unlocking& unlocking, common::MessageDialogs& ui);

}  // namespace budget::crypto

#pragma once
// The way into a database the user chose to open: an encrypted one asks its
// password and derives its key before anything of it is read.

#include <functional>
#include <memory>
#include <optional>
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

// For an encrypted database asks the password and unlocks it, then runs the
// recovery of the database's files (recoverReadableDatabase) with its key;
// a plain database is only recovered. Gives the key (none for a plain
// database), or nothing once the user has been told why the database cannot
// be opened: "Podano złe hasło dostępu", a damaged file, or a file that is
// not a database.
std::optional<SharedKey> unlockAndRecover(const DatabasePath& path, const PasswordPrompt& ask,
                                          common::MessageDialogs& ui);

// Tells the user which files of an encrypted database are damaged or belong
// to another one.
void reportDamagedFiles(const std::vector<std::string>& files, common::MessageDialogs& ui);

}  // namespace budget::crypto

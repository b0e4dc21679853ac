#pragma once
// The layer between a database's files and their readers and writers. The
// readers and writers keep the plain layouts; without a key the files hold
// exactly those bytes, with the database's key they hold them sealed.

#include <cstddef>
#include <string>

#include "budget/crypto/database_key.h"

namespace budget::crypto {

// What the file holds for these plain bytes.
std::string storedForm(const DatabaseKey* key, std::string plain);

// Turns what a file holds into its plain bytes. Without a key they are
// plain already (Opened), unless they are sealed (WrongKey). With one,
// anything but a container sealed with it empties `bytes`, so nothing
// damaged or foreign is ever decoded.
OpenResult toPlainForm(const DatabaseKey* key, std::string& bytes);

// How many bytes of a file to read for at most `plainLimit` plain bytes.
std::size_t storedLimit(const DatabaseKey* key, std::size_t plainLimit);

}  // namespace budget::crypto

#pragma once
// The one object that owns the open database and the state shared by the
// main window and the dialogs: whether a database is open, whether the loaded
// period has unsaved changes, which period is loaded and where the files are.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "budget/crypto/database_key.h"
#include "budget/data/database.h"
#include "budget/data/side_files.h"
#include "common/bounded_text.h"
#include "common/lock_file.h"

namespace budget {

// Where the database files live: folder (with a trailing "/"), base name and
// the extension of the header file it was opened from (".gwb" normally).
// The extension of the header file every save writes.
inline constexpr std::string_view kHeaderExtension = ".gwb";

struct DatabasePath {
  std::string dir;
  std::string name;
  std::string ext;

  // The header file the database was opened from.
  std::string headerPath() const { return dir + name + ext; }
  // The header file saves write (".gwb", whatever it was opened from).
  std::string savedHeaderPath() const { return file(kHeaderExtension); }
  // Any other file of the database: folder + base name + extension.
  std::string file(std::string_view extension) const { return dir + name + std::string(extension); }
};

// Splits a header path: the folder up to the last "/", the extension as the
// last four characters, the base name between them.
DatabasePath splitDatabasePath(std::string_view fullPath);

class Session {
 public:
  Session();

  BudgetDatabase& db() { return *db_; }
  const BudgetDatabase& db() const { return *db_; }
  PeriodData& period() { return db_->period; }
  const PeriodData& period() const { return db_->period; }

  bool databaseOpen = false;
  bool periodModified = false;
  std::uint8_t currentPeriod = 0;
  bool askBeforeDelete = false;
  DatabasePath path;
  common::BoundedText<10> enteredPassword;
  // The side tables of the database, loaded with it and saved with every
  // period save.
  ShoppingList shoppingList;
  Notes notes;
  DescriptionDictionary dictionary;
  // Held while the database is open, so that a second copy of the program
  // cannot open it too.
  std::optional<common::LockFile> lock;
  // The key of an encrypted database while it is open (none for the plain
  // layout); every file of the database is read and written through it.
  // Dropped, and so wiped, when the database is left.
  std::shared_ptr<const crypto::DatabaseKey> databaseKey;
  const crypto::DatabaseKey* key() const { return databaseKey.get(); }

 private:
  // The ledgers take about 1.8 MB, so they live on the heap.
  std::unique_ptr<BudgetDatabase> db_;
};

}  // namespace budget

#pragma once
// The questions the database lifecycle asks the user, beyond messages.

#include <optional>
#include <string>

#include "common/messages.h"

namespace budget {

class LifecycleInteraction : public common::MessageDialogs {
 public:
  // The open dialog ("Otwórz bazę:"); a file-system path, empty on cancel.
  virtual std::optional<std::string> chooseDatabaseToOpen() = 0;
  // The save dialog of New and Save as ("Zapisz bazę:"); empty on cancel.
  virtual std::optional<std::string> chooseDatabaseToCreate() = 0;
  // The password prompt Tpodajhaslo; it has no cancel (Windows-1250 text).
  virtual std::string askPassword() = 0;
  // The same prompt for an encrypted database, whose password may be up to
  // 64 characters long.
  virtual std::string askSealedPassword() { return askPassword(); }
  // The database options dialog as part of creating a new database; true
  // when it ended with "&OK".
  virtual bool runNewDatabaseOptions() = 0;
};

}  // namespace budget

#pragma once
// What the database lifecycle offers the subsystems around it, so that they
// depend on these small interfaces rather than on the main window's flows.

#include <optional>
#include <string>

namespace budget {

// What is shown to the user once a database is open (after the password)
// and after every period switch: the due notes and planned expenses.
class DueReminders {
 public:
  virtual ~DueReminders() = default;
  virtual void databaseOpened() = 0;
  virtual void periodLoaded() = 0;
};

// Opening a database as "Otwórz" does: the file chooser when no path is
// given, the password, the open database closed first.
class DatabaseOpener {
 public:
  virtual ~DatabaseOpener() = default;
  virtual void open(std::optional<std::string> headerPath = std::nullopt) = 0;
};

}  // namespace budget

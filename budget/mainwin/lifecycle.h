#pragma once
// Creating, opening, saving, saving under a new name and closing databases,
// switching periods, the start-up questions and ending the program. File
// errors propagate as common::FileError to the program-wide error handler;
// the loaded period then keeps its changes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "budget/data/ledger.h"
#include "budget/data/session.h"
#include "budget/data/lifecycle_services.h"
#include "budget/data/main_view.h"
#include "budget/data/settings_file.h"
#include "budget/mainwin/lifecycle_interaction.h"
#include "budget/mainwin/planned_copy.h"
#include "common/formats.h"

namespace budget {

class DatabaseLifecycle : public DatabaseOpener {
 public:
  DatabaseLifecycle(Session& session, const common::Formats& formats, LifecycleInteraction& ui,
                    MainView& view, SettingsFile& settings);

  // Opens a database; with a path (recent list, start-up, command line) no
  // file dialog is shown.
  void open(std::optional<std::string> headerPath = std::nullopt) override;
  // Creates a new database through the save dialog and the options dialog.
  void create();
  void save();
  void saveAs();
  void close();
  // Loads another period, saving (with the question) the one left first.
  // Rows to append come from a planned-expense copy to that period.
  void switchPeriod(int period, const Ledger* copiedPlannedRows = nullptr);
  // Ends "Kopiuj do ...": switches to the target period with the rows
  // appended. Moved rows are saved in the target together with the period
  // left (when the user agrees to save it), in one crash-safe step.
  void carryPlannedRows(const PendingPlannedCopy& copy);
  // The start-up questions of the first paint: open the command-line
  // database, or show the tip of the day (when given) and offer the most
  // recent database or a new one.
  void firstPaint(const std::optional<std::string>& commandLineDatabase,
                  const std::function<void()>& showStartupTip = {});
  // Asks before ending (when the option says so) and saves the loaded
  // period; false when the program must keep running.
  bool prepareExit();
  // After the options dialog deleted the open database.
  void databaseDeleted();
  // The database data of a closed database: bank accounts, fixed slots,
  // shopping list and notes emptied.
  void resetDatabaseData();
  // Set once the reminders can be shown; none means no reminders.
  void setDueReminders(DueReminders* reminders) { reminders_ = reminders; }

 private:
  bool readDatabaseFiles(bool& convertOlder);
  bool checkPassword();
  void enterDatabaseLook();
  void leaveDatabase();
  void rememberOpenedDatabase();
  void fillNewDatabase();
  // The view after another period was loaded (or not, when unreadable).
  void showLoadedPeriod(bool loaded);
  void reportFullPlannedLedger();
  void readDictionaryReporting();
  bool holdsLockOf(const DatabasePath& path) const;
  // The lock of another database; empty (after telling the user) when
  // another copy of the program has it open.
  std::optional<common::LockFile> takeLock(const DatabasePath& path);
  // Save as: the names of the periods that could not be read.
  std::vector<std::string> writeCopyTo(const DatabasePath& newPath);

  Session& session_;
  const common::Formats& formats_;
  LifecycleInteraction& ui_;
  MainView& view_;
  SettingsFile& settings_;
  DueReminders* reminders_ = nullptr;
};

// Status-bar text shown while no database is loaded (Windows-1250).
std::string noDatabaseStatusText();

}  // namespace budget

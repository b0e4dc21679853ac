/*
 * Runs the database menu commands on the shared session: the options dialog, group name editing,
 * import and export, the description dictionary, and copying planned expenses. The options
 * interaction and the dictionary editor are created on first use and reused afterwards. After most
 * commands the main view is refreshed, while database deletion and carrying planned rows are
 * handed to the lifecycle.
 */
#include "budget/mainwin/ui/database_commands.h"

#include <exception>
#include <utility>

#include "budget/assistants/dictionary_editing.h"
#include "budget/assistants/ui/opis_edycja.h"
#include "budget/mainwin/database_options.h"
#include "budget/mainwin/group_editing.h"
#include "budget/mainwin/lifecycle.h"
#include "budget/mainwin/planned_copy.h"
#include "budget/mainwin/ui/qt_options_interaction.h"
#include "common/cp1250.h"
#include "common/ui/guarded_application.h"

namespace budget::ui {

DatabaseCommands::DatabaseCommands(Session& session, const common::Formats& formats,
                                   common::MessageDialogs& messages, DatabaseLifecycle& lifecycle,
                                   MainView& view, std::function<void()> openHelp, QWidget* window)
    : QObject(window),
      session_(session),
      formats_(formats),
      messages_(messages),
      lifecycle_(lifecycle),
      view_(view),
      openHelp_(std::move(openHelp)),
      window_(window) {}

DatabaseCommands::~DatabaseCommands() = default;

// The folder callback reads the session on every call, so it returns an empty folder whenever no
// database is open, rather than the folder at creation time.
QtOptionsInteraction& DatabaseCommands::optionsInteraction() {
  if (!options_) {
    options_ = std::make_unique<QtOptionsInteraction>(window_, messages_, openHelp_);
    options_->setDatabaseFolder(
        [this] { return session_.databaseOpen ? session_.path.dir : std::string(); });
  }
  return *options_;
}

TopisEdycja& DatabaseCommands::dictionaryEditor() {
  // Created once on first use and kept for later calls.
  if (!opisEdycja_) opisEdycja_ = new TopisEdycja(messages_, window_);
  return *opisEdycja_;
}

void DatabaseCommands::openDatabaseOptions() {
  if (!session_.databaseOpen) {
    messages_.showInfo(common::cp("Brak załadowanej bazy"), "Grosiwo");
    return;
  }
  const int periodBefore = session_.currentPeriod;
  const int countBefore = session_.db().periodCount;
  crypto::DatabaseEncryption encryption(session_, optionsInteraction(), messages_);
  const OptionsOutcome outcome =
      runDatabaseOptions(session_, formats_, optionsInteraction(), false, &encryption);
  // After a deletion there is no database to show, so the view refreshes below are skipped and the
  // lifecycle takes over.
  if (outcome == OptionsOutcome::DatabaseDeleted) {
    lifecycle_.databaseDeleted();
    return;
  }
  // Adding or deleting a period inside the dialog loads a period; anything
  // else (even "Anuluj") leaves the loaded rows and their undo alone.
  if (session_.currentPeriod != periodBefore || session_.db().periodCount != countBefore) {
    view_.periodChanged();
  }
  view_.showDatabaseData();
  view_.refreshCurrentTab();
}

void DatabaseCommands::editGroupNames() {
  if (runGroupEditor(session_, optionsInteraction())) view_.refreshLedgerGrids();
}

void DatabaseCommands::importGroups() {
  if (importGroupNames(session_, optionsInteraction())) view_.refreshLedgerGrids();
}

void DatabaseCommands::exportGroups() { exportGroupNames(session_, optionsInteraction()); }

void DatabaseCommands::editDictionary() {
  editDescriptionDictionary(session_, dictionaryEditor());
}

void DatabaseCommands::copyPlannedExpenses() {
  try {
    // Nothing is carried when preparePlannedCopy returns empty, which happens when there is only
    // one period or no target was chosen.
    if (const auto copy = preparePlannedCopy(session_, optionsInteraction())) {
      lifecycle_.carryPlannedRows(*copy);
    }
  } catch (const std::exception& error) {
    // Any std::exception from preparing or carrying, such as a failed save, is shown here as a
    // program error instead of propagating further.
    messages_.showInfo(common::ui::programErrorText(error.what()), common::ui::kProgramErrorTitle);
    // A failed save put moved rows back into the period left.
    view_.refreshLedgerGrids();
  }
}

}  // namespace budget::ui

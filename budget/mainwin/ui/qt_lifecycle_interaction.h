#pragma once
// The lifecycle's questions answered with the program's real dialogs.

#include <functional>
#include <string>

#include "budget/mainwin/lifecycle_interaction.h"
#include "common/ui/message_dialogs.h"

class QString;
class QWidget;

namespace budget::ui {

class Tpodajhaslo;

class QtLifecycleInteraction : public LifecycleInteraction {
 public:
  QtLifecycleInteraction(QWidget* window, common::MessageDialogs& messages);

  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;
  std::optional<std::string> chooseDatabaseToOpen() override;
  std::optional<std::string> chooseDatabaseToCreate() override;
  std::string askPassword() override;
  std::string askSealedPassword() override;
  bool runNewDatabaseOptions() override;

  // The options dialog of a new database, supplied by the main window.
  void setNewDatabaseOptions(std::function<bool()> run) { newDatabaseOptions_ = std::move(run); }
  // The open database's folder (empty without one), where the choosers start.
  void setDatabaseFolder(std::function<std::string()> folder) {
    databaseFolder_ = std::move(folder);
  }

 private:
  QString startFolder() const;

  QWidget* window_;
  common::MessageDialogs& messages_;
  Tpodajhaslo* password_ = nullptr;  // created at the first prompt
  std::function<bool()> newDatabaseOptions_;
  std::function<std::string()> databaseFolder_;
};

}  // namespace budget::ui

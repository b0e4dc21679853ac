#pragma once
// The database options and period commands answered with the program's real
// dialogs, each created once and reused.

#include <functional>
#include <string>

#include "budget/crypto/encryption_flow.h"
#include "budget/mainwin/options_interaction.h"

class QProgressDialog;
class QWidget;

namespace common::ui {
class Tpodaniehasla;
}

namespace budget::ui {

class Tedycjagrup;
class Tnazwaokresu;
class Tnowyokres;
class Tpodajhaslo;
class Topcjebazy;
class Tusuwaniebazy;
class TwybierzOkres;

class QtOptionsInteraction : public OptionsInteraction, public crypto::EncryptionInteraction {
 public:
  // messages: the program's message dialogs; openHelp opens the manual.
  QtOptionsInteraction(QWidget* window, common::MessageDialogs& messages,
                       std::function<void()> openHelp);
  // Without a window the dialogs belong to this object.
  ~QtOptionsInteraction() override;
  QtOptionsInteraction(const QtOptionsInteraction&) = delete;
  QtOptionsInteraction& operator=(const QtOptionsInteraction&) = delete;

  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;
  OptionsOutcome runOptionsDialog(DatabaseOptions& options) override;
  std::string askPeriodName(std::string_view currentName) override;
  std::optional<NewPeriodForm> askNewPeriod(const NewPeriodForm& proposal,
                                            std::string_view fromName) override;
  std::optional<std::string> askNewPassword(std::string_view caption) override;
  bool confirmDatabaseDeletion(std::string_view databaseName, std::string_view ownerName) override;
  std::optional<GroupEditorRows> editGroupNames(GroupEditing& editing) override;
  std::optional<std::string> chooseGroupExportFile() override;
  std::optional<std::string> chooseGroupImportFile() override;
  std::optional<PlannedCopyChoice> choosePlannedCopyTarget(
      const std::vector<std::string>& periodNames) override;
  std::string askPasswordAgain() override;
  std::optional<std::string> askNewSealedPassword() override;
  bool rewriteProgress(int done, int total) override;

  // The open database's folder, where the group file choosers start.
  void setDatabaseFolder(std::function<std::string()> folder) {
    databaseFolder_ = std::move(folder);
  }

 private:
  QWidget* window_;
  common::MessageDialogs& messages_;
  Topcjebazy* options_;
  Tnazwaokresu* periodName_;
  Tnowyokres* newPeriod_;
  common::ui::Tpodaniehasla* password_;
  Tpodajhaslo* passwordAgain_ = nullptr;  // made at the first use
  QProgressDialog* rewriting_ = nullptr;   // while the files are rewritten
  Tusuwaniebazy* deletion_;
  Tedycjagrup* groups_;
  TwybierzOkres* copyTarget_;
  std::function<std::string()> databaseFolder_;
};

}  // namespace budget::ui

#pragma once
// The commands "Archiwizacja danych", "Odtwórz z kopii zapasowej",
// "Zablokuj program" and "Opcje programu Grosiwo". This object owns their
// dialogs, each created at its first use and kept for the run; the main
// window only connects its menu entries and toolbar button here. Errors
// escape the slots to the caller's program-wide error handler.

#include <QObject>
#include <QPointer>
#include <memory>

#include "budget/backup/backup_interaction.h"
#include "budget/data/lifecycle_services.h"
#include "budget/data/main_view.h"
#include "budget/data/session.h"
#include "budget/data/settings_file.h"
#include "common/formats.h"

class QProgressDialog;
class QWidget;

namespace common::ui {
class Tpodaniehasla;
}

namespace budget::ui {

class Tarchiwizacja;
class Tdialogblokujacy;
class TopcjeProgramu;

class BackupCommands : public QObject, private BackupInteraction {
  Q_OBJECT

 public:
  BackupCommands(Session& session, const common::Formats& formats, SettingsFile& settings,
                 DatabaseOpener& lifecycle, MainView& view, common::MessageDialogs& messages,
                 QWidget* mainWindow);
  ~BackupCommands() override;

 public slots:
  void backup();
  void restore();
  void lock();
  void programOptions();

 private:
  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;
  std::optional<std::string> chooseBackupFolder(const std::string& startFolder) override;
  std::optional<std::string> chooseBackupToRestore(const std::string& startFolder) override;
  void backupProgress(int periodsCopied, int periodCount) override;
  std::string chooseLockPassword() override;
  void holdLocked(const std::function<bool(std::string_view)>& isRightPassword) override;
  bool editProgramOptions(ProgramOptions& options) override;

  Session& session_;
  const common::Formats& formats_;
  SettingsFile& settings_;
  DatabaseOpener& lifecycle_;
  MainView& view_;
  common::MessageDialogs& messages_;
  QWidget* mainWindow_;
  QPointer<Tarchiwizacja> archiwizacja_;
  QPointer<common::ui::Tpodaniehasla> podaniehasla_;
  QPointer<Tdialogblokujacy> dialogblokujacy_;
  QPointer<TopcjeProgramu> opcjeProgramu_;
  std::unique_ptr<QProgressDialog> progress_;  // while a backup runs
};

}  // namespace budget::ui

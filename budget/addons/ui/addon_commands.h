#pragma once
// The "&Dodatki" menu: "Zainstaluj dodatek" and the sixteen tool entries,
// the toolbar's "Rejestr liczników" (tool entry 0) and "Kalkulator". This
// object owns the menu entries, the installer's file dialog and its copy
// progress window; the main window only hands it the menu and connects the
// toolbar buttons.

#include <QObject>
#include <QPointer>
#include <array>

#include "budget/addons/addon_installer.h"

class QAction;
class QMenu;
class QProgressDialog;
class QWidget;

namespace budget::ui {

class AddonCommands : public QObject, private AddonInteraction {
  Q_OBJECT

 public:
  AddonCommands(SettingsFile& settings, const common::ProgramFolders& folders,
                common::MessageDialogs& messages, QWidget* dialogParent);

  // Fills the menu: "Zainstaluj dodatek", a separator and the tool entries
  // ("tool0" … "tool15", visible when named). Returns the install entry,
  // for the caller to connect under its error handler.
  QAction* buildMenu(QMenu* menu);

  // "Zainstaluj dodatek"; settings-file errors propagate as common::FileError.
  void installAddon();
  // Starts tool entry `index`; a missing program starts nothing.
  void startTool(int index);
  // Starts the first desktop calculator found on the PATH.
  void startCalculator();

 private:
  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;
  std::optional<std::filesystem::path> chooseInstallerFile() override;
  void showCopyProgress(int done, int total) override;
  void startProgram(const ProgramLaunch& launch) override;
  void toolsChanged() override;

  SettingsFile& settings_;
  const common::ProgramFolders& folders_;
  common::MessageDialogs& messages_;
  QWidget* dialogParent_;
  std::array<QAction*, kToolCount> toolActions_{};
  QPointer<QProgressDialog> progress_;
};

}  // namespace budget::ui

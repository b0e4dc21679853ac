#pragma once
// A database for the benchmarks, written by the program's own file code:
// 100 periods, the last one with every ledger holding the given number of
// rows, the others empty.

#include <filesystem>
#include <string_view>

#include "budget/data/main_view.h"
#include "budget/mainwin/lifecycle_interaction.h"

namespace bench {

// A main window that shows nothing: the lifecycle without the Qt layer.
class NoView : public budget::MainView {
 public:
  void showDatabaseLook(bool) override {}
  void showMainMenuTab() override {}
  void setStatusText(std::string_view) override {}
  void showDatabaseData() override {}
  void refreshLedgerGrids() override {}
  void refreshCurrentTab() override {}
  void periodChanged() override {}
  void recentDatabasesChanged() override {}
};

// Answers nothing: no file chosen, no password, every question "Nie".
class SilentInteraction : public budget::LifecycleInteraction {
 public:
  void showInfo(std::string_view, std::string_view) override {}
  bool askYesNo(std::string_view, std::string_view) override { return false; }
  std::optional<std::string> chooseDatabaseToOpen() override { return std::nullopt; }
  std::optional<std::string> chooseDatabaseToCreate() override { return std::nullopt; }
  std::string askPassword() override { return {}; }
  bool runNewDatabaseOptions() override { return false; }
};

// Writes "<name>.gwb" and its period files into dir; returns the header path.
std::filesystem::path writeBenchDatabase(const std::filesystem::path& dir, const char* name,
                                         int rowsPerLedger);

}  // namespace bench

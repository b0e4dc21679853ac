/*
 * Records every call the add-on installer makes on its interaction so a test can check it
 * afterwards. Messages and yes/no answers go to a ScriptedMessages object, the installer file
 * comes from a field the test presets, copy progress becomes "done/total" strings, and launches
 * and tool-list changes are stored or counted.
 */
#pragma once
// A scripted stand-in for the add-on installer's questions and the desktop.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "budget/addons/addon_installer.h"
#include "tests/support/scripted_messages.h"

namespace testing_support {

class ScriptedAddonInteraction : public budget::AddonInteraction {
 public:
  void showInfo(std::string_view text, std::string_view title) override {
    messages.showInfo(text, title);
  }
  bool askYesNo(std::string_view text, std::string_view title) override {
    return messages.askYesNo(text, title);
  }
  // Returns installerFile exactly as the test set it, so an empty optional is the answer when
  // nothing was set or it was reset.
  std::optional<std::filesystem::path> chooseInstallerFile() override { return installerFile; }
  // Each call adds one entry, so a copy of three files records "0/3" through "3/3" in the
  // installer test.
  void showCopyProgress(int done, int total) override {
    progress.push_back(std::to_string(done) + "/" + std::to_string(total));
  }
  void startProgram(const budget::ProgramLaunch& launch) override { started.push_back(launch); }
  void toolsChanged() override { ++toolsChangedCount; }

  ScriptedMessages messages;
  std::optional<std::filesystem::path> installerFile;
  std::vector<std::string> progress;
  std::vector<budget::ProgramLaunch> started;
  int toolsChangedCount = 0;
};

}  // namespace testing_support

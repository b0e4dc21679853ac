/*
 * Provides the two fakes the lifecycle tests pass to DatabaseLifecycle. ScriptedLifecycle sends
 * messages and yes/no questions to ScriptedMessages and answers the open and create file choosers
 * from queues. It also returns a set password and accept flag, and records whether the password
 * and new-database options dialogs were shown. RecordingView keeps the last database look and
 * status text, and appends a name to calls for each refresh the lifecycle asks of the main window.
 */
#pragma once
// Fakes for the lifecycle flows: a scripted interaction and a view that
// records what the flows asked of the main window.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "budget/mainwin/lifecycle_interaction.h"
#include "budget/data/main_view.h"
#include "tests/support/scripted_messages.h"

namespace testing_support {

class ScriptedLifecycle : public budget::LifecycleInteraction {
 public:
  void showInfo(std::string_view text, std::string_view title) override {
    messages.showInfo(text, title);
  }
  bool askYesNo(std::string_view text, std::string_view title) override {
    return messages.askYesNo(text, title);
  }
  // An empty queue answers as a cancelled chooser and does not fail the test.
  std::optional<std::string> chooseDatabaseToOpen() override { return next(openChoices); }
  std::optional<std::string> chooseDatabaseToCreate() override { return next(createChoices); }
  std::string askPassword() override {
    passwordAsked = true;
    return password;
  }
  // duringOptions runs while the options dialog is open, before the accept flag is returned, so a
  // test can change the session or write files as the dialog might. It is skipped when no function
  // is set.
  bool runNewDatabaseOptions() override {
    optionsShown = true;
    if (duringOptions) duringOptions();
    return optionsAccepted;
  }

  ScriptedMessages messages;
  std::deque<std::optional<std::string>> openChoices;
  std::deque<std::optional<std::string>> createChoices;
  std::string password;
  bool passwordAsked = false;
  bool optionsAccepted = true;
  bool optionsShown = false;
  std::function<void()> duringOptions;

 private:
  // An empty queue and a queued nullopt both mean cancel. The front is copied before pop_front
  // destroys it.
  static std::optional<std::string> next(std::deque<std::optional<std::string>>& choices) {
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
  }
};

class RecordingView : public budget::MainView {
 public:
  void showDatabaseLook(bool open) override { databaseLook = open; }
  void showMainMenuTab() override { calls.push_back("mainMenuTab"); }
  void setStatusText(std::string_view text) override { status = std::string(text); }
  void showDatabaseData() override { calls.push_back("data"); }
  void refreshLedgerGrids() override { calls.push_back("grids"); }
  void refreshCurrentTab() override { calls.push_back("tab"); }
  void periodChanged() override { calls.push_back("period"); }
  void recentDatabasesChanged() override { calls.push_back("recent"); }

  bool databaseLook = false;
  std::string status;
  std::vector<std::string> calls;
};

}  // namespace testing_support

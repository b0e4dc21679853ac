/*
 * Besides what the header comment says, each dialog override increments dialogsShown before
 * answering. Several of them also store what the code under test passed in: the preset name, the
 * proposed form, the source period's name, the password caption and the offered targets. Tests can
 * therefore check a dialog's inputs as well as its effect. Answers are plain fields read at call
 * time, so a test can change them between two calls on the same fixture. showInfo and askYesNo
 * forward to messages and are not counted as dialogs.
 */
#pragma once
// A scripted OptionsInteraction: messages and questions go to
// ScriptedMessages; every dialog answers from a function the test sets and
// counts how often it was shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "budget/mainwin/database_options.h"
#include "budget/mainwin/options_interaction.h"
#include "tests/support/scripted_messages.h"

namespace testing_support {

class FakeOptionsInteraction : public budget::OptionsInteraction {
 public:
  ScriptedMessages messages;

  // This has no default, and runOptionsDialog calls it directly, so any test that opens the
  // options dialog must set it first.
  std::function<budget::OptionsOutcome(budget::DatabaseOptions&)> optionsDialog;
  std::string periodNameAnswer;
  // The new-period dialog; by default "&OK" on the proposal.
  std::function<std::optional<budget::NewPeriodForm>(const budget::NewPeriodForm&)>
      newPeriodDialog = [](const budget::NewPeriodForm& proposal) { return proposal; };
  // Returned as is; the password tests feed it nullopt, an empty string and a real password.
  std::optional<std::string> passwordAnswer;
  // False by default, so a deletion is declined unless the test opts in.
  bool deletionConfirmed = false;
  // This has no default either; editGroupNames calls it directly.
  std::function<std::optional<budget::GroupEditorRows>(budget::GroupEditing&)> groupEditor;
  std::optional<std::string> exportFile;
  std::optional<std::string> importFile;
  std::optional<budget::PlannedCopyChoice> copyChoice;

  // Counts only the overrides below that increment it, never messages or yes/no questions.
  int dialogsShown = 0;
  // The recorded inputs start empty and keep only the latest call's values.
  std::string presetPeriodName;
  std::optional<budget::NewPeriodForm> proposedPeriod;
  std::string carriedFromName;
  std::string passwordCaption;
  std::vector<std::string> offeredTargets;

  void showInfo(std::string_view text, std::string_view title) override {
    messages.showInfo(text, title);
  }
  bool askYesNo(std::string_view text, std::string_view title) override {
    return messages.askYesNo(text, title);
  }
  budget::OptionsOutcome runOptionsDialog(budget::DatabaseOptions& options) override {
    ++dialogsShown;
    return optionsDialog(options);
  }
  // The answer is returned whether or not it differs from currentName; the code under test decides
  // whether it counts as a change.
  std::string askPeriodName(std::string_view currentName) override {
    ++dialogsShown;
    presetPeriodName = std::string(currentName);
    return periodNameAnswer;
  }
  std::optional<budget::NewPeriodForm> askNewPeriod(const budget::NewPeriodForm& proposal,
                                                    std::string_view fromName) override {
    ++dialogsShown;
    proposedPeriod = proposal;
    carriedFromName = std::string(fromName);
    return newPeriodDialog(proposal);
  }
  std::optional<std::string> askNewPassword(std::string_view caption) override {
    ++dialogsShown;
    passwordCaption = std::string(caption);
    return passwordAnswer;
  }
  // The text and title are ignored; only the call count and deletionConfirmed matter.
  bool confirmDatabaseDeletion(std::string_view, std::string_view) override {
    ++dialogsShown;
    return deletionConfirmed;
  }
  std::optional<budget::GroupEditorRows> editGroupNames(budget::GroupEditing& editing) override {
    ++dialogsShown;
    return groupEditor(editing);
  }
  std::optional<std::string> chooseGroupExportFile() override {
    ++dialogsShown;
    return exportFile;
  }
  std::optional<std::string> chooseGroupImportFile() override {
    ++dialogsShown;
    return importFile;
  }
  std::optional<budget::PlannedCopyChoice> choosePlannedCopyTarget(
      const std::vector<std::string>& periodNames) override {
    ++dialogsShown;
    // The period list is copied, so it stays readable after the call returns.
    offeredTargets = periodNames;
    return copyChoice;
  }
};

}  // namespace testing_support

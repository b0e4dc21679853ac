/*
 * Connects OptionsInteraction and EncryptionInteraction to the program's dialogs, which are all
 * built in the constructor except for the repeated password prompt and the progress dialog. The
 * period-name, new-period, new-password and deletion dialogs are children of the options dialog,
 * so they appear over it and go with it. The group editor and the copy-target chooser are children
 * of the main window. Each ask method converts between std::string and QString and passes on the
 * dialog's answer; nullopt means the user declined.
 */
#include "budget/mainwin/ui/qt_options_interaction.h"

#include <QFile>
#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>

#include "budget/mainwin/ui/edycjagrup.h"
#include "budget/mainwin/ui/nazwaokresu.h"
#include "budget/mainwin/ui/nowyokres.h"
#include "budget/mainwin/ui/opcje.h"
#include "budget/mainwin/ui/podajhaslo.h"
#include "common/ui/podaniehasla.h"
#include "budget/mainwin/ui/usuwaniebazy.h"
#include "budget/mainwin/ui/wybierzokres.h"
#include "common/ui/file_choosers.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::fromQt;
using common::ui::toQt;

QStringList groupFileFilters() {
  return {"Grupy wydatków programu Grosiwo (*.sgr)", common::ui::allFilesFilter()};
}

// A declined dialog or one with no selected file gives nullopt. The chosen name is converted to
// the local file-system encoding.
std::optional<std::string> chosenPath(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace

QtOptionsInteraction::QtOptionsInteraction(QWidget* window, common::MessageDialogs& messages,
                                           std::function<void()> openHelp)
    : window_(window),
      messages_(messages),
      options_(new Topcjebazy(openHelp, window)),
      periodName_(new Tnazwaokresu(options_)),
      newPeriod_(new Tnowyokres(options_)),
      password_(new common::ui::Tpodaniehasla(options_)),
      deletion_(new Tusuwaniebazy(options_)),
      groups_(new Tedycjagrup(openHelp, window)),
      copyTarget_(new TwybierzOkres(window)) {}

QtOptionsInteraction::~QtOptionsInteraction() {
  // With a window, Qt's parent-child ownership deletes every dialog. Without one, only the dialogs
  // that have no Qt parent are deleted here; the rest go with options_.
  if (window_) return;  // the window deletes them
  delete options_;      // with the three dialogs opened over it
  delete groups_;
  delete copyTarget_;
}

void QtOptionsInteraction::showInfo(std::string_view text, std::string_view title) {
  messages_.showInfo(text, title);
}

bool QtOptionsInteraction::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

OptionsOutcome QtOptionsInteraction::runOptionsDialog(DatabaseOptions& options) {
  return options_->run(options);
}

std::string QtOptionsInteraction::askPeriodName(std::string_view currentName) {
  return fromQt(periodName_->ask(toQt(currentName)));
}

std::optional<NewPeriodForm> QtOptionsInteraction::askNewPeriod(const NewPeriodForm& proposal,
                                                                std::string_view fromName) {
  return newPeriod_->ask(proposal, toQt(fromName));
}

std::optional<std::string> QtOptionsInteraction::askNewPassword(std::string_view caption) {
  const auto typed = password_->ask(toQt(caption));
  if (!typed) return std::nullopt;
  return fromQt(*typed);
}

std::string QtOptionsInteraction::askPasswordAgain() {
  // Created on first use as a child of the options dialog, so it opens over it and is deleted with
  // it.
  if (!passwordAgain_) passwordAgain_ = new Tpodajhaslo(options_);
  return fromQt(passwordAgain_->ask(crypto::kMaxSealedPasswordLength));
}

std::optional<std::string> QtOptionsInteraction::askNewSealedPassword() {
  const auto typed =
      password_->ask("Podanie hasła dostępu do danych", crypto::kMaxSealedPasswordLength);
  if (!typed) return std::nullopt;
  return fromQt(*typed);
}

bool QtOptionsInteraction::rewriteProgress(int done, int total) {
  // A call with done at or beyond total ends the rewrite and removes the dialog. With total 5,
  // calls for 0 to 4 move the bar and the call for 5 closes it. With total 0, the first call
  // simply returns true.
  if (done >= total) {
    delete rewriting_;
    rewriting_ = nullptr;
    return true;
  }
  if (!rewriting_) {
    // The dialog is created at the first unfinished step. With a minimum duration of 300 ms, it
    // comes up only when the rewrite runs longer than that.
    rewriting_ = new QProgressDialog("Zapisywanie plików bazy...", "Anuluj", 0, total, options_);
    rewriting_->setWindowTitle("Szyfrowanie bazy");
    rewriting_->setWindowModality(Qt::WindowModal);
    rewriting_->setMinimumDuration(300);
  }
  rewriting_->setValue(done);
  // Pending events are handled so that the bar repaints and a click on "Anuluj" is seen before the
  // next step. A false return asks the caller to stop.
  QCoreApplication::processEvents();
  return !rewriting_->wasCanceled();
}

bool QtOptionsInteraction::confirmDatabaseDeletion(std::string_view databaseName,
                                                   std::string_view ownerName) {
  return deletion_->confirm(toQt(databaseName), toQt(ownerName));
}

std::optional<GroupEditorRows> QtOptionsInteraction::editGroupNames(GroupEditing& editing) {
  return groups_->edit(editing);
}

std::optional<std::string> QtOptionsInteraction::chooseGroupExportFile() {
  QFileDialog dialog(window_, "Eksportuj grupy wydatków:",
                     common::ui::chooserStartFolder(databaseFolder_ ? databaseFolder_() : ""));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(groupFileFilters());
  dialog.setDefaultSuffix("sgr");
  dialog.selectFile("beznazwy");
  return chosenPath(dialog);
}

std::optional<std::string> QtOptionsInteraction::chooseGroupImportFile() {
  QFileDialog dialog(window_, "Importuj grupy wydatków:",
                     common::ui::chooserStartFolder(databaseFolder_ ? databaseFolder_() : ""));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(groupFileFilters());
  dialog.setDefaultSuffix("sgr");
  return chosenPath(dialog);
}

std::optional<PlannedCopyChoice> QtOptionsInteraction::choosePlannedCopyTarget(
    const std::vector<std::string>& periodNames) {
  QStringList names;
  for (const std::string& name : periodNames) names.append(toQt(name));
  return copyTarget_->choose(names);
}

}  // namespace budget::ui

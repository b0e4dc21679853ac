/*
 * Answers the lifecycle's questions with Qt dialogs: messages go to MessageDialogs, and file
 * choices use QFileDialog starting in the database's folder. Password prompts reuse one
 * Tpodajhaslo, created when first needed. The main window supplies the folder and the new-database
 * options dialog through setters; either may be absent.
 */
#include "budget/mainwin/ui/qt_lifecycle_interaction.h"

#include "budget/crypto/database_key.h"

#include <QFile>
#include <QFileDialog>

#include "budget/mainwin/ui/podajhaslo.h"
#include "common/ui/file_choosers.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

const QString kDatabaseFilter = QStringLiteral("Baza danych Grosiwo (*.gwb)");

std::optional<std::string> chosenPath(QFileDialog& dialog) {
  // A declined dialog or one with no selected file gives nullopt. The chosen name is converted to
  // the local file-system encoding.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace

QtLifecycleInteraction::QtLifecycleInteraction(QWidget* window, common::MessageDialogs& messages)
    : window_(window), messages_(messages) {}

void QtLifecycleInteraction::showInfo(std::string_view text, std::string_view title) {
  messages_.showInfo(text, title);
}

bool QtLifecycleInteraction::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

std::optional<std::string> QtLifecycleInteraction::chooseDatabaseToOpen() {
  QFileDialog dialog(window_, "Otwórz bazę:", startFolder());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(
      {kDatabaseFilter, "Bazy programu Kaletko 5.0 (*.kl5)", common::ui::allFilesFilter()});
  dialog.setDefaultSuffix("gwb");
  return chosenPath(dialog);
}

std::optional<std::string> QtLifecycleInteraction::chooseDatabaseToCreate() {
  QFileDialog dialog(window_, "Zapisz bazę:", startFolder());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({kDatabaseFilter, common::ui::allFilesFilter()});
  dialog.setDefaultSuffix("gwb");
  dialog.selectFile("beznazwy");
  return chosenPath(dialog);
}

QString QtLifecycleInteraction::startFolder() const {
  // Without a folder callback, the chooser is given an empty string.
  return common::ui::chooserStartFolder(databaseFolder_ ? databaseFolder_() : std::string());
}

std::string QtLifecycleInteraction::askPassword() {
  // The prompt is parented to window_ and is never deleted here; both password questions share it
  // and differ only in the length limit.
  if (!password_) password_ = new Tpodajhaslo(window_);
  return common::ui::fromQt(password_->ask());
}

std::string QtLifecycleInteraction::askSealedPassword() {
  if (!password_) password_ = new Tpodajhaslo(window_);
  return common::ui::fromQt(password_->ask(crypto::kMaxSealedPasswordLength));
}

bool QtLifecycleInteraction::runNewDatabaseOptions() {
  // Without a supplied options dialog, creating a new database goes ahead as if the options were
  // accepted.
  return newDatabaseOptions_ ? newDatabaseOptions_() : true;
}

}  // namespace budget::ui

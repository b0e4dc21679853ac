/*
 * Carries out the four command slots by handing each to its backup routine (makeBackup,
 * restoreFromBackup, lockProgram, runProgramOptions), with this object as the BackupInteraction,
 * and answers that routine's callbacks with Qt dialogs. The folder, password, lock and options
 * dialogs are made on first use as children of the main window and held through QPointer, so one
 * that has been destroyed is made again at its next use. The progress window exists only during a
 * backup: backupProgress creates it, and showInfo or the end of backup() drops it.
 */
#include "budget/backup/ui/backup_commands.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>
#include <memory>

#include "budget/backup/backup.h"
#include "budget/backup/program_commands.h"
#include "budget/backup/ui/archiwizacja.h"
#include "budget/backup/ui/dialogblokujacy.h"
#include "budget/backup/ui/opcjeprogramu.h"
#include "common/ui/file_choosers.h"
#include "common/ui/podaniehasla.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

// A copy shorter than this shows no progress window.
constexpr int kProgressDelayMs = 500;

}  // namespace

BackupCommands::BackupCommands(Session& session, const common::Formats& formats,
                               SettingsFile& settings, DatabaseOpener& lifecycle,
                               MainView& view, common::MessageDialogs& messages,
                               QWidget* mainWindow)
    : QObject(mainWindow),
      session_(session),
      formats_(formats),
      settings_(settings),
      lifecycle_(lifecycle),
      view_(view),
      messages_(messages),
      mainWindow_(mainWindow) {}

BackupCommands::~BackupCommands() = default;

void BackupCommands::backup() {
  // Resets progress_ when backup() leaves, also when makeBackup throws, so the progress window
  // never outlives the copy.
  struct EndProgress {
    std::unique_ptr<QProgressDialog>& progress;
    ~EndProgress() { progress.reset(); }
  } end{progress_};
  // makeBackup calls back into this object (backupProgress, showInfo and the others) while it
  // runs.
  makeBackup(session_, formats_, settings_, *this, view_);
}

void BackupCommands::restore() { restoreFromBackup(lifecycle_, session_, settings_, *this); }

void BackupCommands::lock() { lockProgram(*this); }

void BackupCommands::programOptions() { runProgramOptions(settings_, *this); }

void BackupCommands::showInfo(std::string_view text, std::string_view title) {
  progress_.reset();  // the copy is over when a message comes
  messages_.showInfo(text, title);
}

bool BackupCommands::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

std::optional<std::string> BackupCommands::chooseBackupFolder(const std::string& startFolder) {
  // A QPointer turns null once its dialog is destroyed, so this test also rebuilds a dialog that
  // was deleted.
  if (!archiwizacja_) archiwizacja_ = new Tarchiwizacja(messages_, mainWindow_);
  // decodeName and encodeName convert between the local 8-bit file-name encoding and QString, so
  // the path reaches the caller in the form the file system uses.
  const std::optional<QString> folder = archiwizacja_->choose(
      QFile::decodeName(QByteArray::fromStdString(startFolder)));
  if (!folder) return std::nullopt;
  return QFile::encodeName(*folder).toStdString();
}

std::optional<std::string> BackupCommands::chooseBackupToRestore(const std::string& startFolder) {
  QFileDialog dialog(mainWindow_, "Otwórz bazę:", common::ui::chooserStartFolder(startFolder));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({"Baza danych Grosiwo (*.gwb)", common::ui::allFilesFilter()});
  // Cancelling and an empty selection both give nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

// The progress window appears only when the copy takes longer than a moment.
void BackupCommands::backupProgress(int periodsCopied, int periodCount) {
  if (!progress_) {
    // An empty cancel-button text gives a dialog without a cancel button; the range runs from 0 to
    // periodCount periods.
    progress_ = std::make_unique<QProgressDialog>(QString(), QString(), 0, periodCount, mainWindow_);
    progress_->setWindowTitle("Archiwizacja danych");
    progress_->setWindowModality(Qt::WindowModal);
    // With this minimum duration the window stays hidden until its estimated total time exceeds
    // half a second.
    progress_->setMinimumDuration(kProgressDelayMs);
    progress_->setValue(0);  // the time estimate starts here
  }
  progress_->setLabelText(
      QString::fromUtf8("Skopiowano okresów: %1 z %2").arg(periodsCopied).arg(periodCount));
  progress_->setValue(periodsCopied);
}

std::string BackupCommands::chooseLockPassword() {
  if (!podaniehasla_) podaniehasla_ = new common::ui::Tpodaniehasla(mainWindow_);
  const std::optional<QString> password = podaniehasla_->ask("Blokowanie programu");
  // A cancelled password dialog reaches the caller as an empty string.
  return password ? common::ui::fromQt(*password) : std::string();
}

// Every window of the program is hidden while the lock lasts, so that only
// the lock dialog shows; they come back as they were.
void BackupCommands::holdLocked(const std::function<bool(std::string_view)>& isRightPassword) {
  if (!dialogblokujacy_) dialogblokujacy_ = new Tdialogblokujacy(mainWindow_);
  // Only windows that were visible before the lock are collected, so windows that were already
  // hidden stay hidden afterwards.
  QList<QWidget*> hidden;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window != dialogblokujacy_) {
      hidden.append(window);
      window->hide();
    }
  }
  // Blocks in the dialog's event loop until isRightPassword accepts the typed text.
  dialogblokujacy_->hold(isRightPassword);
  for (QWidget* window : hidden) window->show();
}

bool BackupCommands::editProgramOptions(ProgramOptions& options) {
  if (!opcjeProgramu_) opcjeProgramu_ = new TopcjeProgramu(mainWindow_);
  // True only after "&OK", with options updated in place.
  return opcjeProgramu_->edit(options);
}

}  // namespace budget::ui

/*
 * Puts the add-on commands into Qt: builds the menu's install and tool entries, starts tools and
 * calculators as detached processes, and implements AddonInteraction with Qt dialogs while passing
 * message dialogs on to the given MessageDialogs. buildMenu fills toolActions_, which toolsChanged
 * reads, so it has to run before any tool-table change is reported. installAddon runs the whole
 * installation with this object as its interaction.
 */
#include "budget/addons/ui/addon_commands.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>

#include "common/ui/program_modules.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

// QFile::decodeName turns local 8-bit file-name bytes into a QString; encodeName below goes the
// other way.
QString fromPath(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

// Parented to the dialog parent, so it is deleted with that widget.
AddonCommands::AddonCommands(SettingsFile& settings, const common::ProgramFolders& folders,
                             common::MessageDialogs& messages, QWidget* dialogParent)
    : QObject(dialogParent),
      settings_(settings),
      folders_(folders),
      messages_(messages),
      dialogParent_(dialogParent) {}

QAction* AddonCommands::buildMenu(QMenu* menu) {
  QAction* install = menu->addAction("Zainstaluj dodatek");
  install->setObjectName("zainstalujDodatek");
  menu->addSeparator();
  // Each action captures its own index; their texts and visibility are set by toolsChanged below.
  for (int index = 0; index < kToolCount; ++index) {
    QAction* tool = menu->addAction(QString());
    tool->setObjectName(QString("tool%1").arg(index));
    connect(tool, &QAction::triggered, this, [this, index] { startTool(index); });
    toolActions_[static_cast<std::size_t>(index)] = tool;
  }
  toolsChanged();
  // The install action is not connected here; it is returned to the caller.
  return install;
}

void AddonCommands::installAddon() { InstallAddon(settings_, folders_, *this); }

void AddonCommands::startTool(int index) {
  // index comes from buildMenu's loop, so it lies in 0..kToolCount-1.
  const Ttool& tool = settings_.values.tools[static_cast<std::size_t>(index)];
  if (const auto launch =
          splitCommand(resolvedToolCommand(index, tool, common::ui::executableDir())))
    startProgram(*launch);
}

void AddonCommands::startCalculator() {
  // The first calculator found on the PATH in list order starts; when none is found nothing
  // happens.
  for (const std::string& name : calculatorPrograms()) {
    const QString program = QStandardPaths::findExecutable(QString::fromStdString(name));
    if (program.isEmpty()) continue;
    QProcess::startDetached(program, {});
    return;
  }
}

void AddonCommands::showInfo(std::string_view text, std::string_view title) {
  messages_.showInfo(text, title);
}

bool AddonCommands::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

std::optional<std::filesystem::path> AddonCommands::chooseInstallerFile() {
  QFileDialog dialog(dialogParent_, "Wskaż plik instalacyjny");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter("Pliki instalacyjne (*.gwi)");
  dialog.selectFile("instaluj.gwi");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}

void AddonCommands::showCopyProgress(int done, int total) {
  // The dialog is only closed, not deleted, and is reused by the next queue.
  if (done >= total) {
    if (progress_) progress_->close();
    return;
  }
  if (!progress_) {
    // Made once, owned by the dialog parent; it appears only if copying takes longer than 300 ms,
    // and with auto close and reset off it stays until the final call closes it.
    progress_ = new QProgressDialog(dialogParent_);
    progress_->setObjectName("kopiowaniePlikow");
    progress_->setWindowTitle("Kopiowanie plików");
    progress_->setCancelButton(nullptr);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(300);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
  }
  progress_->setMaximum(total);
  progress_->setValue(done);
}

void AddonCommands::startProgram(const ProgramLaunch& launch) {
  // Started on its own, from its own folder; whether it starts is not
  // reported, as a missing tool simply starts nothing.
  const QString program = fromPath(launch.program);
  QStringList arguments;
  for (const std::string& argument : launch.arguments) arguments << fromPath(argument);
  const QFileInfo info(program);
  // An absolute program runs from its own folder; a bare name gets an empty directory and so keeps
  // the current one.
  QProcess::startDetached(program, arguments, info.isAbsolute() ? info.absolutePath() : QString());
}

void AddonCommands::toolsChanged() {
  for (int index = 0; index < kToolCount; ++index) {
    QAction* action = toolActions_[static_cast<std::size_t>(index)];
    const std::string& name = settings_.values.tools[static_cast<std::size_t>(index)].name;
    action->setText(common::ui::toQt(name));
    // An entry with an empty name is hidden.
    action->setVisible(!name.empty());
  }
}

}  // namespace budget::ui

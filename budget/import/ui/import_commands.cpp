/*
 * Connects the import flow to Qt. ImportCommands is the ImportInteraction that its StatementImport
 * calls back into: it answers with the file dialog, the preview dialog and the shared message
 * dialogs, and re-emits ledger changes as rowsImported. The slots only pick the target ledger and
 * start the flow.
 */
#include "budget/import/ui/import_commands.h"

#include <QFileDialog>
#include <QInputDialog>

#include "budget/import/ui/timportwyciagu.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/ui/file_choosers.h"
#include "common/ui/qtext.h"

namespace budget::ui {

using common::ui::toQt;

// The QObject parent is the dialog parent, so this object is deleted with that window. flow_ is
// declared after the members it is built from and receives this object as its interaction.
ImportCommands::ImportCommands(Session& session, LedgerEditor& editor,
                               const common::Formats& formats, common::MessageDialogs& messages,
                               const std::filesystem::path& settingsFile,
                               const std::filesystem::path& builtInProfiles, QWidget* dialogParent)
    : QObject(dialogParent),
      session_(session),
      formats_(formats),
      messages_(messages),
      dialogParent_(dialogParent),
      flow_(session, editor, formats, *this) {
  flow_.useProfiles(settingsFile, builtInProfiles);
}

ImportCommands::~ImportCommands() = default;

void ImportCommands::importStatement(LedgerKind kind) {
  flow_.run(kind);
}

void ImportCommands::importFromMenu(int activeTab) {
  if (!session_.databaseOpen) return;
  // When the active tab belongs to a ROR ledger, the import goes there without asking.
  for (const LedgerKind kind : {LedgerKind::Ror1, LedgerKind::Ror2, LedgerKind::Ror3}) {
    if (ledgerTabIndex(kind) == activeTab) {
      importStatement(kind);
      return;
    }
  }
  QStringList accounts;
  // Each item starts with "ROR n", so items stay distinct even when account names repeat or are
  // empty, and indexOf finds the one chosen.
  for (int account = 0; account < kBankAccountCount; ++account) {
    const auto& name = session_.db().bankAccounts[static_cast<std::size_t>(account)].name;
    accounts << QStringLiteral("ROR %1").arg(account + 1) +
                    (name.empty() ? QString() : QStringLiteral(" – ") + toQt(name));
  }
  bool chosen = false;
  const QString account = QInputDialog::getItem(dialogParent_, QStringLiteral("Import wyciągu"),
                                                QStringLiteral("Rachunek, do którego importować:"),
                                                accounts, 0, false, &chosen);
  if (!chosen) return;
  static constexpr LedgerKind kAccounts[] = {LedgerKind::Ror1, LedgerKind::Ror2, LedgerKind::Ror3};
  importStatement(kAccounts[accounts.indexOf(account)]);
}

std::optional<std::filesystem::path> ImportCommands::chooseStatementFile(
    const std::filesystem::path& folder) {
  std::error_code error;
  // A remembered folder that no longer exists falls back to the database's folder; the error_code
  // form keeps a failing check from throwing.
  const QString start = std::filesystem::is_directory(folder, error)
                            ? QString::fromStdString(folder.string())
                            : common::ui::chooserStartFolder(session_.path.dir);
  const QString file = QFileDialog::getOpenFileName(
      dialogParent_, QStringLiteral("Wybierz wyciąg bankowy"), start,
      QStringLiteral("Wyciągi bankowe (*.csv *.txt *.sta *.mt940 *.940 *.xml)") + ";;" +
          common::ui::allFilesFilter());
  // An empty name means the dialog was cancelled.
  if (file.isEmpty()) return std::nullopt;
  return std::filesystem::path(file.toStdString());
}

bool ImportCommands::showPreview(ImportPreview& preview, const PreviewReread& reread) {
  // The dialog is created once, with the main window as its Qt parent, and reused for later
  // imports.
  if (!preview_) preview_ = new Timportwyciagu(session_, formats_, dialogParent_);
  return preview_->exec(preview, reread);
}

void ImportCommands::showInfo(std::string_view text, std::string_view title) {
  messages_.showInfo(text, title);
}

bool ImportCommands::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

}  // namespace budget::ui

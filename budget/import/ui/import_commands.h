#pragma once
// Statement import on screen: "Import wyciągu" on each ROR tab's button
// panel and in "Narzędzia". This object owns the preview dialog (created at
// its first use) and shows the file chooser and the messages of the import
// flow; the main window creates it, connects the button and the menu item
// here, and rebuilds the grids when it says the ledgers changed.

#include <QObject>
#include <memory>

#include "budget/import/statement_import.h"

class QWidget;

namespace budget::ui {

class Timportwyciagu;

class ImportCommands : public QObject, private ImportInteraction {
  Q_OBJECT

 public:
  // CSV profiles are kept in settingsFile; the built-in ones are read from
  // builtInProfiles.
  ImportCommands(Session& session, LedgerEditor& editor, const common::Formats& formats,
                 common::MessageDialogs& messages, const std::filesystem::path& settingsFile,
                 const std::filesystem::path& builtInProfiles, QWidget* dialogParent);
  ~ImportCommands() override;

 public slots:
  // Imports into bank ledger `kind` (a ROR tab's button).
  void importStatement(budget::LedgerKind kind);
  // "Narzędzia": into the account of the ROR tab shown, else the one the
  // user picks.
  void importFromMenu(int activeTab);

 signals:
  // Rows were added: the grids have to follow.
  void rowsImported();

 private:
  std::optional<std::filesystem::path> chooseStatementFile(const std::filesystem::path& folder) override;
  bool showPreview(ImportPreview& preview, const PreviewReread& reread) override;
  void ledgersChanged() override { emit rowsImported(); }
  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;

  Session& session_;
  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  QWidget* dialogParent_;
  StatementImport flow_;
  Timportwyciagu* preview_ = nullptr;
};

}  // namespace budget::ui

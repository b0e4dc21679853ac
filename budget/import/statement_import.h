#pragma once
// The whole "Import wyciągu" command for one bank ledger: choose a file,
// read it, show the preview (where the user may correct how the file is
// read and what is imported), import the confirmed rows and report the
// result with the balances. The Qt layer shows the real dialogs; tests
// script them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "budget/import/import_flow.h"
#include "budget/import/import_profiles.h"
#include "budget/import/statement_file.h"
#include "common/formats.h"

namespace budget {

class LedgerEditor;

// What the preview shows and the user changes.
struct ImportPreview {
  LedgerKind target = LedgerKind::Ror1;
  std::string fileName;  // UTF-8, for the caption
  StatementOptions options;
  Statement statement;
  std::vector<ImportRow> rows;
  std::optional<PeriodSpan> span;
  std::string profileName;  // the profile a CSV file is read with (Windows-1250)
};

// Reads the file again under corrected options (a CSV file split by another
// encoding or separator gets its columns detected anew) and proposes its rows;
// the error text (Windows-1250) when it cannot be read that way, the
// preview unchanged.
using PreviewReread = std::function<std::optional<std::string>(ImportPreview&, const StatementOptions&)>;

class ImportInteraction : public common::MessageDialogs {
 public:
  // The open-file dialog starting in `folder`; nothing when cancelled.
  virtual std::optional<std::filesystem::path> chooseStatementFile(
      const std::filesystem::path& folder) = 0;
  // The preview; true when the user chose to import the ticked rows.
  virtual bool showPreview(ImportPreview& preview, const PreviewReread& reread) = 0;
  // Rows were added: the grids follow before the result is reported.
  virtual void ledgersChanged() = 0;
};

class StatementImport {
 public:
  StatementImport(Session& session, LedgerEditor& editor, const common::Formats& formats,
                  ImportInteraction& interaction);

  // Where CSV profiles are kept: the settings file (one profile per
  // account, stored after each import of a CSV file) and the folder of the
  // built-in ones. Without it every file is detected afresh.
  void useProfiles(std::filesystem::path settingsFile, std::filesystem::path builtInFolder);

  // Runs the command for bank ledger `target`; true when rows were added.
  bool run(LedgerKind target);

  // The folder the next file chooser starts in: where the last file was
  // chosen, else beside the database.
  std::filesystem::path startFolder() const;

 private:
  std::optional<ImportPreview> readPreview(LedgerKind target, const std::filesystem::path& file,
                                           std::string& bytes);
  void applyKnownProfile(ImportPreview& preview, std::string_view bytes);
  void rememberProfile(const ImportPreview& preview);
  void reportResult(const ImportPreview& preview, const ImportSummary& summary);

  Session& session_;
  LedgerEditor& editor_;
  const common::Formats& formats_;
  ImportInteraction& interaction_;
  std::filesystem::path lastFolder_;
  std::filesystem::path settingsFile_;
  std::filesystem::path builtInProfiles_;
};

// "Nie można odczytać wyciągu ..." with the file, the line and the reason.
std::string statementErrorMessage(const std::string& fileName, const StatementFormatError& error);

}  // namespace budget

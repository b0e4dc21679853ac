/*
 * Runs one statement import into a bank ledger. run asks for a file; readPreview reads and detects
 * it, lets a saved or built-in CSV profile that fits replace the detected settings, and builds the
 * proposed rows. The preview dialog may re-read the same bytes with corrected options through a
 * callback. applyImport then writes the ticked rows, the result is reported and, for CSV, the
 * confirmed options become the account's profile. Profiles are read and saved only after
 * useProfiles has named a settings file.
 */
#include "budget/import/statement_import.h"

#include "budget/ledgers/ledger_editor.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/amount.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {
namespace {

std::string title() { return common::cp("Import wyciągu"); }

void repropose(ImportPreview& preview, const PeriodData& period) {
  preview.rows = proposeImport(preview.statement, period, preview.target, preview.span);
}

}  // namespace

std::string statementErrorMessage(const std::string& fileName, const StatementFormatError& error) {
  std::string text = common::cp("Nie można odczytać wyciągu z pliku ") + common::cp(fileName);
  // ", wiersz N" is added only when the error names a line (line above 0).
  text += error.line() > 0 ? common::cp(", wiersz ") + std::to_string(error.line()) + ": " : ": ";
  text += error.what();
  text += common::cp(". Nic nie zaimportowano.");
  return text;
}

StatementImport::StatementImport(Session& session, LedgerEditor& editor,
                                 const common::Formats& formats, ImportInteraction& interaction)
    : session_(session), editor_(editor), formats_(formats), interaction_(interaction) {}

void StatementImport::useProfiles(std::filesystem::path settingsFile,
                                  std::filesystem::path builtInFolder) {
  settingsFile_ = std::move(settingsFile);
  builtInProfiles_ = std::move(builtInFolder);
}

std::filesystem::path StatementImport::startFolder() const {
  // The folder of the last chosen file wins over the database folder on later runs of the same
  // object.
  if (!lastFolder_.empty()) return lastFolder_;
  return std::filesystem::path(session_.path.dir);
}

bool StatementImport::run(LedgerKind target) {
  if (!session_.databaseOpen || !isBankLedger(target)) return false;
  const auto file = interaction_.chooseStatementFile(startFolder());
  if (!file) return false;
  // Kept even when the file then fails to read.
  lastFolder_ = file->parent_path();
  std::string bytes;
  auto preview = readPreview(target, *file, bytes);
  if (!preview) return false;
  // Re-reads the bytes loaded once by readPreview and returns an error text, or nothing once the
  // shown preview holds the new options, statement and proposals.
  const PreviewReread reread = [&](ImportPreview& shown,
                                   const StatementOptions& options) -> std::optional<std::string> {
    try {
      StatementOptions corrected = options;
      // Another encoding or separator splits the file differently: its
      // columns are detected again under the corrected settings.
      if (options.format == StatementFormat::Csv &&
          (options.csv.encoding != shown.options.csv.encoding ||
           options.csv.separator != shown.options.csv.separator)) {
        CsvDetection detection = detectCsvLayout(bytes, options.csv);
        corrected.layout = std::move(detection.layout);
        corrected.columnNames = std::move(detection.columnNames);
      }
      // The statement is read before anything is assigned, so a failing read leaves the shown
      // preview as it was.
      Statement statement = readStatement(bytes, corrected);
      shown.options = std::move(corrected);
      shown.statement = std::move(statement);
      // The rows are rebuilt from the new statement, so ticks and kinds changed in the preview are
      // proposed afresh.
      repropose(shown, session_.period());
      return std::nullopt;
    } catch (const StatementFormatError& error) {
      return statementErrorMessage(shown.fileName, error);
    }
  };
  if (!interaction_.showPreview(*preview, reread)) return false;
  const auto summary = applyImport(session_, editor_, target, preview->rows,
                                   preview->statement.closingBalance, interaction_);
  // No summary means nothing was written, so there is no notification, report or saved profile.
  if (!summary) return false;
  interaction_.ledgersChanged();
  reportResult(*preview, *summary);
  if (preview->options.format == StatementFormat::Csv) rememberProfile(*preview);
  return true;
}

std::optional<ImportPreview> StatementImport::readPreview(LedgerKind target,
                                                          const std::filesystem::path& file,
                                                          std::string& bytes) {
  ImportPreview preview;
  preview.target = target;
  preview.fileName = file.filename().string();
  // With no current period (0 or below), the span of period 1 is used.
  preview.span = periodSpan(session_.db().periodEntry(session_.currentPeriod > 0 ? session_.currentPeriod : 1));
  try {
    bytes = readStatementBytes(file);
    preview.options = detectStatementOptions(bytes);
    if (preview.options.format == StatementFormat::Csv) {
      preview.profileName = common::cp("rozpoznany");
      // The detected settings stay, named "rozpoznany", unless a known profile replaces them.
      applyKnownProfile(preview, bytes);
    }
    preview.statement = readStatement(bytes, preview.options);
  } catch (const StatementFormatError& error) {
    // A failure in reading, detection or parsing ends here as one message and no preview.
    interaction_.showInfo(statementErrorMessage(preview.fileName, error), title());
    return std::nullopt;
  }
  repropose(preview, session_.period());
  return preview;
}

// The account's own profile first, then the built-in ones: the first made
// for the file's columns that reads the file is used.
void StatementImport::applyKnownProfile(ImportPreview& preview, std::string_view bytes) {
  if (settingsFile_.empty()) return;
  std::vector<CsvProfile> candidates;
  if (auto own = readProfile(common::IniFile(settingsFile_).load(),
                             accountProfileSection(preview.target))) {
    own->name = common::cp("własny (") + ledgerTabName(preview.target) + ")";
    candidates.push_back(std::move(*own));
  }
  for (CsvProfile& builtIn : loadBuiltInProfiles(builtInProfiles_)) {
    candidates.push_back(std::move(builtIn));
  }
  for (const CsvProfile& profile : candidates) {
    // A candidate must match the detected column names and also read the whole file; one that
    // fails moves on to the next, and the account's own profile is tried first.
    if (!profileFits(profile, preview.options.columnNames)) continue;
    try {
      readCsv(bytes, profile.settings, profile.layout);
    } catch (const StatementFormatError&) {
      continue;
    }
    preview.options.csv = profile.settings;
    preview.options.layout = profile.layout;
    preview.profileName = profile.name;
    return;
  }
}

void StatementImport::rememberProfile(const ImportPreview& preview) {
  if (settingsFile_.empty()) return;
  const CsvProfile profile = profileFromOptions(preview.options.csv, preview.options.layout,
                                                preview.options.columnNames);
  try {
    common::IniFile(settingsFile_).modify([&](common::IniDocument& ini) {
      writeProfile(ini, accountProfileSection(preview.target), profile);
    });
  } catch (const common::FileError& error) {
    // A failed save only informs the user; the import already done stays.
    interaction_.showInfo(common::cp("Nie zapisano sposobu odczytu pliku dla ") +
                              ledgerTabName(preview.target) + ": " + error.what(),
                          title());
  }
}

void StatementImport::reportResult(const ImportPreview& preview, const ImportSummary& summary) {
  const char decimal = formats_.decimalSeparator();
  std::string text = common::cp("Zaimportowano operacji: ") + std::to_string(summary.added) +
                     common::cp(" do ") + ledgerTabName(preview.target) + ".";
  if (summary.mirrored > 0) {
    text += common::cp(" Dopisano również do Przychodów lub Rozchodów: ") +
            std::to_string(summary.mirrored) + ".";
  }
  if (summary.closingBalance) {
    text += common::cp("\nSaldo końcowe według wyciągu: ") +
            common::formatAmount(*summary.closingBalance, decimal);
    text += common::cp("\nSaldo rachunku w programie: ") +
            common::formatAmount(summary.accountBalance, decimal);
    // The balances are compared as formatted text, so they count as equal whenever they print the
    // same.
    if (common::formatAmount(*summary.closingBalance, decimal) !=
        common::formatAmount(summary.accountBalance, decimal)) {
      text += common::cp("\nSalda się różnią: sprawdź, czy wszystkie operacje są w bazie.");
    }
  }
  interaction_.showInfo(text, title());
}

}  // namespace budget

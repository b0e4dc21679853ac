#pragma once
// Export of the loaded period's ledgers for other programs: one file per
// chosen ledger, tab-separated text or quoted CSV (Windows-1250 with CR LF),
// or CSV for spreadsheets (UTF-8 with a header row).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "budget/data/database.h"
#include "common/messages.h"

namespace budget {

// Csv is the CSV dialog's default file; SpreadsheetCsv its "UTF-8 z
// nagłówkiem" choice.
enum class ExportFormat { Text, Csv, SpreadsheetCsv };

// What an export dialog holds: for each ledger (in LedgerKind order) whether
// it is ticked and the base name of its file, and the target folder. Names
// and folder are UTF-8 file-system texts.
struct ExportChoice {
  std::array<bool, kLedgerCount> ticked{true, true, true, true, true, true, true};
  std::array<std::string, kLedgerCount> names{"rozchod", "przychod", "dlugi", "planowanie",
                                              "ROR_1",   "ROR_2",    "ROR_3"};
  std::string folder;
  bool spreadsheet = false;  // CSV only: "UTF-8 z nagłówkiem"

  bool& tick(LedgerKind kind) { return ticked[static_cast<std::size_t>(ledgerSlot(kind))]; }
  bool anyTicked() const;
};

// The order in which the files are written.
inline constexpr std::array<LedgerKind, kLedgerCount> kExportOrder = {
    LedgerKind::Rozchod,  LedgerKind::Ror1,  LedgerKind::Ror2,       LedgerKind::Ror3,
    LedgerKind::Przychod, LedgerKind::Dlugi, LedgerKind::Planowanie,
};

// ".txt" or ".csv".
std::string_view exportExtension(ExportFormat format);

// Why a file name typed in an export dialog cannot be used (Windows-1250):
// empty, or with "/", ".." or a control character; none when it can.
std::optional<std::string> exportNameProblem(std::string_view name);

// Why the choice cannot be written: no folder chosen, a folder that does not
// exist, or a ticked ledger whose file name cannot be used; none when it can.
std::optional<std::string> exportChoiceProblem(const ExportChoice& choice);

// The folder an export dialog opens on: the last export's folder while it
// exists, else the database's folder.
std::string exportStartFolder(const std::string& lastExportFolder, const std::string& databaseDir);

// The whole file of one ledger: a line per row with the texts its grid
// shows (date, amount, group or kind name except for income, description),
// each line ended by CR LF. Text fields have their tabs and line breaks
// turned into blanks; CSV fields are quoted, quotes inside doubled. The
// spreadsheet CSV starts with the column titles, writes amounts with a
// decimal comma and names without their padding.
std::string exportFileContents(const Ledger& ledger, LedgerKind kind, const GroupNames& names,
                               ExportFormat format, char decimalSeparator);

// Writes the ticked ledgers' files in export order, each crash-safely, and
// returns how many were written. The first failure throws common::FileError;
// the files written before it stay. A choice with a problem throws
// common::FileError before anything is written.
int exportLedgers(const ExportChoice& choice, const PeriodData& period, const GroupNames& names,
                  ExportFormat format, char decimalSeparator);

// The message and caption that report a finished export into folder (UTF-8
// path; the texts are Windows-1250).
std::string exportDoneMessage(ExportFormat format, const std::string& folder);
std::string exportDoneTitle(ExportFormat format);

// The export dialogs as the export flow sees them.
class ExportInteraction {
 public:
  virtual ~ExportInteraction() = default;
  // Shows the format's dialog (Text or Csv); the choice when the user asked
  // for an export with at least one ledger ticked, none when nothing is to be
  // written.
  virtual std::optional<ExportChoice> chooseExport(ExportFormat format) = 0;
};

// The whole export command: the dialog, the files, the success message
// naming the folder. Returns the folder written to; none when nothing was.
// A choice with a problem is reported and nothing is written. A write
// failure propagates as common::FileError to the program's error handler,
// and no success is reported.
std::optional<std::string> runLedgerExport(ExportFormat format, ExportInteraction& interaction,
                                           common::MessageDialogs& messages,
                                           const PeriodData& period, const GroupNames& names,
                                           char decimalSeparator);

}  // namespace budget

#pragma once
// Export of the loaded period's ledgers for other programs: one file per
// chosen ledger, tab-separated text or quoted CSV, Windows-1250 with CR LF.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "budget/data/database.h"
#include "common/messages.h"

namespace budget {

enum class ExportFormat { Text, Csv };

// What an export dialog holds: for each ledger (in LedgerKind order) whether
// it is ticked and the base name of its file, and the target folder. Names
// and folder are UTF-8 file-system texts.
struct ExportChoice {
  std::array<bool, kLedgerCount> ticked{true, true, true, true, true, true, true};
  std::array<std::string, kLedgerCount> names{"rozchod", "przychod", "dlugi", "planowanie",
                                              "ROR_1",   "ROR_2",    "ROR_3"};
  std::string folder;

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

// The whole file of one ledger: a line per row with the texts its grid
// shows (date, amount, group or kind name except for income, description),
// each line ended by CR LF. CSV fields are quoted, quotes inside doubled.
std::string exportFileContents(const Ledger& ledger, LedgerKind kind, const GroupNames& names,
                               ExportFormat format, char decimalSeparator);

// Writes the ticked ledgers' files in export order, each crash-safely, and
// returns how many were written. The first failure throws common::FileError;
// the files written before it stay.
int exportLedgers(const ExportChoice& choice, const PeriodData& period, const GroupNames& names,
                  ExportFormat format, char decimalSeparator);

// The message and caption that report a finished export (Windows-1250).
std::string exportDoneMessage(ExportFormat format);
std::string exportDoneTitle(ExportFormat format);

// The export dialogs as the export flow sees them.
class ExportInteraction {
 public:
  virtual ~ExportInteraction() = default;
  // Shows the format's dialog; the choice when the user asked for an export
  // with at least one ledger ticked, none when nothing is to be written.
  virtual std::optional<ExportChoice> chooseExport(ExportFormat format) = 0;
};

// The whole export command: the dialog, the files, the success message. A
// write failure propagates as common::FileError to the program's error
// handler, and no success is reported.
void runLedgerExport(ExportFormat format, ExportInteraction& interaction,
                     common::MessageDialogs& messages, const PeriodData& period,
                     const GroupNames& names, char decimalSeparator);

}  // namespace budget

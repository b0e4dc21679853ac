#include "budget/reports/ledger_export.h"

#include <algorithm>
#include <filesystem>

#include "budget/ledgers/ledger_texts.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {
namespace {

// A quoted CSV field; a quote inside is doubled so that the line stays one
// record for every spreadsheet.
void appendQuoted(std::string& line, std::string_view field) {
  line += '"';
  for (const char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace

bool ExportChoice::anyTicked() const {
  return std::any_of(ticked.begin(), ticked.end(), [](bool t) { return t; });
}

std::string_view exportExtension(ExportFormat format) {
  return format == ExportFormat::Text ? ".txt" : ".csv";
}

std::string exportFileContents(const Ledger& ledger, LedgerKind kind, const GroupNames& names,
                               ExportFormat format, char decimalSeparator) {
  const char separator = format == ExportFormat::Text ? '\t' : ',';
  std::string contents;
  for (const LedgerEntry& entry : ledger) {
    bool first = true;
    for (int column = 0; column < kLedgerColumnCount; ++column) {
      if (column == 2 && kind == LedgerKind::Przychod) continue;
      if (!first) contents += separator;
      first = false;
      const std::string field = cellText(names, kind, entry, column, decimalSeparator);
      if (format == ExportFormat::Csv) {
        appendQuoted(contents, field);
      } else {
        contents += field;
      }
    }
    contents += "\r\n";
  }
  return contents;
}

int exportLedgers(const ExportChoice& choice, const PeriodData& period, const GroupNames& names,
                  ExportFormat format, char decimalSeparator) {
  int written = 0;
  for (const LedgerKind kind : kExportOrder) {
    const auto slot = static_cast<std::size_t>(ledgerSlot(kind));
    if (!choice.ticked[slot]) continue;
    const std::filesystem::path file = std::filesystem::path(choice.folder) /
                                       (choice.names[slot] + std::string(exportExtension(format)));
    common::writeFileAtomically(
        file, exportFileContents(period.ledger(kind), kind, names, format, decimalSeparator));
    ++written;
  }
  return written;
}

std::string exportDoneMessage(ExportFormat format) {
  return common::cp("Operacja zakończona. Pliki danych otrzymały rozszerzenia ") +
         std::string(exportExtension(format));
}

std::string exportDoneTitle(ExportFormat format) {
  return format == ExportFormat::Text ? "Eksport danych" : "eksport2 danych";
}

void runLedgerExport(ExportFormat format, ExportInteraction& interaction,
                     common::MessageDialogs& messages, const PeriodData& period,
                     const GroupNames& names, char decimalSeparator) {
  const std::optional<ExportChoice> choice = interaction.chooseExport(format);
  if (!choice || !choice->anyTicked()) return;
  exportLedgers(*choice, period, names, format, decimalSeparator);
  messages.showInfo(exportDoneMessage(format), exportDoneTitle(format));
}

}  // namespace budget

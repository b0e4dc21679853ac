/*
 * Turns a period's ledgers into export files and runs the export command around them.
 * runLedgerExport asks the ExportInteraction for a choice, checks it with exportChoiceProblem,
 * picks the format to write and calls exportLedgers. exportLedgers writes one file per ticked
 * ledger in kExportOrder, taking each file's text from exportFileContents. exportFileContents
 * hands the spreadsheet format to spreadsheetContents and otherwise builds the tab or quoted comma
 * lines itself from the cellText texts. The choice is checked twice: runLedgerExport reports a
 * problem as a message, while exportLedgers, which can be called alone, throws it.
 */
#include "budget/reports/ledger_export.h"

#include <algorithm>
#include <filesystem>

#include "budget/ledgers/ledger_texts.h"
#include "common/amount.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/spreadsheet_csv.h"

namespace budget {
namespace {

// A tab or a line break inside a text field would split the line or the
// row; the field keeps a blank in its place.
std::string oneTextField(std::string field) {
  // Only these three characters are replaced, one for one, so the field keeps its length and other
  // control bytes pass through.
  for (char& c : field) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return field;
}

// Income rows have no group or kind column, so column 2 is left out of every income file and
// header.
bool hasCodeColumn(LedgerKind kind) { return kind != LedgerKind::Przychod; }

// The spreadsheet form always writes amounts with a comma, whatever separator the caller passes to
// exportFileContents, and leaves the quoting to common::spreadsheetCsv.
std::string spreadsheetContents(const Ledger& ledger, LedgerKind kind, const GroupNames& names) {
  common::SpreadsheetRow titles;
  for (int column = 0; column < kLedgerColumnCount; ++column) {
    // Skipping the same column here and in the rows keeps the header as wide as each row.
    if (column == 2 && !hasCodeColumn(kind)) continue;
    titles.push_back(columnTitle(kind, column));
  }
  std::vector<common::SpreadsheetRow> rows;
  rows.reserve(static_cast<std::size_t>(ledger.count()));
  for (const LedgerEntry& entry : ledger) {
    // The row is built in the header's order: date, amount, the code text when the ledger has one,
    // then the description.
    common::SpreadsheetRow row{entry.date.str(), common::formatAmount(entry.amount, ',')};
    if (hasCodeColumn(kind))
      row.push_back(common::withoutPadding(cellText(names, kind, entry, 2, ',')));
    row.push_back(entry.description.str());
    rows.push_back(std::move(row));
  }
  return common::spreadsheetCsv(titles, rows);
}

bool isControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes 0x80 and above pass, so Windows-1250 letters and UTF-8 sequences in a name are accepted.
  return byte < 0x20 || byte == 0x7F;
}

// A quoted CSV field; a quote inside is doubled so that the line stays one
// record for every spreadsheet.
void appendQuoted(std::string& line, std::string_view field) {
  line += '"';
  for (const char c : field) {
    // Example: the field a"b is appended as "a""b", outer quotes included.
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace

bool ExportChoice::anyTicked() const {
  // An all-false array means no file would be written, which runLedgerExport treats as nothing to
  // do.
  return std::any_of(ticked.begin(), ticked.end(), [](bool t) { return t; });
}

std::string_view exportExtension(ExportFormat format) {
  // SpreadsheetCsv also gets ".csv".
  return format == ExportFormat::Text ? ".txt" : ".csv";
}

std::optional<std::string> exportNameProblem(std::string_view name) {
  // The checks work on raw bytes: "a..b" is refused because it contains "..", and a name holding a
  // tab is refused as a control character.
  const bool usable = !name.empty() && name.find('/') == std::string_view::npos &&
                      name.find("..") == std::string_view::npos &&
                      std::none_of(name.begin(), name.end(), isControl);
  if (usable) return std::nullopt;
  // The name is converted to Windows-1250 so the whole message is in one encoding.
  return common::cp("Niepoprawna nazwa pliku: \"") + common::utf8ToCp1250(name) +
         common::cp(
             "\". Nazwa nie może być pusta ani zawierać znaków \"/\", \"..\" "
             "ani znaków sterujących");
}

std::optional<std::string> exportChoiceProblem(const ExportChoice& choice) {
  if (choice.folder.empty()) {
    return common::cp("Nie wybrano folderu. Wskaż folder, do którego zostaną zapisane pliki");
  }
  std::error_code error;
  // The error_code overload does not throw; a folder that cannot be checked counts as missing.
  if (!std::filesystem::is_directory(choice.folder, error)) {
    return "Folder " + common::utf8ToCp1250(choice.folder) + " nie istnieje";
  }
  // Names of unticked ledgers are never checked, so an unusable one there does not block the
  // export; the first bad ticked name, in slot order, is reported.
  for (std::size_t slot = 0; slot < choice.ticked.size(); ++slot) {
    if (!choice.ticked[slot]) continue;
    if (auto problem = exportNameProblem(choice.names[slot])) return problem;
  }
  return std::nullopt;
}

std::string exportStartFolder(const std::string& lastExportFolder, const std::string& databaseDir) {
  std::error_code error;
  // The same non-throwing test: an empty or vanished last folder falls back to the database's
  // folder.
  if (!lastExportFolder.empty() && std::filesystem::is_directory(lastExportFolder, error)) {
    return lastExportFolder;
  }
  return databaseDir;
}

std::string exportFileContents(const Ledger& ledger, LedgerKind kind, const GroupNames& names,
                               ExportFormat format, char decimalSeparator) {
  if (format == ExportFormat::SpreadsheetCsv) return spreadsheetContents(ledger, kind, names);
  // Csv takes a comma too, which can also be the decimal separator; quoting every field keeps such
  // an amount inside one field.
  const char separator = format == ExportFormat::Text ? '\t' : ',';
  std::string contents;
  for (const LedgerEntry& entry : ledger) {
    bool first = true;
    for (int column = 0; column < kLedgerColumnCount; ++column) {
      if (column == 2 && !hasCodeColumn(kind)) continue;
      if (!first) contents += separator;
      first = false;
      const std::string field = cellText(names, kind, entry, column, decimalSeparator);
      if (format == ExportFormat::Csv) {
        appendQuoted(contents, field);
      } else {
        contents += oneTextField(field);
      }
    }
    // CR LF ends every row, the last one included; an empty ledger gives an empty file.
    contents += "\r\n";
  }
  return contents;
}

int exportLedgers(const ExportChoice& choice, const PeriodData& period, const GroupNames& names,
                  ExportFormat format, char decimalSeparator) {
  // The choice is checked here as well because exportLedgers can be called without
  // runLedgerExport; throwing before the loop means no file is touched.
  if (const auto problem = exportChoiceProblem(choice)) {
    throw common::FileError(*problem);
  }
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

std::string exportDoneMessage(ExportFormat format, const std::string& folder) {
  return common::cp("Operacja zakończona. Pliki danych otrzymały rozszerzenia ") +
         std::string(exportExtension(format)) + "\nFolder: " + common::utf8ToCp1250(folder);
}

std::string exportDoneTitle(ExportFormat format) {
  return format == ExportFormat::Text ? "Eksport danych" : "eksport2 danych";
}

std::optional<std::string> runLedgerExport(ExportFormat format, ExportInteraction& interaction,
                                           common::MessageDialogs& messages,
                                           const PeriodData& period, const GroupNames& names,
                                           char decimalSeparator) {
  const std::optional<ExportChoice> choice = interaction.chooseExport(format);
  // A dismissed dialog and one with nothing ticked both end here without any message.
  if (!choice || !choice->anyTicked()) return std::nullopt;
  if (const auto problem = exportChoiceProblem(*choice)) {
    messages.showInfo(*problem, exportDoneTitle(format));
    return std::nullopt;
  }
  // Only the CSV dialog's spreadsheet option switches to SpreadsheetCsv; a Text choice ignores the
  // flag.
  const ExportFormat written =
      format == ExportFormat::Csv && choice->spreadsheet ? ExportFormat::SpreadsheetCsv : format;
  // The count is not used, since the message names the folder rather than the files.
  exportLedgers(*choice, period, names, written, decimalSeparator);
  // Message and caption take the dialog's format, not the written one, so a spreadsheet export is
  // reported like a Csv one.
  messages.showInfo(exportDoneMessage(format, choice->folder), exportDoneTitle(format));
  // Reached only after every file was written; a FileError from exportLedgers skips both the
  // message and this return.
  return choice->folder;
}

}  // namespace budget

/*
 * Turns Windows-1250 text into records, finds the table of operations and reads each of its
 * records into a StatementRow under a given layout. readCsv converts and splits the bytes, bounds
 * the table by its date column with findCsvTable, reads dates and signed amounts per row, then
 * searches the records outside the table for a closing balance. The width, field, emptiness and
 * table helpers are shared with detection. Unreadable input raises StatementFormatError carrying
 * the line where the record starts.
 */
#include "budget/import/csv_reader.h"

#include <cmath>

#include "budget/import/csv_table.h"
#include "common/cp1250.h"

namespace budget {
namespace {

// One pass over the text. pos_ and line_ are shared by nextRecord, readQuoted and endLine. line_
// counts physical lines, so a quoted field spanning lines still leaves the next record with its
// true starting line.
class CsvSplitter {
 public:
  CsvSplitter(std::string_view text, char separator) : text_(text), separator_(separator) {}

  std::vector<CsvRecord> records() {
    std::vector<CsvRecord> out;
    while (pos_ < text_.size()) out.push_back(nextRecord());
    return out;
  }

 private:
  CsvRecord nextRecord() {
    CsvRecord record;
    record.line = line_;
    // Every record starts with one empty field, so an empty line becomes a record of one blank
    // field, which isEmptyRecord treats as empty.
    record.fields.emplace_back();
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      // A quote opens quoting only at the start of a field; a quote in the middle of a field is
      // kept as text.
      if (c == '"' && record.fields.back().empty()) {
        readQuoted(record.fields.back());
      } else if (c == separator_) {
        record.fields.emplace_back();
        ++pos_;
      } else if (c == '\n' || c == '\r') {
        endLine();
        return record;
      } else {
        record.fields.back().push_back(c);
        ++pos_;
      }
    }
    return record;
  }

  // Consumes CR LF, LF or a lone CR as one line end.
  void endLine() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  void readQuoted(std::string& field) {
    const int opened = line_;
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          field.push_back('"');
          pos_ += 2;
          continue;
        }
        ++pos_;
        return;  // text after the closing quote joins the field as written
      }
      // Any line end inside quotes becomes a single '\n' in the field and still advances line_.
      if (c == '\n' || c == '\r') {
        field.push_back('\n');
        endLine();
        continue;
      }
      field.push_back(c);
      ++pos_;
    }
    throw StatementFormatError(opened, common::cp("cudzysłów nie został zamknięty"));
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

std::string quotedForMessage(std::string_view field) {
  // Only the first 40 bytes of the field appear in the message.
  return "\"" + collapsedBlanks(field.substr(0, 40)) + "\"";
}

bool isBlankField(std::string_view field) { return collapsedBlanks(field).empty(); }

bool hasDigit(std::string_view field) {
  return field.find_first_of("0123456789") != std::string_view::npos;
}

// "Obciążenie", "WN", "D", "Debet" and the like take money out.
bool isDebitDirection(std::string_view field) {
  // Anything else, including a blank direction field, counts as money coming in.
  const std::string folded = foldedText(field);
  return folded.starts_with("OBCIAZ") || folded == "WN" || folded == "D" ||
         folded.starts_with("DEBET") || folded.starts_with("DEBIT") || folded == "DBIT";
}

double signedAmount(const CsvRecord& record, const CsvSettings& settings, const CsvLayout& layout) {
  // Blank fields count as 0 only in the debit and credit columns. A single amount column must
  // always hold a readable amount.
  auto amountOf = [&](int column, bool mayBeEmpty) -> double {
    const std::string& field = csvField(record, column);
    if (mayBeEmpty && isBlankField(field)) return 0.0;
    const auto value = readStatementAmount(field, settings.decimalMark);
    if (!value) {
      throw StatementFormatError(record.line,
                                 common::cp("nieprawidłowa kwota ") + quotedForMessage(field));
    }
    return *value;
  };
  // An amount column takes precedence over debit and credit. With a direction column the magnitude
  // comes from the amount and the sign from the word, so "-12,50" beside "Uznanie" gives +12.50.
  if (layout.amount >= 0) {
    const double value = amountOf(layout.amount, false);
    if (layout.direction < 0) return value;
    return isDebitDirection(csvField(record, layout.direction)) ? -std::fabs(value)
                                                               : std::fabs(value);
  }
  // Both sides are taken as magnitudes: credit blank and debit "-40,00" gives 0 - 40 = -40.
  const double credit = layout.credit >= 0 ? std::fabs(amountOf(layout.credit, true)) : 0.0;
  const double debit = layout.debit >= 0 ? std::fabs(amountOf(layout.debit, true)) : 0.0;
  return credit - debit;
}

StatementRow rowFromRecord(const CsvRecord& record, const CsvSettings& settings,
                           const CsvLayout& layout) {
  StatementRow row;
  row.line = record.line;
  const std::string& dateField = csvField(record, layout.date);
  const auto date = readStatementDate(dateField, settings.dateOrder);
  if (!date) {
    throw StatementFormatError(record.line,
                               common::cp("nieprawidłowa data ") + quotedForMessage(dateField));
  }
  row.date = *date;
  row.amount = signedAmount(record, settings, layout);
  // Non-empty parts are joined by a single blank; with no description columns the description
  // stays empty.
  for (const int column : layout.description) {
    const std::string part = collapsedBlanks(csvField(record, column));
    if (part.empty()) continue;
    if (!row.description.empty()) row.description += ' ';
    row.description += part;
  }
  // A counterparty or type column of -1 yields empty text through csvField.
  row.counterparty = collapsedBlanks(csvField(record, layout.counterparty));
  row.kindText = collapsedBlanks(csvField(record, layout.operationType));
  return row;
}

// "Saldo końcowe" (or "saldo zamknięcia") and the first amount after it,
// in the same field behind a colon or in a later field of the record.
std::optional<double> closingBalanceIn(const CsvRecord& record, char decimalMark) {
  // "SALDO KONC" is sought first, then "SALDO ZAMK". The text after a colon in the same field is
  // tried first. Otherwise the first readable amount in a later field is taken, skipping fields
  // that are blank or do not read as amounts.
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    const std::string folded = foldedText(record.fields[i]);
    const std::size_t at = folded.find("SALDO KONC") != std::string::npos
                               ? folded.find("SALDO KONC")
                               : folded.find("SALDO ZAMK");
    if (at == std::string::npos) continue;
    const std::size_t colon = record.fields[i].find(':');
    if (colon != std::string::npos) {
      if (auto value = readStatementAmount(record.fields[i].substr(colon + 1), decimalMark)) {
        return value;
      }
    }
    for (std::size_t k = i + 1; k < record.fields.size(); ++k) {
      if (isBlankField(record.fields[k])) continue;
      if (auto value = readStatementAmount(record.fields[k], decimalMark)) return value;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<CsvRecord> splitCsvRecords(std::string_view text, char separator) {
  return CsvSplitter(text, separator).records();
}

// Only widths from 2 to 256 are counted. Because of >=, ties go to the wider width: five records
// of 3 fields and five of 7 give 7.
int commonRecordWidth(const std::vector<CsvRecord>& records) {
  std::vector<int> counts;
  for (const CsvRecord& record : records) {
    const std::size_t width = record.fields.size();
    if (width < 2 || width > 256) continue;
    if (counts.size() <= width) counts.resize(width + 1, 0);
    ++counts[width];
  }
  int best = 0;
  for (std::size_t width = 0; width < counts.size(); ++width) {
    if (counts[width] > 0 && counts[width] >= counts[static_cast<std::size_t>(best)]) {
      best = static_cast<int>(width);
    }
  }
  return best;
}

const std::string& csvField(const CsvRecord& record, int column) {
  // The static empty string keeps the returned reference valid for columns the record lacks.
  static const std::string kEmpty;
  if (column < 0 || column >= static_cast<int>(record.fields.size())) return kEmpty;
  return record.fields[static_cast<std::size_t>(column)];
}

bool isEmptyRecord(const CsvRecord& record) {
  for (const std::string& field : record.fields) {
    if (!isBlankField(field)) return false;
  }
  return true;
}

std::optional<CsvTable> findCsvTable(const std::vector<CsvRecord>& records, int dateColumn,
                                     DateFieldOrder order) {
  CsvTable table;
  table.width = commonRecordWidth(records);
  if (table.width == 0 || dateColumn < 0 || dateColumn >= table.width) return std::nullopt;
  const int count = static_cast<int>(records.size());
  auto hasWidth = [&](int i) {
    return static_cast<int>(records[static_cast<std::size_t>(i)].fields.size()) == table.width;
  };
  table.first = 0;
  while (table.first < count &&
         !(hasWidth(table.first) &&
           readStatementDate(csvField(records[static_cast<std::size_t>(table.first)], dateColumn),
                             order))) {
    ++table.first;
  }
  if (table.first == count) return std::nullopt;
  // The header is the nearest non-empty record above the first operation, and only if it has the
  // table width; otherwise the table has no header.
  for (int i = table.first - 1; i >= 0; --i) {
    if (isEmptyRecord(records[static_cast<std::size_t>(i)])) continue;
    if (hasWidth(i)) table.header = i;
    break;
  }
  table.end = table.first;
  while (table.end < count) {
    const CsvRecord& record = records[static_cast<std::size_t>(table.end)];
    // Empty records do not end the table, so blank lines between operations stay inside it, as do
    // trailing blank lines before a summary.
    if (!isEmptyRecord(record) && (!hasWidth(table.end) || !hasDigit(csvField(record, dateColumn)))) {
      break;
    }
    ++table.end;
  }
  return table;
}

Statement readCsv(std::string_view bytes, const CsvSettings& settings, const CsvLayout& layout) {
  // Either a single amount column or at least one of debit and credit must be set, along with the
  // date.
  if (layout.date < 0 || (layout.amount < 0 && layout.debit < 0 && layout.credit < 0)) {
    throw StatementFormatError(0, common::cp("nie wskazano kolumny daty i kwoty"));
  }
  const std::vector<CsvRecord> records =
      splitCsvRecords(toCp1250(bytes, settings.encoding), settings.separator);
  const auto table = findCsvTable(records, layout.date, settings.dateOrder);
  if (!table) throw StatementFormatError(0, common::cp("nie znaleziono żadnej operacji z datą"));
  Statement statement;
  // Rows keep file order; a bad date or amount in any table record aborts the whole read.
  for (int i = table->first; i < table->end; ++i) {
    const CsvRecord& record = records[static_cast<std::size_t>(i)];
    if (isEmptyRecord(record)) continue;
    statement.rows.push_back(rowFromRecord(record, settings, layout));
  }
  // Every record outside the table is searched, and a later balance overwrites an earlier one, so
  // the last one found wins.
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    if (i >= table->first && i < table->end) continue;
    if (auto balance = closingBalanceIn(records[static_cast<std::size_t>(i)], settings.decimalMark)) {
      statement.closingBalance = balance;
    }
  }
  return statement;
}

}  // namespace budget

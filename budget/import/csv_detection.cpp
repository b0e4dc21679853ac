// Detection of a CSV statement's settings and columns from the whole file.

#include <array>
#include <map>

#include "budget/import/csv_reader.h"
#include "budget/import/csv_table.h"
#include "common/cp1250.h"

namespace budget {
namespace {

// Separators are tried in this order. detectCsv replaces the best only on a strictly higher score,
// so on a tie the earlier separator is kept and the semicolon wins.
constexpr std::array<char, 3> kSeparators = {';', '\t', ','};

// How well a separator splits the text: the records sharing the common width.
int separatorScore(const std::vector<CsvRecord>& records) {
  // A common width below 2 means this separator split nothing useful, so the score is 0. Otherwise
  // the score counts the records of exactly that width: 12 records, 9 of them with 6 fields, score
  // 9.
  const int width = commonRecordWidth(records);
  if (width < 2) return 0;
  int score = 0;
  for (const CsvRecord& record : records) {
    if (static_cast<int>(record.fields.size()) == width) ++score;
  }
  return score;
}

// The column of the common width that most often holds a date.
int likeliestDateColumn(const std::vector<CsvRecord>& records, int width) {
  // Only records of exactly the common width vote, so account lines above the table and summary
  // lines below it are not counted. Only strictly more hits replace the best, so ties go to the
  // leftmost column. The result is -1 when no such field looks like a date.
  std::vector<int> hits(static_cast<std::size_t>(width), 0);
  for (const CsvRecord& record : records) {
    if (static_cast<int>(record.fields.size()) != width) continue;
    for (int c = 0; c < width; ++c) {
      if (dateFieldShape(csvField(record, c))) ++hits[static_cast<std::size_t>(c)];
    }
  }
  int best = -1;
  for (int c = 0; c < width; ++c) {
    if (hits[static_cast<std::size_t>(c)] > 0 &&
        (best < 0 || hits[static_cast<std::size_t>(c)] > hits[static_cast<std::size_t>(best)])) {
      best = c;
    }
  }
  return best;
}

// Day first unless a year leads, or some date reads only with the month
// first (a second part above 12) and none only with the day first.
DateFieldOrder dateOrderOf(const std::vector<CsvRecord>& records, int column) {
  bool dayFirstSeen = false;
  bool monthFirstSeen = false;
  for (const CsvRecord& record : records) {
    const std::string& field = csvField(record, column);
    const auto shape = dateFieldShape(field);
    if (!shape) continue;
    // A year-first shape settles the order at once. Other fields count only when exactly one of
    // the two orders reads them: "13/02/2024" reads only day-first, while "05/03/2024" reads both
    // ways and sets neither flag.
    if (*shape == DateFieldOrder::YearMonthDay) return DateFieldOrder::YearMonthDay;
    const bool dayFirst = readStatementDate(field, DateFieldOrder::DayMonthYear).has_value();
    const bool monthFirst = readStatementDate(field, DateFieldOrder::MonthDayYear).has_value();
    dayFirstSeen = dayFirstSeen || (dayFirst && !monthFirst);
    monthFirstSeen = monthFirstSeen || (monthFirst && !dayFirst);
  }
  return monthFirstSeen && !dayFirstSeen ? DateFieldOrder::MonthDayYear
                                         : DateFieldOrder::DayMonthYear;
}

char decimalMarkOf(const std::vector<CsvRecord>& records, int dateColumn) {
  // Every field outside the date column votes with the mark it shows, including lines outside the
  // table, so the dates do not vote. The point wins only with strictly more votes, so a tie or no
  // marks at all gives a comma.
  int commas = 0;
  int points = 0;
  for (const CsvRecord& record : records) {
    for (int c = 0; c < static_cast<int>(record.fields.size()); ++c) {
      if (c == dateColumn) continue;
      const char mark = decimalMarkShown(csvField(record, c));
      commas += mark == ',';
      points += mark == '.';
    }
  }
  return points > commas ? '.' : ',';
}

// nameHas matches the words anywhere in the folded name. nameIs below needs the whole name to
// equal a word, for short words like "WN" or "MA" that would otherwise match inside longer names.
bool nameHas(const std::string& folded, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (folded.find(word) != std::string::npos) return true;
  }
  return false;
}

bool nameIs(const std::string& folded, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (folded == word) return true;
  }
  return false;
}

// Per-column tallies over the table's records only. Each field counts toward at most one of
// amounts, directions and texts, in that priority, and empty fields count nowhere. textLength sums
// the raw sizes of the text fields and picks the fallback description column.
struct ColumnFacts {
  std::string name;  // folded
  int amounts = 0;   // table records whose field reads as an amount
  int directions = 0;
  int texts = 0;
  std::size_t textLength = 0;
};

bool looksLikeDirection(const std::string& field) {
  // The field is folded and compared whole against Polish and ISO direction words, so "Uznanie"
  // matches but "Uznanie rachunku" does not.
  return nameIs(foldedText(field), {"OBCIAZENIE", "UZNANIE", "WN", "MA", "D", "C", "DEBET",
                                    "KREDYT", "DBIT", "CRDT"});
}

std::vector<ColumnFacts> columnFacts(const std::vector<CsvRecord>& records, const CsvTable& table,
                                     char decimalMark) {
  std::vector<ColumnFacts> facts(static_cast<std::size_t>(table.width));
  for (int c = 0; c < table.width; ++c) {
    ColumnFacts& column = facts[static_cast<std::size_t>(c)];
    if (table.header >= 0) {
      column.name = foldedText(csvField(records[static_cast<std::size_t>(table.header)], c));
    }
    for (int i = table.first; i < table.end; ++i) {
      const std::string& field = csvField(records[static_cast<std::size_t>(i)], c);
      if (readStatementAmount(field, decimalMark)) ++column.amounts;
      else if (looksLikeDirection(field)) ++column.directions;
      else if (!foldedText(field).empty()) {
        ++column.texts;
        column.textLength += field.size();
      }
    }
  }
  return facts;
}

// Assigns roles to columns greedily, leftmost first. used_ marks columns already claimed so that
// no column serves two roles; the date column is claimed at construction. rows_ is the count of
// non-empty table records, which the "every row" tests compare the tallies against.
class LayoutGuess {
 public:
  LayoutGuess(std::vector<ColumnFacts> facts, int dateColumn, int rows)
      : facts_(std::move(facts)), rows_(rows) {
    layout_.date = dateColumn;
    used_.assign(facts_.size(), false);
    used_[static_cast<std::size_t>(dateColumn)] = true;
  }

  CsvLayout guess() {
    for (int c = 0; c < width(); ++c) {
      // Balance columns are claimed without a role, so a running "saldo" column, which reads as
      // amounts everywhere, never becomes the amount or the description.
      if (nameHas(name(c), {"SALDO"})) used_[static_cast<std::size_t>(c)] = true;
    }
    layout_.debit = takeNamed([](const std::string& n) {
      return nameHas(n, {"OBCIAZ", "WYPLYW"}) || nameIs(n, {"WN", "DEBET"});
    });
    layout_.credit = takeNamed([](const std::string& n) {
      return nameHas(n, {"UZNAN", "WPLYW"}) || nameIs(n, {"MA", "KREDYT"});
    });
    // Split debit and credit columns are kept only when both are found by name. Otherwise both are
    // released and the search tries a named amount column, then the first unused column whose
    // every row reads as an amount.
    if (layout_.debit < 0 || layout_.credit < 0) {
      release(layout_.debit);
      release(layout_.credit);
      layout_.debit = layout_.credit = -1;
      layout_.amount = takeNamed([](const std::string& n) { return nameHas(n, {"KWOTA", "WARTOSC"}); });
      if (layout_.amount < 0) layout_.amount = takeFirst([&](int c) { return amountsEverywhere(c); });
      // The direction column is sought on this path whether or not the amount came from a name; it
      // needs a direction word in every non-empty row.
      layout_.direction = takeFirst([&](int c) { return facts_[static_cast<std::size_t>(c)].directions == rows_; });
    }
    // Without a header every name is empty, so takeNamed finds nothing and these optional roles
    // stay -1.
    layout_.operationType = takeNamed([](const std::string& n) { return nameHas(n, {"TYP", "RODZAJ"}); });
    layout_.counterparty = takeNamed([](const std::string& n) {
      return nameHas(n, {"KONTRAHENT", "NADAWCA", "ODBIORCA", "NAZWA"});
    });
    // Every unused column with a description-like name joins the description, in column order.
    for (int c = 0; c < width(); ++c) {
      if (!used_[static_cast<std::size_t>(c)] && nameHas(name(c), {"OPIS", "TYTUL", "SZCZEGOLY"})) {
        take(c);
        layout_.description.push_back(c);
      }
    }
    if (layout_.description.empty()) {
      // With no named description, the unused column holding the most text by total length is
      // taken; if there is none, the description stays empty.
      const int longest = longestTextColumn();
      if (longest >= 0) layout_.description.push_back(take(longest));
    }
    return layout_;
  }

 private:
  int width() const { return static_cast<int>(facts_.size()); }
  const std::string& name(int c) const { return facts_[static_cast<std::size_t>(c)].name; }
  bool amountsEverywhere(int c) const { return facts_[static_cast<std::size_t>(c)].amounts == rows_; }
  void release(int c) {
    if (c >= 0) used_[static_cast<std::size_t>(c)] = false;
  }
  int take(int c) {
    used_[static_cast<std::size_t>(c)] = true;
    return c;
  }
  template <typename Test>
  int takeFirst(Test test) {
    for (int c = 0; c < width(); ++c) {
      if (!used_[static_cast<std::size_t>(c)] && test(c)) return take(c);
    }
    return -1;
  }
  template <typename Test>
  int takeNamed(Test test) {
    // Unnamed columns never pass, so headerless files get nothing from name tests.
    return takeFirst([&](int c) { return !name(c).empty() && test(name(c)); });
  }
  int longestTextColumn() const {
    int best = -1;
    for (int c = 0; c < width(); ++c) {
      const ColumnFacts& column = facts_[static_cast<std::size_t>(c)];
      if (used_[static_cast<std::size_t>(c)] || column.texts == 0) continue;
      if (best < 0 || column.textLength > facts_[static_cast<std::size_t>(best)].textLength) best = c;
    }
    return best;
  }

  std::vector<ColumnFacts> facts_;
  int rows_;
  std::vector<bool> used_;
  CsvLayout layout_;
};

int tableRows(const std::vector<CsvRecord>& records, const CsvTable& table) {
  // Empty records inside the table range are not counted, so amountsEverywhere ignores blank lines
  // between operations.
  int rows = 0;
  for (int i = table.first; i < table.end; ++i) {
    if (!isEmptyRecord(records[static_cast<std::size_t>(i)])) ++rows;
  }
  return rows;
}

CsvDetection detectIn(const std::vector<CsvRecord>& records, CsvSettings settings,
                      bool detectNumbers) {
  // Order matters. The date column comes first; detected numbers settings follow, because
  // findCsvTable needs the date order and columnFacts needs the decimal mark. With detectNumbers
  // false, the caller's date order and decimal mark are kept.
  const int width = commonRecordWidth(records);
  const int dateColumn = likeliestDateColumn(records, width);
  if (dateColumn < 0) {
    throw StatementFormatError(0, common::cp("nie znaleziono tabeli operacji z datami"));
  }
  if (detectNumbers) {
    settings.dateOrder = dateOrderOf(records, dateColumn);
    settings.decimalMark = decimalMarkOf(records, dateColumn);
  }
  const auto table = findCsvTable(records, dateColumn, settings.dateOrder);
  if (!table) throw StatementFormatError(0, common::cp("nie znaleziono żadnej operacji z datą"));
  CsvDetection detection;
  detection.settings = settings;
  detection.layout = LayoutGuess(columnFacts(records, *table, settings.decimalMark), dateColumn,
                                 tableRows(records, *table))
                         .guess();
  for (int c = 0; c < table->width; ++c) {
    // Names come from the header record with blanks collapsed. A missing header or a blank name
    // becomes "Kolumna n", numbered from 1.
    const std::string name =
        table->header >= 0 ? collapsedBlanks(csvField(records[static_cast<std::size_t>(table->header)], c)) : "";
    detection.columnNames.push_back(name.empty() ? "Kolumna " + std::to_string(c + 1) : name);
  }
  return detection;
}

}  // namespace

CsvDetection detectCsv(std::string_view bytes) {
  CsvSettings settings;
  // The encoding is detected first and the text is converted once. Each separator then splits that
  // same text.
  settings.encoding = detectEncoding(bytes);
  const std::string text = toCp1250(bytes, settings.encoding);
  // Starting at -1 means any split that succeeds, even one scoring 0, becomes the best.
  int bestScore = -1;
  std::vector<CsvRecord> best;
  std::optional<StatementFormatError> splitError;
  for (const char separator : kSeparators) {
    try {
      std::vector<CsvRecord> records = splitCsvRecords(text, separator);
      const int score = separatorScore(records);
      if (score > bestScore) {
        bestScore = score;
        best = std::move(records);
        settings.separator = separator;
      }
    } catch (const StatementFormatError& error) {
      // Only the first split error is remembered. It is thrown only when every separator failed to
      // split.
      if (!splitError) splitError = error;
    }
  }
  if (bestScore < 0 && splitError) throw *splitError;
  return detectIn(best, settings, true);
}

CsvDetection detectCsvLayout(std::string_view bytes, const CsvSettings& settings) {
  // Reuses the user's encoding, separator, date order and decimal mark, and only redoes the table
  // and column guess.
  return detectIn(splitCsvRecords(toCp1250(bytes, settings.encoding), settings.separator),
                  settings, false);
}

}  // namespace budget

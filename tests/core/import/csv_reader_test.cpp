// CSV statements in the shapes banks export them: detection of every
// setting from the whole file, the three amount layouts, quoted fields,
// lines around the table and faulty lines.

#include <gtest/gtest.h>

#include "budget/import/csv_reader.h"
#include "common/cp1250.h"

namespace budget {
namespace {

// Converts the readers' Windows-1250 output to UTF-8 so it can be compared with the UTF-8
// literals.
std::string utf8(std::string_view cp1250) { return common::cp1250ToUtf8(cp1250); }

// The text in the wanted encoding (the sources are UTF-8).
std::string encoded(std::string_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return std::string(text);
    case TextEncoding::Windows1250:
      return common::utf8ToCp1250(text);
    // ISO 8859-2 bytes are derived from Windows-1250 by swapping only the bytes that differ for
    // the letters listed.
    case TextEncoding::Iso88592: {
      std::string bytes = common::utf8ToCp1250(text);
      for (char& c : bytes) {  // the Polish letters that differ
        switch (static_cast<unsigned char>(c)) {
          case 0xB9: c = '\xB1'; break;  // ą
          case 0xA5: c = '\xA1'; break;  // Ą
          case 0x9C: c = '\xB6'; break;  // ś
          case 0x8C: c = '\xA6'; break;  // Ś
          case 0x9F: c = '\xBC'; break;  // ź
          case 0x8F: c = '\xAC'; break;  // Ź
          default: break;
        }
      }
      return bytes;
    }
  }
  // Reached only for a value that is none of the three enumerators.
  return {};
}

// One export style: encoding, optional UTF-8 byte order mark, field separator, decimal mark, the
// three dates as that style writes them, and the date order detection must find.
struct Dialect {
  const char* name;
  TextEncoding encoding;
  bool bom;
  char separator;
  char decimal;
  const char* dates[3];  // 3 and 28 March 2026, 31 March 2026
  DateFieldOrder order;
};

// Builds the same statement in every dialect: a title line, a header and three rows, the last with
// an empty counterparty.
std::string statementIn(const Dialect& d) {
  const std::string s(1, d.separator);
  // For example, "-1234,50" becomes "-1234.50" with a decimal point, and "\"-1234,50\"" when both
  // the separator and the decimal mark are commas.
  auto amount = [&](const char* value) {
    std::string text = value;
    if (d.decimal == '.') std::replace(text.begin(), text.end(), ',', '.');
    // A decimal comma inside comma-separated fields needs quotes.
    return d.separator == ',' && d.decimal == ',' ? "\"" + text + "\"" : text;
  };
  std::string text = "Historia rachunku" + s + s + s + "\r\n";
  text += "Data operacji" + s + "Kwota" + s + "Kontrahent" + s + "Tytuł\r\n";
  text += std::string(d.dates[0]) + s + amount("-1234,50") + s + "Spółdzielnia Śnieżka" + s +
          "Czynsz za marzec\r\n";
  text += std::string(d.dates[1]) + s + amount("4500,00") + s + "Zakład Pracy" + s +
          "Wynagrodzenie\r\n";
  text += std::string(d.dates[2]) + s + amount("-7,05") + s + "" + s + "Opłata za kartę\r\n";
  text = encoded(text, d.encoding);
  // These three bytes are the UTF-8 byte order mark, and detection must see past them.
  return d.bom ? "\xEF\xBB\xBF" + text : text;
}

TEST(CsvDetection, EveryDialectGivesTheSameOperations) {
  const Dialect dialects[] = {
      {"cp1250 ; comma dd-mm", TextEncoding::Windows1250, false, ';', ',',
       {"03-03-2026", "28-03-2026", "31-03-2026"}, DateFieldOrder::DayMonthYear},
      {"iso , point dd.mm", TextEncoding::Iso88592, false, ',', '.',
       {"03.03.2026", "28.03.2026", "31.03.2026"}, DateFieldOrder::DayMonthYear},
      {"utf8 bom tab comma yyyy-mm-dd", TextEncoding::Utf8, true, '\t', ',',
       {"2026-03-03", "2026-03-28", "2026-03-31"}, DateFieldOrder::YearMonthDay},
      {"utf8 , comma quoted", TextEncoding::Utf8, false, ',', ',',
       {"03-03-2026", "28-03-2026", "31-03-2026"}, DateFieldOrder::DayMonthYear},
      {"utf8 ; point mm/dd", TextEncoding::Utf8, false, ';', '.',
       {"03/03/2026", "03/28/2026", "03/31/2026"}, DateFieldOrder::MonthDayYear},
  };
  // Whatever the dialect, detection finds the same columns, and reading gives the same rows with
  // dates converted to day-month-year.
  for (const Dialect& d : dialects) {
    SCOPED_TRACE(d.name);
    const std::string bytes = statementIn(d);
    const CsvDetection detection = detectCsv(bytes);
    EXPECT_EQ(detection.settings.encoding, d.encoding);
    EXPECT_EQ(detection.settings.separator, d.separator);
    EXPECT_EQ(detection.settings.decimalMark, d.decimal);
    // In the mm/dd dialect, 03/03/2026 fits either order; only 03/28/2026 rules out day first, so
    // the order has to be judged from the whole file.
    EXPECT_EQ(detection.settings.dateOrder, d.order);
    EXPECT_EQ(detection.layout.date, 0);
    EXPECT_EQ(detection.layout.amount, 1);
    EXPECT_EQ(detection.layout.counterparty, 2);
    EXPECT_EQ(detection.layout.description, std::vector<int>{3});
    EXPECT_EQ(utf8(detection.columnNames[3]), "Tytuł");

    // Reading uses exactly the settings and layout that detection returned.
    const Statement statement = readCsv(bytes, detection.settings, detection.layout);
    ASSERT_EQ(statement.rows.size(), 3u);
    EXPECT_EQ(statement.rows[0].date, "03-03-2026");
    EXPECT_DOUBLE_EQ(statement.rows[0].amount, -1234.5);
    EXPECT_EQ(utf8(statement.rows[0].counterparty), "Spółdzielnia Śnieżka");
    EXPECT_EQ(statement.rows[0].line, 3);
    EXPECT_EQ(statement.rows[1].date, "28-03-2026");
    EXPECT_DOUBLE_EQ(statement.rows[1].amount, 4500.0);
    EXPECT_EQ(statement.rows[2].date, "31-03-2026");
    EXPECT_DOUBLE_EQ(statement.rows[2].amount, -7.05);
    EXPECT_EQ(utf8(statement.rows[2].description), "Opłata za kartę");
  }
}

TEST(CsvDetection, DebitAndCreditColumnsAndADirectionColumn) {
  const std::string debitCredit = common::cp(
      "Data;Opis;Obciążenia;Uznania;Saldo\n"
      "01-03-2026;Zakupy;120,00;;880,00\n"
      "02-03-2026;Zwrot;;20,50;900,50\n");
  // There is no single amount column, so amount is -1 and the column decides the sign: debits
  // become negative and credits stay positive. The balance column is not used.
  CsvDetection detection = detectCsv(debitCredit);
  EXPECT_EQ(detection.layout.debit, 2);
  EXPECT_EQ(detection.layout.credit, 3);
  EXPECT_EQ(detection.layout.amount, -1);
  Statement statement = readCsv(debitCredit, detection.settings, detection.layout);
  ASSERT_EQ(statement.rows.size(), 2u);
  EXPECT_DOUBLE_EQ(statement.rows[0].amount, -120.0);
  EXPECT_DOUBLE_EQ(statement.rows[1].amount, 20.5);

  const std::string direction = common::cp(
      "Data;Kwota;Strona;Opis\n"
      "01-03-2026;120,00;Obciążenie;Zakupy\n"
      "02-03-2026;20,50;Uznanie;Zwrot\n");
  // Here the amount carries no sign, and a separate column says which side it belongs to.
  detection = detectCsv(direction);
  EXPECT_EQ(detection.layout.amount, 1);
  EXPECT_EQ(detection.layout.direction, 2);
  statement = readCsv(direction, detection.settings, detection.layout);
  ASSERT_EQ(statement.rows.size(), 2u);
  EXPECT_DOUBLE_EQ(statement.rows[0].amount, -120.0);
  EXPECT_DOUBLE_EQ(statement.rows[1].amount, 20.5);
}

TEST(CsvReader, QuotedFieldsHeaderLinesAndSummary) {
  const std::string text = common::cp(
      "Numer rachunku;12 3456 7890\n"
      "Saldo początkowe;1000,00\n"
      "\n"
      "Data;Kwota;Opis\n"
      "05-03-2026;\"-1 234,56\";\"Przelew \"\"pilny\"\"\n"
      "druga linia; z separatorem\"\n"
      "06-03-2026;10,00;Wpłata\n"
      ";;\n"
      "Saldo końcowe;-224,56;\n");
  // The lines above the header, the empty line, the line of separators and the closing balance
  // line are not taken as operations.
  const CsvDetection detection = detectCsv(text);
  const Statement statement = readCsv(text, detection.settings, detection.layout);
  ASSERT_EQ(statement.rows.size(), 2u);
  // The grouping space and the quotes around the amount are dropped.
  EXPECT_DOUBLE_EQ(statement.rows[0].amount, -1234.56);
  // Doubled quotes become one quote, and the quoted line break becomes a space.
  EXPECT_EQ(statement.rows[0].description, "Przelew \"pilny\" druga linia; z separatorem");
  EXPECT_EQ(statement.rows[1].line, 7);  // the quoted line break counts
  ASSERT_TRUE(statement.closingBalance);
  // The closing balance is read from the summary line after the table.
  EXPECT_DOUBLE_EQ(*statement.closingBalance, -224.56);
}

TEST(CsvReader, AFaultyLineIsNamedAndNothingIsRead) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"Data;Kwota;Opis\n01-03-2026;5,00;a\n31-02-2026;5,00;b\n", 3, "nieprawidłowa data \"31-02-2026\""},
      {"Data;Kwota;Opis\n01-03-2026;5,00;a\n02-03-2026;5,0x;b\n", 3, "nieprawidłowa kwota \"5,0x\""},
      {"Data;Kwota;Opis\n01-03-2026;12.50;a\n02-03-2026;1,00;b\n", 2, "nieprawidłowa kwota \"12.50\""},
      {"Data;Kwota;Opis\n01-03-2026;5,00;\"a\n02-03-2026;1,00;b\n", 2, "cudzysłów nie został zamknięty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Default settings are used, and under them "12.50" is refused as an amount.
    CsvSettings settings;
    CsvLayout layout;
    layout.date = 0;
    layout.amount = 1;
    layout.description = {2};
    try {
      // A single faulty row makes the whole read throw, so no rows are returned.
      readCsv(c.text, settings, layout);
      ADD_FAILURE() << "read without error";
    } catch (const StatementFormatError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_EQ(utf8(error.what()), c.reason);
    }
  }
}

TEST(CsvDetection, AFileWithoutDatesIsRefused) {
  // Neither input has a field that reads as a date, and an empty input is refused as well.
  EXPECT_THROW(detectCsv("a;b;c\n1;2;3\n"), StatementFormatError);
  EXPECT_THROW(detectCsv(""), StatementFormatError);
}

TEST(StatementValues, AmountsAreReadExactlyOrRefused) {
  struct Case {
    const char* field;
    char mark;
    std::optional<double> value;
  };
  // With the mark ',', a point groups thousands, but "1.23,00" with a two-digit group fails. A
  // third decimal digit and an empty field also fail, while a trailing "PLN" or "zł" is accepted.
  const Case cases[] = {
      {"1 234,50 PLN", ',', 1234.5}, {"-1.234,50", ',', -1234.5}, {"+7,5", ',', 7.5},
      {"1,234.50", '.', 1234.5},     {"12.50", ',', std::nullopt}, {"1.23,00", ',', std::nullopt},
      {"5,123", ',', std::nullopt},  {"", ',', std::nullopt},      {"12 zł", ',', 12.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // common::cp converts the UTF-8 "zł" case, and results are compared as exact optional values.
    EXPECT_EQ(readStatementAmount(common::cp(c.field), c.mark), c.value);
  }
}

}  // namespace
}  // namespace budget

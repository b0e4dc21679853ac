/*
 * Tests for building printable tables from a period: one ledger's rows (ledgerPrintTable),
 * per-group sums for expenses (balancePrintTable) and plans (forecastPrintTable), the budget
 * status lines, the shopping list and the notes. buildPrintDocument joins the ticked items into
 * titled tables, with ranges from the PrintSelection's date pairs and a header line. Cells come
 * back in CP1250 and are converted to UTF-8 by utf8Rows before comparison. As the titles and
 * header show, the fixture's today is 15-03-2011. It also names its user "Łucja" and its period
 * "Marzec".
 */
#include "budget/reports/print_tables.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "tests/core/reports/report_fixture.h"

namespace {

using namespace budget;
using common::PrintTable;
using reports_testing::ReportFixture;
using K = LedgerKind;
using Row = std::vector<std::string>;

// A table's rows in UTF-8, so expectations read as the paper does.
std::vector<Row> utf8Rows(const PrintTable& table) {
  // Only the cells are converted; the table's widths are read from the PrintTable itself.
  std::vector<Row> rows;
  for (const Row& row : table.rows) {
    Row converted;
    for (const std::string& cell : row) converted.push_back(common::cp1250ToUtf8(cell));
    rows.push_back(converted);
  }
  return rows;
}

// Both ends are inclusive, as the rows dated 01-03 and 31-03 show.
const DateRange kMarch{"01-03-2011", "31-03-2011"};

// Row 0 holds the column titles. Widths are per column, and the bank account's operation column is
// wider (150).
TEST(LedgerPrintTable, ColumnsOfEveryLedger) {
  struct Case {
    K kind;
    Row titles;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {K::Rozchod, {"DATA", "WARTOŚĆ", "GRUPA", "OPIS"}, {70, 70, 100, 350}},
      {K::Przychod, {"DATA", "WARTOŚĆ", "OPIS"}, {70, 70, 350}},
      {K::Dlugi, {"DATA", "WARTOŚĆ", "RODZAJ", "OPIS"}, {70, 70, 100, 350}},
      {K::Planowanie, {"TERMIN", "WARTOŚĆ", "RODZAJ", "OPIS"}, {70, 70, 100, 350}},
      {K::Ror2, {"DATA", "WARTOŚĆ", "RODZAJ OPERACJI", "OPIS"}, {70, 70, 150, 350}},
  };
  ReportFixture f;
  for (const Case& c : cases) {
    const PrintTable table = ledgerPrintTable(f.period(), f.names(), c.kind, kMarch, ',');
    EXPECT_EQ(utf8Rows(table).at(0), c.titles) << static_cast<int>(c.kind);
    EXPECT_EQ(table.widths, c.widths) << static_cast<int>(c.kind);
  }
}

// The April row and the unreadable date are left out. The two rows that remain keep ledger order
// (31-03 before 01-03, no sorting), giving titles, two rows and totals, 4 rows in all.
TEST(LedgerPrintTable, RowsWithinTheRangeInLedgerOrder) {
  ReportFixture f;
  f.add(K::Rozchod, "31-03-2011", 12.5, 1, "koniec")
      .add(K::Rozchod, "01-04-2011", 1.0, 1, "za późno")
      .add(K::Rozchod, "xx-03-2011", 2.0, 1, "nieczytelna")
      .add(K::Rozchod, "01-03-2011", 3.0, 32, "początek");
  const auto rows = utf8Rows(ledgerPrintTable(f.period(), f.names(), K::Rozchod, kMarch, ','));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], (Row{"31-03-2011", "12,50", "ŻYWNOŚĆ   ", "koniec"}));
  EXPECT_EQ(rows[2][0], "01-03-2011");
  EXPECT_EQ(rows[2][2], common::cp1250ToUtf8(groupName(f.names(), 32).str()));
  // A totals line of the printed rows closes the table.
  EXPECT_EQ(rows[3], (Row{"RAZEM", "15,50", "", ""}));
}

TEST(LedgerPrintTable, IncomeHasNoKindAndDoneRowsShowTheirName) {
  ReportFixture f;
  f.add(K::Przychod, "02-03-2011", 100.0, 0, "pensja")
      .add(K::Planowanie, "02-03-2011", 5.0, kDoneGroupCode, "już");
  // Income rows have three cells, with no group.
  EXPECT_EQ(utf8Rows(ledgerPrintTable(f.period(), f.names(), K::Przychod, kMarch, ','))[1],
            (Row{"02-03-2011", "100,00", "pensja"}));
  // A planned row with the done code shows the "DOKONANE" name in its kind column.
  EXPECT_EQ(utf8Rows(ledgerPrintTable(f.period(), f.names(), K::Planowanie, kMarch, ','))[1][2],
            "DOKONANE  ");
}

TEST(LedgerPrintTable, FromLaterThanToSelectsNothing) {
  ReportFixture f;
  f.add(K::Rozchod, "15-03-2011", 1.0, 1);
  const DateRange reversed{"31-03-2011", "01-03-2011"};
  // A range that ends before it starts matches no row, and the table is then the titles row alone,
  // with no totals line.
  EXPECT_EQ(ledgerPrintTable(f.period(), f.names(), K::Rozchod, reversed, ',').rows.size(), 1u);
}

TEST(GroupPrintTables, BalanceShowsCountAloneForAGroupSummingToZero) {
  ReportFixture f;
  f.add(K::Rozchod, "02-03-2011", 30.0, 1)
      .add(K::Rozchod, "03-03-2011", 10.0, 2)
      .add(K::Rozchod, "04-03-2011", 10.0, 3)
      .add(K::Rozchod, "05-03-2011", -10.0, 3)
      .add(K::Rozchod, "05-04-2011", 500.0, 2);  // outside the range
  const auto rows = utf8Rows(balancePrintTable(f.period(), f.names(), kMarch, ','));
  // The titles, one row per group, including empty ones, and the totals come to 62 rows. The
  // totals sit at index 61.
  ASSERT_EQ(rows.size(), 62u);
  // Four March rows: 30 + 10 + 10 - 10 = 40, the total that the percentages use.
  EXPECT_EQ(rows[61], (Row{"RAZEM", "4", "40,00", "100,00"}));
  EXPECT_EQ(rows[0], (Row{"RODZAJ", "ILOŚĆ", "WARTOŚĆ", "PROCENT"}));
  // 30 / 40 = 75%, and group 2's 10 / 40 = 25%.
  EXPECT_EQ(rows[1], (Row{"ŻYWNOŚĆ   ", "1", "30,00", "75,00"}));
  EXPECT_EQ(rows[2][1], "1");
  EXPECT_EQ(rows[2][3], "25,00");
  // Group 3 has two rows that cancel out, so only its count is shown, with value and percent
  // blank. A group with no rows shows "0".
  EXPECT_EQ(rows[3], (Row{rows[3][0], "2", "", ""}));
  EXPECT_EQ(rows[4], (Row{rows[4][0], "0", "", ""}));
}

TEST(GroupPrintTables, BalanceListsExpensesWithoutAGroupAsTheBudgetStatusCountsThem) {
  ReportFixture f;
  f.add(K::Rozchod, "02-03-2011", 30.0, 1)
      .add(K::Rozchod, "03-03-2011", 50.0, kDoneGroupCode)
      .add(K::Rozchod, "04-03-2011", 20.0, 0)
      .add(K::Rozchod, "05-04-2011", 70.0, kDoneGroupCode);  // outside the range
  const auto rows = utf8Rows(balancePrintTable(f.period(), f.names(), kMarch, ','));
  // The done code and code 0 each get a row after the 60 groups and before the totals, so 64 rows.
  ASSERT_EQ(rows.size(), 64u);
  EXPECT_EQ(rows[1], (Row{"ŻYWNOŚĆ   ", "1", "30,00", "30,00"}));
  // The total is 30 + 50 + 20 = 100, so each percent equals its value.
  EXPECT_EQ(rows[61], (Row{"DOKONANE  ", "1", "50,00", "50,00"}));
  EXPECT_EQ(rows[62], (Row{"BEZ GRUPY", "1", "20,00", "20,00"}));
  // Every expense of the range is on the printout, as in the status's "B. Rozchód".
  EXPECT_EQ(rows[63], (Row{"RAZEM", "3", "100,00", "100,00"}));
}

TEST(GroupPrintTables, PercentIsADashWhenTheTotalIsZero) {
  ReportFixture f;
  // The total is 20 - 20 = 0, so every percent is "-" while the values still print.
  f.add(K::Rozchod, "02-03-2011", 20.0, 1).add(K::Rozchod, "03-03-2011", -20.0, 2);
  const auto rows = utf8Rows(balancePrintTable(f.period(), f.names(), kMarch, ','));
  EXPECT_EQ(rows[1], (Row{rows[1][0], "1", "20,00", "-"}));
  EXPECT_EQ(rows[2], (Row{rows[2][0], "1", "-20,00", "-"}));
}

TEST(GroupPrintTables, ForecastSkipsDoneRowsAndShowsZeroSums) {
  ReportFixture f;
  f.add(K::Planowanie, "02-03-2011", 40.0, 1)
      .add(K::Planowanie, "02-03-2011", 7.0, 2)
      .add(K::Planowanie, "03-03-2011", -7.0, 2)
      .add(K::Planowanie, "03-03-2011", 60.0, kDoneGroupCode)
      .add(K::Planowanie, "04-03-2011", 60.0, 33);
  // The done row (60) is left out. The total is 40 + 7 - 7 + 60 (code 33) = 100 over 4 rows.
  const auto rows = utf8Rows(forecastPrintTable(f.period(), f.names(), kMarch, ','));
  EXPECT_EQ(rows[1], (Row{rows[1][0], "1", "40,00", "40,00"}));
  // Unlike the balance, a forecast group that sums to zero shows "0,00" and its percent.
  EXPECT_EQ(rows[2], (Row{rows[2][0], "2", "0,00", "0,00"}));
  EXPECT_EQ(rows[32][2], "60,00");  // code 33 is the 32nd group
  EXPECT_EQ(rows[31], (Row{rows[31][0], "0", "", ""}));
  EXPECT_EQ(rows.back(), (Row{"RAZEM", "4", "100,00", "100,00"}));  // the done row left out
}

TEST(BudgetStatusPrintTable, LinesTitlesAndValues) {
  ReportFixture f;
  f.add(K::Przychod, "01-03-2011", 100.0)
      .add(K::Rozchod, "02-03-2011", 40.0, 1)
      .add(K::Dlugi, "03-03-2011", 25.0, 1)  // DŁUG
      .add(K::Dlugi, "16-03-2011", 99.0, 2)  // after the day
      .add(K::Ror2, "04-03-2011", 10.0, 1);
  // The status is counted up to the given day, so the debt dated 16-03 is left out.
  const auto rows = utf8Rows(budgetStatusPrintTable(f.period(), "15-03-2011", ','));
  ASSERT_EQ(rows.size(), 35u);
  EXPECT_EQ(rows[0], (Row{"OPIS", "WARTOŚĆ", "ILOŚĆ ELEMENTÓW"}));
  EXPECT_EQ(rows[1][1], "100,00");
  // Line C is A - B = 100 - 40 = 60, with "n.d." in place of a count.
  EXPECT_EQ(rows[3], (Row{rows[3][0], "60,00", "n.d."}));
  EXPECT_EQ(rows[4][1], "0,00");
  EXPECT_EQ(rows[5][1], "25,00");
  // Line H = C - D + E = 60 - 0 + 25 = 85.
  EXPECT_EQ(rows[8][1], "85,00");
  // Each account block takes 8 rows: ROR 1 from 11, ROR 2 from 19, ROR 3 from 27, ending at 35
  // rows.
  EXPECT_EQ(rows[11], (Row{"Stan ROR 1", "", ""}));
  EXPECT_EQ(rows[12][0], "a. Zasilenie konta łącznie");
  EXPECT_EQ(rows[19][0].rfind("Stan ROR 2:", 0), 0u);
  // The label is padded to a fixed 53 bytes in CP1250.
  EXPECT_EQ(common::utf8ToCp1250(rows[20][0]).size(), 53u);
  EXPECT_EQ(rows[20][1], "10,00");
  EXPECT_EQ(rows[26][1], "10,00");
  EXPECT_EQ(rows[27][0].rfind("Stan ROR 3:", 0), 0u);
}

TEST(NotebookPrintTables, BlankItemsAndUndatedNotesAreLeftOut) {
  ShoppingList list;
  list.items[3] = "chleb";
  list.items[7] = "   ";
  list.items[9] = common::cp("masło & sól");
  // Items holding only spaces are dropped, and the rest keep list order under the "DO KUPIENIA"
  // title.
  EXPECT_EQ(utf8Rows(shoppingListPrintTable(list)),
            (std::vector<Row>{{"DO KUPIENIA"}, {"chleb"}, {"masło & sól"}}));
  Notes notes;
  notes[0].text = "bez daty";
  notes[2].date = "01-02-2011";
  notes[2].text = "dentysta\r\ngodz. 10";
  notes[5].date = "   ";
  notes[5].text = "pusta data";
  // Notes with no date or a blank date are dropped, even with text. A kept note's line break stays
  // inside its cell.
  const PrintTable table = notesPrintTable(notes);
  EXPECT_EQ(table.widths, (std::vector<int>{70, 600}));
  EXPECT_EQ(utf8Rows(table),
            (std::vector<Row>{{"TERMIN", "NOTATKA"}, {"01-02-2011", "dentysta\r\ngodz. 10"}}));
}

std::vector<std::string> titles(const PrintDocument& document) {
  std::vector<std::string> result;
  // Titles converted to UTF-8, in document order.
  for (const common::TitledTable& item : document.items)
    result.push_back(common::cp1250ToUtf8(item.title));
  return result;
}

TEST(PrintDocument, ItemsInPrintingOrderAndEmptyLedgersLeftOut) {
  ReportFixture f;
  f.add(K::Rozchod, "02-03-2011", 1.0, 1).add(K::Ror3, "02-03-2011", 1.0, 1);
  PrintSelection selection;
  // With every item ticked, ledgers with no rows are left out, while balance, forecast, status,
  // list and notes appear even when empty. Only pair 0 is filled, yet every ranged title shows it,
  // so the default selection shares one range.
  selection.items.fill(true);
  selection.from[0] = "01-03-2011";
  selection.to[0] = "31-03-2011";
  selection.periodName = false;
  const PrintDocument document = buildPrintDocument(selection, f.session, f.formats(), "w");
  EXPECT_EQ(titles(document),
            (std::vector<std::string>{
                "ROZCHÓD    dane z przedzialu od 01-03-2011 do 31-03-2011   ",
                "RACHUNEK BANKOWY 3   dane z przedzialu od 01-03-2011 do 31-03-2011   ",
                "BILANS    dane z przedzialu od 01-03-2011 do 31-03-2011   ",
                "PROGNOZA    dane z przedzialu od 01-03-2011 do 31-03-2011   ",
                "STAN BUDŻETU    na dzień 15-03-2011   ",
                "LISTA ZAKUPÓW    ",
                "NOTATKI    ",
            }));
}

TEST(PrintDocument, EachItemTakesItsOwnDatesUnlessTheyAreShared) {
  ReportFixture f;
  f.add(K::Przychod, "02-03-2011", 1.0);
  PrintSelection selection;
  selection.item(PrintItem::Rozchod) = true;
  selection.item(PrintItem::Przychod) = true;
  selection.item(PrintItem::Prognoza) = true;
  f.add(K::Rozchod, "02-03-2011", 1.0, 1);
  // Items use their own pairs: Rozchod pair 0, Przychod pair 1, Prognoza pair 6.
  selection.from = {"01-01-2011", "02-02-2011", "", "", "", "", "03-03-2011", "", ""};
  selection.to = {"31-01-2011", "28/02/2011", "", "", "", "", "bad", "", ""};
  selection.periodName = false;
  selection.sameDates = false;
  // "28/02/2011" is read and printed with dashes, while the unreadable "bad" end becomes today,
  // 15-03-2011.
  EXPECT_EQ(titles(buildPrintDocument(selection, f.session, f.formats(), "")),
            (std::vector<std::string>{
                "ROZCHÓD    dane z przedzialu od 01-01-2011 do 31-01-2011   ",
                "PRZYCHÓD    dane z przedzialu od 02-02-2011 do 28-02-2011   ",
                "PROGNOZA    dane z przedzialu od 03-03-2011 do 15-03-2011   ",
            }));
  // Sharing dates puts pair 0's range on every item.
  selection.sameDates = true;
  EXPECT_EQ(titles(buildPrintDocument(selection, f.session, f.formats(), ""))[1],
            "PRZYCHÓD    dane z przedzialu od 01-01-2011 do 31-01-2011   ");
}

TEST(PrintDocument, EmptyFieldsMeanTodayAndTheDebtsCountUpToIt) {
  ReportFixture f;
  f.add(K::Dlugi, "15-03-2011", 70.0, 1)     // DŁUG today
      .add(K::Dlugi, "10-03-2011", 20.0, 2)  // POŻYCZKA
      .add(K::Dlugi, "16-03-2011", 5.0, 1)   // tomorrow
      .add(K::Przychod, "15-03-2011", 10.0);
  PrintSelection selection;
  selection.item(PrintItem::StanBudzetu) = true;
  // All date fields are empty, so the status is counted on today. The 15-03 debt is counted and
  // the 16-03 one is not.
  const PrintDocument document = buildPrintDocument(selection, f.session, f.formats(), "");
  ASSERT_EQ(document.items.size(), 1u);
  const auto rows = utf8Rows(document.items[0].table);
  EXPECT_EQ(rows[1][1], "10,00");  // A
  EXPECT_EQ(rows[4][1], "20,00");  // D
  EXPECT_EQ(rows[5][1], "70,00");  // E
  // C = A - B = 10 - 0, and H = 10 - 20 + 70 = 60.
  EXPECT_EQ(rows[8][1], "60,00");  // H = C - D + E
}

TEST(PrintDocument, HeaderAndPeriodTextFollowTheOptions) {
  ReportFixture f;
  PrintSelection selection;
  selection.item(PrintItem::Notatnik) = true;
  PrintDocument document = buildPrintDocument(selection, f.session, f.formats(), "www.adres.pl");
  // The header joins the given program text, the user name and the print date, in that order. The
  // period name is added to each title.
  EXPECT_EQ(common::cp1250ToUtf8(document.headerText),
            "www.adres.pl   użytkownik: Łucja   data wydruku: 15-03-2011    ");
  EXPECT_EQ(titles(document)[0], "NOTATKI    wydruk okresu: Marzec");
  selection.programHeader = false;
  selection.userName = false;
  selection.periodName = false;
  document = buildPrintDocument(selection, f.session, f.formats(), "www.adres.pl");
  // With only the print date left, the header holds it alone. With that also off, the header is
  // empty.
  EXPECT_EQ(document.headerText, "data wydruku: 15-03-2011    ");
  EXPECT_EQ(titles(document)[0], "NOTATKI    ");
  selection.printDate = false;
  EXPECT_EQ(buildPrintDocument(selection, f.session, f.formats(), "x").headerText, "");
}

TEST(PrintSelectionRules, NotebookPresetKeepsTheAccounts) {
  PrintSelection selection;
  selection.items.fill(true);
  // Only the three bank account items remain ticked.
  untickAllButAccounts(selection);
  for (int i = 0; i < kPrintItemCount; ++i) {
    const auto item = static_cast<PrintItem>(i);
    const bool account =
        item == PrintItem::Ror1 || item == PrintItem::Ror2 || item == PrintItem::Ror3;
    EXPECT_EQ(selection.item(item), account) << i;
  }
}

}  // namespace

namespace {

TEST(PrintSelectionDates, ThePeriodSpanFillsEveryPair) {
  ReportFixture f;
  // A period with no rows has no span.
  EXPECT_FALSE(budget::periodDateSpan(f.period()).has_value());
  f.add(K::Rozchod, "15-03-2011", 1.0, 1)
      .add(K::Przychod, "01-03-2011", 1.0)
      .add(K::Ror3, "31-03-2011", 1.0, 1)
      .add(K::Dlugi, "99-99-20xx", 1.0, 1)  // unreadable: moves no end
      .add(K::Planowanie, "02-04-2011", 1.0, 1);
  // The span takes the earliest and latest readable date over all ledgers; the unreadable one
  // moves neither end.
  const auto span = budget::periodDateSpan(f.period());
  ASSERT_TRUE(span.has_value());
  EXPECT_EQ(span->from.str(), "01-03-2011");
  EXPECT_EQ(span->to.str(), "02-04-2011");
  budget::PrintSelection selection;
  budget::fillDatePairs(selection, *span);
  for (int pair = 0; pair < budget::kPrintDatePairCount; ++pair) {
    EXPECT_EQ(selection.from[static_cast<std::size_t>(pair)], "01-03-2011");
    EXPECT_EQ(selection.to[static_cast<std::size_t>(pair)], "02-04-2011");
  }
  // A whole month is printed, not the one day empty fields stand for.
  const auto rows = budget::ledgerPrintTable(
      f.period(), f.names(), K::Rozchod,
      budget::printItemRange(selection, budget::PrintItem::Rozchod, f.formats()), ',');
  // printItemRange reads the filled pair, so the 15-03 row is printed. The table is titles, the
  // row and the totals.
  EXPECT_EQ(rows.rows.size(), 3u);  // titles, the row, the totals
}

TEST(PrintSelectionDates, TheItemOfEachPrintingTab) {
  using budget::PrintItem;
  // Tab 1 is the balance, tab 2 the status, each ledger tab its ledger, and tab 10 the forecast.
  // Tabs 0 and 11 have no print item.
  EXPECT_EQ(budget::printItemOfTab(1), PrintItem::Bilans);
  EXPECT_EQ(budget::printItemOfTab(2), PrintItem::StanBudzetu);
  EXPECT_EQ(budget::printItemOfTab(budget::ledgerTabIndex(K::Rozchod)), PrintItem::Rozchod);
  EXPECT_EQ(budget::printItemOfTab(budget::ledgerTabIndex(K::Ror2)), PrintItem::Ror2);
  EXPECT_EQ(budget::printItemOfTab(budget::ledgerTabIndex(K::Planowanie)), PrintItem::Planowanie);
  EXPECT_EQ(budget::printItemOfTab(10), PrintItem::Prognoza);
  EXPECT_FALSE(budget::printItemOfTab(0).has_value());
  EXPECT_FALSE(budget::printItemOfTab(11).has_value());
}

}  // namespace

namespace {

TEST(PrintDocument, GroupsWithoutRowsArePrintedOnlyWhenAsked) {
  ReportFixture f;
  f.add(K::Rozchod, "02-03-2011", 30.0, 1).add(K::Planowanie, "03-03-2011", 5.0, 2);
  budget::PrintSelection selection;
  selection.item(budget::PrintItem::Bilans) = true;
  selection.item(budget::PrintItem::Prognoza) = true;
  selection.from[0] = "01-03-2011";
  selection.to[0] = "31-03-2011";
  const auto tables = [&] {
    const budget::PrintDocument document =
        budget::buildPrintDocument(selection, f.session, f.formats(), "");
    return std::pair(utf8Rows(document.items.at(0).table), utf8Rows(document.items.at(1).table));
  };
  // In a document built from a default selection, groups without rows are left out: the balance
  // keeps only group 1 and the totals, and the forecast keeps one group row.
  const auto [balance, forecast] = tables();
  EXPECT_EQ(balance, (std::vector<Row>{{"RODZAJ", "ILOŚĆ", "WARTOŚĆ", "PROCENT"},
                                       {"ŻYWNOŚĆ   ", "1", "30,00", "100,00"},
                                       {"RAZEM", "1", "30,00", "100,00"}}));
  EXPECT_EQ(forecast.size(), 3u);
  EXPECT_EQ(forecast[1][0], "ODZIEŻ    ");
  selection.emptyGroups = true;
  // Asking for empty groups brings the balance back to the full 62 rows of balancePrintTable.
  EXPECT_EQ(tables().first.size(), 62u);
}

}  // namespace

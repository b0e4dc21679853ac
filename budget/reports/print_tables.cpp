/*
 * Builds the printable tables and the whole print document from the ticked items of a
 * PrintSelection. buildPrintDocument walks PrintItem in order and asks printedItem for each ticked
 * one; printedItem resolves the item's date range and picks the ledger, balance, forecast, status,
 * shopping-list or notes table. Every PrintTable starts with a title row from withColumns whose
 * widths fix the column count, and data rows are pushed with that many cells. The balance and
 * forecast tables end with a totals row, which dropEmptyGroupRows relies on being last.
 */
#include "budget/reports/print_tables.h"

#include <algorithm>

#include "budget/analysis/budget_status.h"
#include "budget/analysis/group_analysis.h"
#include "budget/data/session.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/amount.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {
namespace {

using common::cp;
using common::PrintTable;

// Width to which padded fills the second and third account titles.
constexpr std::size_t kStatusTitleWidth = 53;

bool blank(std::string_view text) {
  // A text of only blanks, tabs or line breaks counts as blank, and so does an empty one.
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The printed word for a totals line.
constexpr const char* kTotalLabel = "RAZEM";

// Row 0 of the result is the column titles, so code that looks at data rows starts from index 1.
PrintTable withColumns(std::initializer_list<std::pair<const char*, int>> columns) {
  PrintTable table;
  std::vector<std::string> titles;
  for (const auto& [title, width] : columns) {
    titles.push_back(cp(title));
    table.widths.push_back(width);
  }
  table.rows.push_back(std::move(titles));
  return table;
}

// Amounts, counts and shares line up at their right edge.
void alignRight(PrintTable& table, std::initializer_list<std::size_t> columns) {
  // Every column is reset to left before the listed ones are set right, so this call replaces any
  // earlier alignment and must come after withColumns.
  table.align.assign(table.widths.size(), common::CellAlign::Left);
  for (const std::size_t column : columns) table.align[column] = common::CellAlign::Right;
}

PrintTable ledgerColumns(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Rozchod:
      return withColumns({{"DATA", 70}, {"WARTOŚĆ", 70}, {"GRUPA", 100}, {"OPIS", 350}});
    case LedgerKind::Przychod:
      return withColumns({{"DATA", 70}, {"WARTOŚĆ", 70}, {"OPIS", 350}});
    case LedgerKind::Dlugi:
      return withColumns({{"DATA", 70}, {"WARTOŚĆ", 70}, {"RODZAJ", 100}, {"OPIS", 350}});
    case LedgerKind::Planowanie:
      return withColumns({{"TERMIN", 70}, {"WARTOŚĆ", 70}, {"RODZAJ", 100}, {"OPIS", 350}});
    default:
      // The three bank accounts share this layout.
      return withColumns({{"DATA", 70}, {"WARTOŚĆ", 70}, {"RODZAJ OPERACJI", 150}, {"OPIS", 350}});
  }
}

PrintTable groupColumns() {
  PrintTable table =
      withColumns({{"RODZAJ", 100}, {"ILOŚĆ", 70}, {"WARTOŚĆ", 70}, {"PROCENT", 70}});
  alignRight(table, {1, 2, 3});
  return table;
}

// The totals line under a group table: every row the groups count, with
// its sum, as the whole the shares are taken of.
void addGroupTotal(PrintTable& table, const Ledger& ledger, const DateRange& range, bool skipDone,
                   char separator) {
  int count = 0;
  double sum = 0.0;
  const RangeTest test(range);
  for (const LedgerEntry& row : ledger) {
    // With skipDone, rows coded kDoneGroupCode are left out of both count and sum; rows outside
    // the range never count.
    if ((skipDone && row.code == kDoneGroupCode) || !test.contains(row.date)) continue;
    count += 1;
    sum += row.amount;
  }
  // The share column shows 100, or "-" when the sum is zero, since this row is the whole.
  table.rows.push_back({kTotalLabel, std::to_string(count), common::formatAmount(sum, separator),
                        sum == 0.0 ? "-" : common::formatAmount(100.0, separator)});
}

// Sixty group rows; emptyRow decides which groups show their count alone.
template <typename ShowsCountAlone>
PrintTable groupTable(const Ledger& ledger, const GroupNames& names, const DateRange& range,
                      bool skipDone, char separator, ShowsCountAlone showsCountAlone) {
  // addRowsToGroups fills the totals and returns the sum the shares are taken of; a zero total
  // prints "-" rather than dividing by zero.
  GroupTotals totals = emptyGroupTotals(names);
  const double total = addRowsToGroups(ledger, &range, skipDone, totals);
  PrintTable table = groupColumns();
  for (const GroupTotal& entry : totals) {
    // Columns 2 and 3 start empty and stay so for groups that show their count alone.
    std::vector<std::string> row{entry.name.str(), std::to_string(entry.count), {}, {}};
    if (!showsCountAlone(entry)) {
      row[2] = common::formatAmount(entry.sum, separator);
      // Example: a group summing 25 out of a total of 200 prints a share of 12.5, written with the
      // given decimal separator.
      row[3] = total == 0.0 ? "-" : common::formatAmount(entry.sum / total * 100.0, separator);
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

// The expense rows within the range whose code names no expense group: the
// balance tab and the budget status count them in the expenses, so the
// printout lists them below the groups, "DOKONANE" (code 31) apart from
// any other code, rather than leaving them out.
void addUngroupedExpenseRows(PrintTable& table, const Ledger& expenses, const GroupNames& names,
                             const DateRange& range, char separator) {
  struct Ungrouped {
    std::string name;
    int count = 0;
    double sum = 0.0;
  };
  Ungrouped done{groupName(names, kDoneGroupCode).str()};
  Ungrouped other{cp("BEZ GRUPY")};
  double total = 0.0;
  const RangeTest test(range);
  for (const LedgerEntry& row : expenses) {
    if (!test.contains(row.date)) continue;
    // The total takes every row in the range, grouped or not, so the shares here are taken of the
    // same whole as the group rows' shares.
    total += row.amount;
    // Rows whose code has a group position are already counted in the group rows above.
    if (groupPosition(row.code)) continue;
    Ungrouped& entry = row.code == kDoneGroupCode ? done : other;
    entry.count += 1;
    entry.sum += row.amount;
  }
  for (const Ungrouped* entry : {&done, &other}) {
    // An ungrouped line appears only when it has rows, so dropEmptyGroupRows never meets it with a
    // count of "0".
    if (entry->count == 0) continue;
    table.rows.push_back(
        {entry->name, std::to_string(entry->count), common::formatAmount(entry->sum, separator),
         total == 0.0 ? "-" : common::formatAmount(entry->sum / total * 100.0, separator)});
  }
}

std::string padded(std::string text) {
  // Longer texts are left as they are, not cut.
  if (text.size() < kStatusTitleWidth) text.append(kStatusTitleWidth - text.size(), ' ');
  return text;
}

// Column 0 of the printed status: the first account's lines as they are,
// the other two accounts' lines padded like the tab's titles.
std::array<std::string, kStatusLineCount> statusPrintTitles() {
  std::array<std::string, kStatusLineCount> titles = budgetStatusTitles();
  constexpr std::size_t kFirstAccountLine = 10;
  constexpr std::size_t kAccountLines = 8;
  for (std::size_t line = kFirstAccountLine; line < kFirstAccountLine + kAccountLines; ++line) {
    const auto end = titles[line].find_last_not_of(' ');
    titles[line].erase(end + 1);
  }
  titles[kFirstAccountLine] = "Stan ROR 1";
  titles[kFirstAccountLine + kAccountLines] = padded("Stan ROR 2:");
  titles[kFirstAccountLine + 2 * kAccountLines] = padded("Stan ROR 3:");
  return titles;
}

std::string rangeText(const DateRange& range) {
  return cp("dane z przedzialu od ") + range.from.str() + " do " + range.to.str() + "   ";
}

std::string ledgerItemTitle(PrintItem item) {
  switch (item) {
    case PrintItem::Rozchod:
      return cp("ROZCHÓD    ");
    case PrintItem::Przychod:
      return cp("PRZYCHÓD    ");
    case PrintItem::Dlugi:
      return cp("DŁUGI/POŻYCZKI    ");
    case PrintItem::Planowanie:
      return cp("PLANOWANE WYDATKI    ");
    case PrintItem::Ror1:
      return "RACHUNEK BANKOWY 1   ";
    case PrintItem::Ror2:
      return "RACHUNEK BANKOWY 2   ";
    case PrintItem::Ror3:
      return "RACHUNEK BANKOWY 3   ";
    case PrintItem::Bilans:
      return "BILANS    ";
    default:
      return "PROGNOZA    ";
  }
}

// Maps the seven ledger items to LedgerKind by shifting the enum value by one.
LedgerKind ledgerOf(PrintItem item) { return static_cast<LedgerKind>(static_cast<int>(item) + 1); }

// Relies on the seven ledger items coming first in PrintItem.
bool isLedgerItem(PrintItem item) { return item <= PrintItem::Ror3; }

std::string headerText(const PrintSelection& selection, const Session& session,
                       const common::Formats& formats, std::string_view webAddress) {
  std::string text;
  // Each part ends in three blanks so that parts printed next to each other stay apart.
  if (selection.programHeader) text += std::string(webAddress) + "   ";
  if (selection.userName) text += cp("użytkownik: ") + session.db().ownerName.str() + "   ";
  if (selection.printDate) {
    text += "data wydruku: " + common::todayText(formats).str() + " " + "   ";
  }
  return text;
}

std::string periodText(const PrintSelection& selection, const Session& session) {
  // A current period below 1 gives no period text.
  if (!selection.periodName || session.currentPeriod < 1) return {};
  return "wydruk okresu: " + session.db().periodEntry(session.currentPeriod).name.str();
}

// The title and table of one chosen item; none for an empty ledger.
std::optional<common::TitledTable> printedItem(PrintItem item, const PrintSelection& selection,
                                               const Session& session,
                                               const common::Formats& formats) {
  const PeriodData& period = session.period();
  const GroupNames& names = session.db().groupNames;
  const char separator = formats.decimalSeparator();
  if (isLedgerItem(item)) {
    const LedgerKind kind = ledgerOf(item);
    // An empty ledger drops the item, but a ledger whose rows all fall outside the range still
    // prints its title and column row.
    if (period.ledger(kind).empty()) return std::nullopt;
    const DateRange range = printItemRange(selection, item, formats);
    return common::TitledTable{ledgerItemTitle(item) + rangeText(range),
                               ledgerPrintTable(period, names, kind, range, separator)};
  }
  switch (item) {
    case PrintItem::Bilans:
    case PrintItem::Prognoza: {
      const DateRange range = printItemRange(selection, item, formats);
      common::TitledTable printed{ledgerItemTitle(item) + rangeText(range),
                                  item == PrintItem::Bilans
                                      ? balancePrintTable(period, names, range, separator)
                                      : forecastPrintTable(period, names, range, separator)};
      // Group rows with a count of "0" are removed unless emptyGroups is set.
      if (!selection.emptyGroups) dropEmptyGroupRows(printed.table);
      return printed;
    }
    case PrintItem::StanBudzetu: {
      // The status uses statusDay rather than a date pair; an incomplete text stands for today.
      const DateText day = common::normalizeDateOrToday(selection.statusDay, formats);
      return common::TitledTable{cp("STAN BUDŻETU    na dzień ") + day.str() + "   ",
                                 budgetStatusPrintTable(period, day, separator)};
    }
    case PrintItem::ListaZakupow:
      return common::TitledTable{cp("LISTA ZAKUPÓW    "),
                                 shoppingListPrintTable(session.shoppingList)};
    default:
      // Reached only for Notatnik, the last PrintItem.
      return common::TitledTable{"NOTATKI    ", notesPrintTable(session.notes)};
  }
}

}  // namespace

PrintTable ledgerPrintTable(const PeriodData& period, const GroupNames& names, LedgerKind kind,
                            const DateRange& range, char decimalSeparator) {
  PrintTable table = ledgerColumns(kind);
  // Only the amount column lines up right.
  alignRight(table, {1});
  const bool hasCode = kind != LedgerKind::Przychod;
  const RangeTest test(range);
  double sum = 0.0;
  for (const LedgerEntry& entry : period.ledger(kind)) {
    if (!test.contains(entry.date)) continue;
    sum += entry.amount;
    std::vector<std::string> row;
    row.reserve(table.widths.size());
    for (int column = 0; column < kLedgerColumnCount; ++column) {
      if (column == 2 && !hasCode) continue;
      row.push_back(cellText(names, kind, entry, column, decimalSeparator));
    }
    table.rows.push_back(std::move(row));
  }
  // A totals row is added only when at least one row fell within the range; its cells past the
  // amount stay empty.
  if (table.rows.size() > 1) {
    std::vector<std::string> total(table.widths.size());
    total[0] = kTotalLabel;
    total[1] = common::formatAmount(sum, decimalSeparator);
    table.rows.push_back(std::move(total));
  }
  return table;
}

PrintTable balancePrintTable(const PeriodData& period, const GroupNames& names,
                             const DateRange& range, char decimalSeparator) {
  const Ledger& expenses = period.ledger(LedgerKind::Rozchod);
  PrintTable table = groupTable(expenses, names, range, false, decimalSeparator,
                                [](const GroupTotal& entry) { return entry.sum == 0.0; });
  // Ungrouped rows go in before the totals row so that the totals row stays last.
  addUngroupedExpenseRows(table, expenses, names, range, decimalSeparator);
  addGroupTotal(table, expenses, range, false, decimalSeparator);
  return table;
}

PrintTable forecastPrintTable(const PeriodData& period, const GroupNames& names,
                              const DateRange& range, char decimalSeparator) {
  const Ledger& planned = period.ledger(LedgerKind::Planowanie);
  PrintTable table = groupTable(planned, names, range, true, decimalSeparator,
                                [](const GroupTotal& entry) { return entry.count == 0; });
  addGroupTotal(table, planned, range, true, decimalSeparator);
  return table;
}

void dropEmptyGroupRows(PrintTable& table) {
  // With fewer than three rows there is nothing between the title row and the totals row.
  if (table.rows.size() < 3) return;
  const auto first = table.rows.begin() + 1;
  const auto totals = table.rows.end() - 1;
  // Only rows between the title row and the last row are tested, so the totals row stays even when
  // its count is "0".
  table.rows.erase(std::remove_if(first, totals, [](const auto& row) { return row[1] == "0"; }),
                   totals);
}

PrintTable budgetStatusPrintTable(const PeriodData& period, std::string_view day,
                                  char decimalSeparator) {
  // Every row, the debts included, counts up to the same resolved day.
  const StatusLines lines = budgetStatusLines(ComputeBudgetStatus(period, day), decimalSeparator);
  const auto titles = statusPrintTitles();
  PrintTable table = withColumns({{"OPIS", 300}, {"WARTOŚĆ", 70}, {"ILOŚĆ ELEMENTÓW", 120}});
  alignRight(table, {1, 2});
  for (std::size_t line = 0; line < lines.size(); ++line) {
    // Column 0 comes from the print titles instead of the status lines; cells 1 and 2 are the
    // value and the element count.
    table.rows.push_back({titles[line], lines[line][1], lines[line][2]});
  }
  return table;
}

PrintTable shoppingListPrintTable(const ShoppingList& list) {
  PrintTable table = withColumns({{"DO KUPIENIA", 500}});
  for (const auto& item : list.items) {
    if (!blank(item)) table.rows.push_back({item.str()});
  }
  return table;
}

PrintTable notesPrintTable(const Notes& notes) {
  PrintTable table = withColumns({{"TERMIN", 70}, {"NOTATKA", 600}});
  for (const Note& note : notes) {
    // Notes with a blank date are left out of the printout.
    if (!blank(note.date)) table.rows.push_back({note.date.str(), note.text.str()});
  }
  return table;
}

PrintDocument buildPrintDocument(const PrintSelection& selection, const Session& session,
                                 const common::Formats& formats, std::string_view webAddress) {
  PrintDocument document;
  document.headerText = headerText(selection, session, formats, webAddress);
  const std::string period = periodText(selection, session);
  // Items print in PrintItem order, whatever order they were ticked in.
  for (int i = 0; i < kPrintItemCount; ++i) {
    const auto item = static_cast<PrintItem>(i);
    if (!selection.item(item)) continue;
    if (auto printed = printedItem(item, selection, session, formats)) {
      // The period text is appended to every item's title, not printed once for the document.
      printed->title += period;
      document.items.push_back(std::move(*printed));
    }
  }
  return document;
}

}  // namespace budget

// The texts of the grids and messages, and the read-back rules of the entry
// dialogs.

#include <gtest/gtest.h>

#include "budget/data/session.h"
#include "budget/ledgers/bank_accounts.h"
#include "budget/ledgers/entry_forms.h"
#include "budget/ledgers/grid_layout.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"

namespace {

using namespace budget;

std::string utf8(std::string_view cp1250) { return common::cp1250ToUtf8(cp1250); }

// Each case pins the four cells of one row. Column 0 echoes the stored date and column 3 the
// description, both unchanged. Column 1 is the amount with two decimals and the given separator.
// Column 2 is the group name padded to ten characters. It is empty for Przychod, whose third title
// is "n.d.", and for Ror3's code 9, which lies past its six operations.
TEST(LedgerCells, ShowDateAmountCodeNameAndDescription) {
  Session session;
  // Column 2 takes its names from these defaults.
  resetGroupNames(session.db().groupNames);
  const GroupNames& names = session.db().groupNames;
  struct Case {
    LedgerKind kind;
    LedgerEntry entry;
    const char* amount;
    const char* codeName;
  };
  // The amounts are rounded to two decimals, not cut: 0.004 gives "0,00", 99.999 carries up to
  // "100,00", and -12 keeps its sign.
  const Case cases[] = {
      {LedgerKind::Rozchod,
       {DateText("01-03-2011"), 1234.5, 4, Description("czynsz")},
       "1234,50",
       "CZYNSZ    "},
      {LedgerKind::Przychod, {DateText("02-03-2011"), 0.0, 7, Description("pensja")}, "0,00", ""},
      {LedgerKind::Dlugi,
       {DateText("03-03-2011"), -12.0, 2, Description("")},
       "-12,00",
       "POŻYCZKA  "},
      {LedgerKind::Planowanie,
       {DateText("04-03-2011"), 0.004, 31, Description("x")},
       "0,00",
       "DOKONANE  "},
      {LedgerKind::Ror2,
       {DateText("05-03-2011"), 99.999, 5, Description("y")},
       "100,00",
       "%% WINIEN "},
      {LedgerKind::Ror3, {DateText("06-03-2011"), 1.0, 9, Description("z")}, "1,00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(cellText(names, c.kind, c.entry, 0, ','), c.entry.date.str());
    EXPECT_EQ(cellText(names, c.kind, c.entry, 1, ','), c.amount);
    EXPECT_EQ(utf8(cellText(names, c.kind, c.entry, 2, ',')), c.codeName);
    EXPECT_EQ(cellText(names, c.kind, c.entry, 3, ','), c.entry.description.str());
  }
  // Only the separator argument changes the decimal mark, so the same 1234.5 reads "1234.50" with
  // '.'.
  EXPECT_EQ(cellText(names, LedgerKind::Rozchod, cases[0].entry, 1, '.'), "1234.50");
}

// Column 1's title is the same for every kind. Planowanie alone titles its date column "Termin",
// and the three bank kinds share their third title.
TEST(LedgerCells, ColumnTitlesAndMessagesPerLedger) {
  struct Case {
    LedgerKind kind;
    const char* firstTitle;
    const char* thirdTitle;
    const char* empty;
    const char* full;
  };
  const Case cases[] = {
      {LedgerKind::Rozchod, "Data", "Grupa wydatków", "Brak danych w bazie Rozchód",
       "Za dużo danych w bazie"},
      {LedgerKind::Przychod, "Data", "n.d.", "Brak danych w bazie Przychod",
       "Za dużo danych w bazie"},
      {LedgerKind::Dlugi, "Data", "Rodzaj", "Brak danych w bazie Dlugi / Pożyczki",
       "Za dużo danych w bazie"},
      {LedgerKind::Planowanie, "Termin", "Grupa wydatków", "Brak danych w bazie Planowanie",
       "Za dużo danych w bazie"},
      {LedgerKind::Ror1, "Data", "Rodzaj operacji", "Brak danych w bazie Rachunek Bankowy 1",
       "Za dużo danych w bazie Rachunek Bankowy"},
      {LedgerKind::Ror2, "Data", "Rodzaj operacji", "Brak danych w bazie Rachunek Bankowy 2",
       "Za dużo danych w bazie Rachunek Bankowy 2"},
      {LedgerKind::Ror3, "Data", "Rodzaj operacji", "Brak danych w bazie Rachunek Bankowy 3",
       "Za dużo danych w bazie Rachunek Bankowy 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(utf8(columnTitle(c.kind, 0)), c.firstTitle);
    EXPECT_EQ(utf8(columnTitle(c.kind, 1)), "Wartość w PLN");
    EXPECT_EQ(utf8(columnTitle(c.kind, 2)), c.thirdTitle);
    EXPECT_EQ(utf8(emptyLedgerMessage(c.kind)), c.empty);
    EXPECT_EQ(utf8(fullLedgerMessage(c.kind)), c.full);
  }
}

// Only the amount text is read here. A comma or a dot is the decimal mark. A third decimal is cut
// rather than rounded, so "12,345" gives 12.34. An inner blank is skipped, so "1 000" gives 1000.
// A partly readable or empty text gives 0.
TEST(EntryForms, AmountsAreReadAsTyped) {
  struct Case {
    const char* typed;
    double stored;
  };
  // The dialogs refuse what cannot be read; the form reading counts it as 0.
  for (const Case c : {Case{"12,345", 12.34}, Case{"-5", -5.0}, Case{"1 000", 1000.0},
                       Case{"5,x7", 0.0}, Case{"", 0.0}, Case{"250", 250.0}, Case{"0.5", 0.5}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_DOUBLE_EQ(readEntryForm(EntryForm{"", c.typed, 0, ""}).amount, c.stored);
  }
}

// A dotted date is rewritten with '-'. An empty mask, or a date without a two-digit day and month,
// takes today from the fixed formats (15-03-2011). A day that cannot exist, such as 31-02, is kept
// as typed. Text after the ten date characters is dropped. Position 30 on Rozchod's list stores
// code 32, and the 50-character description is cut to 40.
TEST(EntryForms, StoredRowResolvesDateCutsDescriptionAndMapsPosition) {
  testing_support::FixedFormats fixed;
  struct Case {
    const char* typedDate;
    const char* storedDate;
  };
  for (const Case c : {Case{"01.03.2011", "01-03-2011"}, Case{"  -  -    ", "15-03-2011"},
                       Case{"1-3-2011", "15-03-2011"}, Case{"31-02-2011", "31-02-2011"},
                       Case{"01-03-2011 and more", "01-03-2011"}}) {
    SCOPED_TRACE(c.typedDate);
    const LedgerEntry entry = entryFromForm(
        LedgerKind::Rozchod, EntryForm{c.typedDate, "1", 30, std::string(50, 'a')}, fixed.formats);
    EXPECT_EQ(entry.date, c.storedDate);
    EXPECT_EQ(entry.code, 32);
    EXPECT_EQ(entry.description, std::string(40, 'a'));
  }
}

// Rozchod's positions 0..29 give codes 1..30, and from position 30 on they skip 31: 30 gives 32
// and 59 gives 61. Planowanie keeps 31 at position 30. Dlugi and the bank kinds map position p to
// code p + 1. Each case is checked in both directions.
TEST(EntryForms, ListPositionsAndCodes) {
  struct Case {
    LedgerKind kind;
    int position;
    int code;
  };
  const Case cases[] = {
      {LedgerKind::Rozchod, 0, 1},      {LedgerKind::Rozchod, 29, 30},
      {LedgerKind::Rozchod, 30, 32},    {LedgerKind::Rozchod, 59, 61},
      {LedgerKind::Planowanie, 30, 31}, {LedgerKind::Planowanie, 60, 61},
      {LedgerKind::Dlugi, 3, 4},        {LedgerKind::Ror1, 5, 6},
      {LedgerKind::Ror3, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(codeOfPosition(c.kind, c.position), c.code);
    EXPECT_EQ(positionOfCode(c.kind, static_cast<std::uint8_t>(c.code)), c.position);
  }
  // Przychod has no code list and position 6 lies past the six bank operations, so both give 0.
  // The done code has no place on the expense list and maps back to position 0.
  EXPECT_EQ(codeOfPosition(LedgerKind::Przychod, 0), 0);
  EXPECT_EQ(codeOfPosition(LedgerKind::Ror1, 6), 0);
  EXPECT_EQ(positionOfCode(LedgerKind::Rozchod, kDoneGroupCode), 0);
  Session session;
  resetGroupNames(session.db().groupNames);
  // The planned list holds 61 names, with "DOKONANE  " at index 30. userGroupNames leaves it out,
  // so its index 30 is the next user group.
  const auto planned = codeListNames(LedgerKind::Planowanie, session.db().groupNames);
  ASSERT_EQ(planned.size(), 61u);
  EXPECT_EQ(planned[30], "DOKONANE  ");
  EXPECT_EQ(userGroupNames(session.db().groupNames)[30], "INNE16");
  EXPECT_EQ(utf8(codeListNames(LedgerKind::Ror2, session.db().groupNames)[1]), "OBCIĄŻENIE");
}

TEST(EntryForms, AmountFieldStartsEmptyForANewRow) {
  // kNewRowAmount leaves the field empty and a real zero shows as "0". Other amounts get two
  // decimals, and the third argument forces two decimals on zero too.
  EXPECT_EQ(amountFieldText(kNewRowAmount, ','), "");
  EXPECT_EQ(amountFieldText(0.0, ','), "0");
  EXPECT_EQ(amountFieldText(12.5, ','), "12,50");
  EXPECT_EQ(amountFieldText(0.0, ',', true), "0,00");
}

// Positions 0 and 5, which are codes 1 and 6, are the incoming operations. For these the mirror
// copies to Przychod without a group choice; for the other four it copies to Rozchod with one.
TEST(BankRules, MirrorCaptionFollowsTheOperationKind) {
  for (int position = 0; position < 6; ++position) {
    const bool income = position == 0 || position == 5;
    EXPECT_EQ(bankOperationIsIncome(static_cast<std::uint8_t>(position + 1)), income);
    EXPECT_EQ(mirrorChoosesGroup(position), !income);
    EXPECT_EQ(utf8(mirrorCaption(position)),
              income ? "Dopisz wprowadzone informacje również do Przychodów"
                     : "Dopisz wprowadzone informacje również do Rozchodów");
  }
  // Each bank ledger's targets are the other two in ledger order, so Ror3's second target is Ror2.
  EXPECT_EQ(transferTargets(LedgerKind::Ror1)[0], LedgerKind::Ror2);
  EXPECT_EQ(transferTargets(LedgerKind::Ror2)[1], LedgerKind::Ror3);
  EXPECT_EQ(transferTargets(LedgerKind::Ror3)[1], LedgerKind::Ror2);
}

TEST(GridLayout, ColumnWidthsAndScrollingAfterAnAddition) {
  // Worked through for 625: the numbers fit a usable width of 625 less 25, which is 600. Fifteen
  // percent of 600 gives 90 for the first and third columns, 102 is seventeen percent, and the
  // rest, 318, goes to the description. In the same way 55 and 75 leave 30 and 50.
  EXPECT_EQ(ledgerColumnWidths(625), (std::array<int, 4>{90, 102, 90, 318}));
  // 0.15 x 30 = 4.5 goes to the even 4; 0.15 x 50 = 7.5 to 8.
  EXPECT_EQ(ledgerColumnWidths(55)[0], 4);
  EXPECT_EQ(ledgerColumnWidths(75)[0], 8);
}

TEST(GridLayout, ColumnTitlesGetTheirRoomFromTheDonorColumn) {
  using V = std::vector<int>;
  const V widths{90, 102, 90, 318};
  // A column narrower than its minimum grows to it, and column 3 pays. The third column goes from
  // 90 to 110, so 318 drops to 298. In the next case 5 + 8 + 20 = 33 is taken, leaving 285.
  EXPECT_EQ(widenToMinimums(widths, {60, 85, 110, 100}, 3), (V{90, 102, 110, 298}));
  EXPECT_EQ(widenToMinimums(widths, {95, 110, 110, 100}, 3), (V{95, 110, 110, 285}));
  // When every column already meets its minimum, the widths come back unchanged.
  EXPECT_EQ(widenToMinimums(widths, {10, 10, 10, 10}, 3), widths);
  // The donor cannot give up its own title's room: the proportions stay.
  EXPECT_EQ(widenToMinimums(widths, {60, 85, 110, 310}, 3), widths);
  // Up to 22 rows show without scrolling. From 23 rows on, the first visible row is the count less
  // 22, so 3999 rows start at 3977.
  EXPECT_EQ(firstRowAfterAddition(22), std::nullopt);
  EXPECT_EQ(firstRowAfterAddition(23), 1);  // the second data row
  EXPECT_EQ(firstRowAfterAddition(3999), 3977);
}

}  // namespace

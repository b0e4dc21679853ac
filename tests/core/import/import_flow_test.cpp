// The import of read operations into a bank ledger: the proposal shown in
// the preview and the import itself.

#include <gtest/gtest.h>

#include "budget/import/import_flow.h"
#include "budget/import/statement_file.h"
#include "tests/core/ledgers/ledger_fixture.h"

namespace ledger_testing {
namespace {

// Tests the path from bank statement rows to a bank ledger. The `operation` helper builds a
// StatementRow. `proposeImport` turns a statement into ImportRows with a kind, a description, a
// note, a tick and a mirror group. `applyImport` then writes the ticked rows and returns a
// summary, or nothing when it imports nothing. The fixture gives period 1 a span that covers March
// 2026. Its `propose` and `import` wrappers always target Ror2 and pass the fixture's session,
// editor and ui, so each test only builds statements and checks the rows, ledgers and messages
// that result.
StatementRow operation(const char* date, double amount, const char* description,
                       const char* counterparty = "", const char* kindText = "") {
  StatementRow row;
  row.date = DateText(date);
  row.amount = amount;
  row.description = common::cp(description);
  row.counterparty = common::cp(counterparty);
  row.kindText = common::cp(kindText);
  return row;
}

class ImportFlow : public LedgerFixture {
 protected:
  // The note text checked below shows that this dates text gives period 1 the span 01-03-2026 to
  // 31-03-2026, so 28-02 and 01-04 fall outside and 31-03 falls inside.
  ImportFlow() { session.db().periodEntry(1).dates = "01-03-2026brak"; }

  // Both the proposals and the note texts read the span from the same period entry, so the bounds
  // the rows are judged by are the bounds the message names.
  std::optional<PeriodSpan> span() const { return periodSpan(session.db().periodEntry(1)); }
  std::vector<ImportRow> propose(const Statement& statement) {
    return proposeImport(statement, session.period(), LedgerKind::Ror2, span());
  }
  std::optional<ImportSummary> import(const std::vector<ImportRow>& rows,
                                      std::optional<double> closing = std::nullopt) {
    // The closing balance is optional. It is only echoed in the summary and never changes which
    // rows are written.
    return applyImport(session, editor, LedgerKind::Ror2, rows, closing, ui);
  }
};

TEST_F(ImportFlow, KindsAndDescriptionsProposed) {
  struct Case {
    StatementRow row;
    BankOperationKind kind;
    const char* description;
  };
  // The kind comes from the sign, the description words and the bank's kind text; for interest,
  // +0.4 gives ProcentMa and -3 gives ProcentWinien. The description is the counterparty, a space
  // and the title, cut to 40 characters: "Kontrahent " is 11 and the title supplies 29 more.
  const Case cases[] = {
      {operation("02-03-2026", 100, "Wpłata"), BankOperationKind::Zasilenie, "Wpłata"},
      {operation("02-03-2026", -100, "Zakupy", "Sklep"), BankOperationKind::Obciazenie, "Sklep Zakupy"},
      {operation("02-03-2026", -5, "Opłata za kartę"), BankOperationKind::Oplaty, "Opłata za kartę"},
      {operation("02-03-2026", -5, "za przelew", "", "PROWIZJA"), BankOperationKind::Prowizje, "za przelew"},
      {operation("02-03-2026", 0.4, "Odsetki kapitałowe"), BankOperationKind::ProcentMa, "Odsetki kapitałowe"},
      {operation("02-03-2026", -3, "debet", "", "odsetki"), BankOperationKind::ProcentWinien, "debet"},
      {operation("02-03-2026", -1, "tytuł przelewu dłuższy niż czterdzieści znaków", "Kontrahent"),
       BankOperationKind::Obciazenie, "Kontrahent tytuł przelewu dłuższy niż cz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    // The kind is compared as its byte code, which is how `proposedOperationKind` returns it.
    EXPECT_EQ(proposedOperationKind(c.row), static_cast<std::uint8_t>(c.kind));
    // `importedDescription` returns code-page text, so it is converted with `utf8` to compare
    // against UTF-8 literals.
    EXPECT_EQ(utf8(importedDescription(c.row)), c.description);
  }
}

TEST_F(ImportFlow, DuplicatesAndRowsOutsideThePeriodAreUntickedWithTheReason) {
  // The stored row keeps a debit as a positive 50 with code 2, and its description has mixed case
  // and a double space. The first statement row still matches it, so the duplicate test compares
  // the debit's size and folds case and spacing.
  ledger(LedgerKind::Ror2).append({DateText("05-03-2026"), 50.0, 2, Description("SKLEP  zakupy")});
  Statement statement;
  statement.rows = {
      operation("05-03-2026", -50, "Zakupy", "Sklep"),   // already in the ledger
      operation("06-03-2026", -20, "Kawa", "Bar Żak"),
      operation("06-03-2026", -20, "kawa", "BAR ZAK"),   // the same as the row before
      operation("06-03-2026", 20, "kawa", "Bar Żak"),    // money in: another operation
      operation("28-02-2026", -9, "Luty"),
      operation("01-04-2026", -9, "Kwiecień"),
      operation("31-03-2026", -9, "Ostatni dzień"),
  };
  const auto rows = propose(statement);
  // Row 3 matches row 2 in the same statement despite "Żak"/"ZAK" and case, so diacritics fold
  // too. Row 4 has the same words but money in, so the sign keeps it apart. 31-03 is the span's
  // last day and stays inside.
  const ImportNote expected[] = {ImportNote::Duplicate, ImportNote::None, ImportNote::Duplicate,
                                 ImportNote::None, ImportNote::OutsidePeriod,
                                 ImportNote::OutsidePeriod, ImportNote::None};
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].note, expected[i]);
    // A row is ticked exactly when it carries no note, so the preview never preselects a duplicate
    // or an out-of-period row.
    EXPECT_EQ(rows[i].ticked, expected[i] == ImportNote::None);
  }
  EXPECT_EQ(utf8(importNoteText(ImportNote::Duplicate, span())), "już w bazie");
  EXPECT_EQ(utf8(importNoteText(ImportNote::OutsidePeriod, span())),
            "poza okresem 01-03-2026 - 31-03-2026");
}

TEST_F(ImportFlow, ImportAppendsInDateOrderAsOneUndoStepAndReimportAddsNothing) {
  // The two filled rows are deposits of 1 and 2, which the expected account balance below relies
  // on.
  fill(LedgerKind::Ror2, 2);
  Statement statement;
  statement.rows = {operation("20-03-2026", -30, "Trzecia"), operation("03-03-2026", 1000, "Pierwsza"),
                    operation("10-03-2026", -70, "Druga")};
  // The statement is out of date order on purpose; the ledger rows below come out sorted 03, 10,
  // 20.
  const auto summary = import(propose(statement), 900.0);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->added, 3);
  // 1 + 2 + 1000 - 70 - 30 = 903 is the ledger's own balance. The 900 passed in is only reported
  // back, so the two can differ.
  EXPECT_DOUBLE_EQ(summary->accountBalance, 1 + 2 + 1000 - 70 - 30);
  EXPECT_EQ(summary->closingBalance, 900.0);
  const Ledger& bank = ledger(LedgerKind::Ror2);
  ASSERT_EQ(bank.count(), 5);
  EXPECT_EQ(bank.row(2).description, "Pierwsza");
  EXPECT_EQ(bank.row(3).description, "Druga");
  // A debit is stored with code 2 and a positive amount, so -70 becomes 70.
  EXPECT_EQ(bank.row(3).code, 2);
  EXPECT_DOUBLE_EQ(bank.row(3).amount, 70.0);
  EXPECT_EQ(bank.row(4).description, "Trzecia");
  EXPECT_TRUE(session.periodModified);

  const auto again = propose(statement);
  for (const ImportRow& row : again) EXPECT_EQ(row.note, ImportNote::Duplicate);
  // Every row is now a duplicate and unticked, so nothing is written and `import` returns no
  // summary.
  EXPECT_FALSE(import(again));
  EXPECT_EQ(bank.count(), 5);

  // All three added rows vanish in one toggle, which shows that the import made a single undo
  // snapshot.
  editor.undoToggle();
  EXPECT_EQ(bank.count(), 2);
}

TEST_F(ImportFlow, RowLimitIsCheckedBeforeAnythingIsAdded) {
  fill(LedgerKind::Ror2, kLedgerCapacity - 1);
  Statement statement;
  statement.rows = {operation("03-03-2026", 1, "a"), operation("04-03-2026", 1, "b")};
  // With room for one row, a two-row import is refused as a whole rather than cut short. The
  // message names the bank ledger.
  EXPECT_FALSE(import(propose(statement)));
  EXPECT_EQ(ledger(LedgerKind::Ror2).count(), kLedgerCapacity - 1);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Za dużo danych w bazie Rachunek Bankowy 2");

  // The mirrors count too: a full expense ledger refuses the whole import.
  ledger(LedgerKind::Ror2).clear();
  fill(LedgerKind::Rozchod, kLedgerCapacity);
  auto rows = propose(statement);
  // Code 2 makes the row a debit, so its mirror goes to the full expense ledger. That alone
  // refuses the import, even though the bank ledger is empty, and the message names no ledger.
  rows[0].entry.code = 2;
  rows[0].mirror = true;
  EXPECT_FALSE(import(rows));
  EXPECT_EQ(ledger(LedgerKind::Ror2).count(), 0);
  EXPECT_EQ(ui.shown().back().text, "Za dużo danych w bazie");
}

TEST_F(ImportFlow, MirrorsFollowTheGroupGivenLastTimeToTheSameCounterparty) {
  // The earlier rows are the history that mirror groups are taken from. Orlen appears twice with
  // groups 12 and 14, and income has one row from "Firma".
  ledger(LedgerKind::Rozchod).append(
      {DateText("01-02-2026"), 80.0, 4, Description(common::cp("Spółdzielnia czynsz"))});
  ledger(LedgerKind::Rozchod).append({DateText("01-02-2026"), 15.0, 12, Description("ORLEN stacja 7")});
  ledger(LedgerKind::Rozchod).append({DateText("09-02-2026"), 15.0, 14, Description("orlen  STACJA 7")});
  ledger(LedgerKind::Przychod).append({DateText("10-02-2026"), 4000.0, 0, Description("Firma pensja")});
  Statement statement;
  statement.rows = {operation("02-03-2026", -90, "czynsz", "SPOLDZIELNIA"),
                    operation("03-03-2026", -60, "stacja 7", "Orlen"),
                    operation("04-03-2026", -5, "nowy sklep"),
                    operation("10-03-2026", 4100, "pensja", "Firma")};
  auto rows = propose(statement);
  // "SPOLDZIELNIA" matches "Spółdzielnia", so the counterparty lookup folds case and diacritics.
  // The row takes group 4 from that earlier expense.
  EXPECT_TRUE(rows[0].mirror);
  EXPECT_EQ(rows[0].group, 4);
  EXPECT_TRUE(rows[1].mirror);
  EXPECT_EQ(rows[1].group, 14);  // the later of the two rows
  // The row with no counterparty finds no history and is not mirrored.
  EXPECT_FALSE(rows[2].mirror);
  EXPECT_TRUE(rows[3].mirror);

  const auto summary = import(rows);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->mirrored, 3);
  const Ledger& expenses = ledger(LedgerKind::Rozchod);
  ASSERT_EQ(expenses.count(), 5);
  // The mirror keeps the group as its code and the debit's size as a positive amount. Its
  // description is the counterparty and the title from the statement, not the old row's text.
  EXPECT_EQ(expenses.row(3).code, 4);
  EXPECT_DOUBLE_EQ(expenses.row(3).amount, 90.0);
  EXPECT_EQ(utf8(expenses.row(3).description), "SPOLDZIELNIA czynsz");
  EXPECT_EQ(expenses.row(4).code, 14);
  ASSERT_EQ(ledger(LedgerKind::Przychod).count(), 2);
  // Money in is mirrored into income with code 0.
  EXPECT_EQ(ledger(LedgerKind::Przychod).row(1).code, 0);
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Przychod).row(1).amount, 4100.0);
}

TEST_F(ImportFlow, ACsvFileFromDiskToTheLedger) {
  const std::string bytes = common::cp(
      "Data;Kwota;Opis\n02-03-2026;-12,00;Bilet\n03-03-2026;5,00;Zwrot\n\nSaldo końcowe;-7,00;\n");
  // The options (separator, decimal comma, columns) are detected from the bytes before reading,
  // and reading uses them.
  const StatementOptions options = detectStatementOptions(bytes);
  const Statement statement = readStatement(bytes, options);
  // The "Saldo końcowe" line becomes the statement's closing balance rather than a row. The empty
  // line before it does not stop the reading.
  const auto summary = import(propose(statement), statement.closingBalance);
  ASSERT_TRUE(summary);
  // The ledger starts empty, so -12 + 5 = -7, which equals the file's closing balance.
  EXPECT_DOUBLE_EQ(summary->accountBalance, -7.0);
  EXPECT_EQ(summary->closingBalance, -7.0);
}

}  // namespace
}  // namespace ledger_testing

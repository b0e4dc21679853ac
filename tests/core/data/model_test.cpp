/*
 * Checks the in-memory model that the file code and the screens share. Covered are the mapping
 * between list positions and group codes, the default and fixed names, the ledgers' capacity, row
 * order and copies, clearing a period, texts cut to their field lengths, and splitting a database
 * path into folder, name and extension.
 */
#include <gtest/gtest.h>

#include "budget/data/database.h"
#include "budget/data/session.h"
#include "common/cp1250.h"

namespace {

using namespace budget;

TEST(GroupCodes, ExpenseListsSkipTheDoneGroup) {
  struct Case {
    int position;
    int code;
  };
  // Positions 0 to 29 map to codes 1 to 30 and positions 30 to 59 to codes 32 to 61, so code 31
  // has no position in the expense lists and the mapping works both ways.
  for (const Case c : {Case{0, 1}, Case{29, 30}, Case{30, 32}, Case{59, 61}}) {
    EXPECT_EQ(groupCodeFromIndex(c.position), c.code);
    EXPECT_EQ(groupIndexFromCode(static_cast<std::uint8_t>(c.code)), c.position);
  }
  EXPECT_FALSE(groupIndexFromCode(kDoneGroupCode));
  EXPECT_FALSE(groupIndexFromCode(0));
  EXPECT_FALSE(groupIndexFromCode(62));
  // Planned-group lists use the same positions, but position 30 gives the done group's code.
  EXPECT_EQ(plannedGroupCodeFromIndex(30), kDoneGroupCode);
}

TEST(GroupNames, ResetRestoresDefaultsAndKeepsDone) {
  Session session;
  GroupNames& names = session.db().groupNames;
  names[5] = "MOJE";
  session.db().password = "tajne";
  // Resetting restores the default names, padded to ten characters, gives codes 16 to 30 and 32 to
  // 61 the names INNE1 to INNE45, keeps DOKONANE at code 31 and leaves the rest of the database,
  // such as the password, untouched.
  resetGroupNames(names);
  EXPECT_EQ(common::cp1250ToUtf8(names[1].view()), "ŻYWNOŚĆ   ");
  EXPECT_EQ(names[5], common::cp("PRĄD      "));
  EXPECT_EQ(names[16], "INNE1");
  EXPECT_EQ(names[30], "INNE15");
  EXPECT_EQ(names[32], "INNE16");
  EXPECT_EQ(names[61], "INNE45");
  EXPECT_EQ(names[31], "DOKONANE  ");
  EXPECT_EQ(session.db().password, "tajne");
}

TEST(FixedNames, DebtAndBankKindsStartAtCodeOne) {
  EXPECT_EQ(common::cp1250ToUtf8(debtKindName(1).view()), "DŁUG      ");
  EXPECT_EQ(debtKindName(4), "ODEBRANA  ");
  EXPECT_EQ(bankOperationName(5), "%% WINIEN ");
  // Codes outside the fixed lists, 0 for debts and 7 for bank operations, give empty names.
  EXPECT_TRUE(bankOperationName(7).empty());
  EXPECT_TRUE(debtKindName(0).empty());
}

TEST(Ledger, HoldsAtMost3999Rows) {
  auto period = std::make_unique<PeriodData>();
  Ledger& ledger = period->ledger(LedgerKind::Ror2);
  // After kLedgerCapacity - 1 rows one more still fits; once full, canAdd is false and both append
  // and insert refuse without changing the count.
  for (int i = 0; i < kLedgerCapacity - 1; ++i) ASSERT_TRUE(ledger.append({}));
  EXPECT_TRUE(canAdd(ledger));
  EXPECT_TRUE(ledger.append({}));
  EXPECT_FALSE(canAdd(ledger));
  EXPECT_FALSE(ledger.append({}));
  EXPECT_FALSE(ledger.insert(0, {}));
  EXPECT_EQ(ledger.count(), kLedgerCapacity);
}

TEST(Ledger, InsertsAndErasesKeepingOrder) {
  Ledger ledger;
  for (int i = 0; i < 10; ++i) ledger.append({"01-01-2011", double(i), 1, ""});
  // Indices 2 to 4 are removed inclusively, so from 10 rows 7 remain and index 2 now holds the
  // former row 5.
  ledger.erase(2, 4);  // rows 3..5 when counted from 1
  ASSERT_EQ(ledger.count(), 7);
  EXPECT_EQ(ledger.row(1).amount, 1.0);
  EXPECT_EQ(ledger.row(2).amount, 5.0);
  // Inserting at index 0 shifts every row up by one.
  ledger.insert(0, {"02-01-2011", 42.0, 1, ""});
  EXPECT_EQ(ledger.row(0).amount, 42.0);
  EXPECT_EQ(ledger.row(1).amount, 0.0);
  EXPECT_EQ(ledger.count(), 8);
}

// The undo snapshot and the copied planned rows are copies: each keeps its
// own rows whatever happens to the other.
TEST(Ledger, CopiesAreIndependentOfTheirSource) {
  Ledger source;
  for (int i = 0; i < 3; ++i) source.append({"01-01-2011", double(i), 1, "wiersz"});
  // A copy holds its own rows, so changes and erasures in the source do not reach it.
  Ledger copy = source;
  source.row(0).amount = 99.0;
  source.erase(1, 2);
  ASSERT_EQ(copy.count(), 3);
  EXPECT_EQ(copy.row(0).amount, 0.0);
  EXPECT_EQ(copy.row(2).description.view(), "wiersz");
  copy = Ledger();  // an empty ledger empties the copy
  EXPECT_TRUE(copy.empty());
  copy = source;
  ASSERT_EQ(copy.count(), 1);
  EXPECT_EQ(copy.row(0).amount, 99.0);
  const Ledger moved = std::move(copy);
  EXPECT_EQ(moved.count(), 1);
}

TEST(Period, ClearingLedgersKeepsFixedSlots) {
  auto period = std::make_unique<PeriodData>();
  period->ledger(LedgerKind::Rozchod).append({});
  period->fixedIncomes[0].amount = 2500.0;
  period->fixedExpenses[4].code = 4;
  // Only the ledgers are emptied; the fixed income and expense slots keep their values.
  clearPeriodLedgers(*period);
  for (const Ledger& ledger : period->ledgers) EXPECT_TRUE(ledger.empty());
  EXPECT_EQ(period->fixedIncomes[0].amount, 2500.0);
  EXPECT_EQ(period->fixedExpenses[4].code, 4);
}

TEST(Texts, LongerInputIsCutToTheFieldLimit) {
  LedgerEntry entry;
  // Assigning a longer text cuts it to the field's limit: 40 characters for a description and 200
  // for a holder.
  entry.description = std::string(60, 'x');
  EXPECT_EQ(entry.description.size(), 40u);
  BankAccountInfo account;
  account.holder = std::string(300, 'h');
  EXPECT_EQ(account.holder.size(), 200u);
}

TEST(DatabasePath, SplitsFolderNameAndExtension) {
  // The folder keeps its trailing slash, the name loses its extension, and file() joins folder,
  // name and a new extension; a bare file name gives an empty folder.
  const DatabasePath path = splitDatabasePath("/home/ala/budzet/dom.gwb");
  EXPECT_EQ(path.dir, "/home/ala/budzet/");
  EXPECT_EQ(path.name, "dom");
  EXPECT_EQ(path.ext, ".gwb");
  EXPECT_EQ(path.file(".0"), "/home/ala/budzet/dom.0");
  EXPECT_EQ(splitDatabasePath("/x/stary.kl5").ext, ".kl5");
  EXPECT_EQ(splitDatabasePath("dom.gwb").dir, "");
}

}  // namespace

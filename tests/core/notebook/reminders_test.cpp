// The due planned expenses: which rows are asked about, the five answers,
// full ledgers, and the walks the database lifecycle runs at opening and
// after a period switch.

#include "budget/notebook/due_reminders.h"

#include <gtest/gtest.h>

#include "budget/data/header_file.h"
#include "common/atomic_file.h"
#include "budget/data/period_file.h"
#include "budget/ledgers/ledger_texts.h"
#include "budget/mainwin/lifecycle.h"
#include "common/cp1250.h"
#include "tests/core/ledgers/scripted_ledger_interaction.h"
#include "tests/core/mainwin/lifecycle_fakes.h"
#include "tests/core/notebook/scripted_reminders.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace notebook_testing {
namespace {

using Strings = std::vector<std::string>;

// The group names are reset so that groupName lookups have defined text. Every helper works on the
// session's current period, and walk() runs CheckDuePlannedExpenses against the scripted UI.
struct RemindersTest : ::testing::Test {
  RemindersTest() { resetGroupNames(session.db().groupNames); }

  Ledger& ledger(LedgerKind kind) { return session.period().ledger(kind); }
  // Defaults give group code 5 and amount 80 unless a test needs other values.
  void plan(const char* date, const char* description, std::uint8_t code = 5, double amount = 80) {
    ledger(LedgerKind::Planowanie).append({date, amount, code, description});
  }
  void walk() { CheckDuePlannedExpenses(session, fixed.formats, ui); }
  // Descriptions in ledger order, used to show which rows a walk removed.
  Strings planned() {
    Strings result;
    for (const LedgerEntry& row : ledger(LedgerKind::Planowanie)) {
      result.push_back(row.description.str());
    }
    return result;
  }

  testing_support::FixedFormats fixed;  // today 15-03-2011
  Session session;
  ScriptedReminders ui;
};

TEST_F(RemindersTest, DueRowsAreAskedAboutInOrder) {
  // Rows are asked about in ledger order, not date order. Rows dated today or earlier are asked,
  // and so are rows with a blank or unreadable date. Future rows and rows already carrying
  // kDoneGroupCode are skipped.
  plan("14-03-2011", "wczoraj");
  plan("16-03-2011", "jutro");
  plan("15-03-2011", "dziś");
  plan("01-01-1990", "zrobione", kDoneGroupCode);
  plan("  -  -    ", "bez daty");
  plan("3-1-2011", "zła data");
  walk();
  EXPECT_EQ(ui.askedDescriptions(), (Strings{"wczoraj", "dziś", "bez daty", "zła data"}));
  // With no scripted choices the walk changes nothing, and no refresh is requested.
  EXPECT_FALSE(session.periodModified);
  EXPECT_EQ(ui.refreshes, 0);
}

TEST_F(RemindersTest, TheGridRowShowsDateAmountGroupAndDescription) {
  plan("14-03-2011", "maj", 5, 1234.5);
  walk();
  ASSERT_EQ(ui.asked.size(), 1u);
  const ReminderRow& row = ui.asked[0];
  EXPECT_EQ(row.dueDate, "14-03-2011");
  // The amount is shown with a comma and two decimals, so 1234.5 becomes 1234,50.
  EXPECT_EQ(row.amount, "1234,50");
  EXPECT_EQ(row.group, groupName(session.db().groupNames, 5).str());
  EXPECT_EQ(row.description, "maj");
}

TEST_F(RemindersTest, DeletingAsksAboutTheRowThatMovesUpNext) {
  plan("01-03-2011", "pierwszy");
  plan("02-03-2011", "drugi");
  plan("20-03-2011", "później");
  // Deleting pierwszy moves drugi into its slot, and drugi is asked about next rather than
  // skipped. One change gives one refresh.
  ui.choices = {ReminderChoice::Delete, ReminderChoice::Leave};
  walk();
  EXPECT_EQ(ui.askedDescriptions(), (Strings{"pierwszy", "drugi"}));
  EXPECT_EQ(planned(), (Strings{"drugi", "później"}));
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(ui.refreshes, 1);
}

// Each window tells its place among the reminders of the walk; deleting or
// postponing the row asked about does not upset the count of the others.
TEST_F(RemindersTest, EachReminderCaptionCountsTheRemindersOfTheWalk) {
  // później is not due, so the walk counts four reminders. Postponing drugi to 30-03-2011 and
  // deleting trzeci leave every caption counting out of four.
  plan("01-03-2011", "pierwszy");
  plan("20-03-2011", "później");
  plan("02-03-2011", "drugi");
  plan("03-03-2011", "trzeci");
  plan("04-03-2011", "czwarty");
  ui.choices = {ReminderChoice::Leave, ReminderChoice::Edit, ReminderChoice::Delete};
  EntryForm postponed{"30-03-2011", "80", 5, "drugi"};
  ui.editAnswers = {postponed};
  walk();
  EXPECT_EQ(ui.askedDescriptions(), (Strings{"pierwszy", "drugi", "trzeci", "czwarty"}));
  EXPECT_EQ(ui.captions, (Strings{"Przypomnienie (1 z 4)", "Przypomnienie (2 z 4)",
                                  "Przypomnienie (3 z 4)", "Przypomnienie (4 z 4)"}));
}

TEST_F(RemindersTest, DeletingTheLastDueRowEndsTheWalk) {
  // Deleting the only due row ends the walk after a single question and leaves the planned ledger
  // empty.
  plan("01-03-2011", "jedyny");
  ui.choices = {ReminderChoice::Delete};
  walk();
  EXPECT_EQ(ui.asked.size(), 1u);
  EXPECT_TRUE(planned().empty());
}

TEST_F(RemindersTest, PrzerwijLeavesTheLaterRowsUnasked) {
  plan("01-03-2011", "a");
  plan("02-03-2011", "b");
  // Stop ends the walk at once without changes; row b is never asked about in that walk.
  ui.choices = {ReminderChoice::Stop};
  walk();
  EXPECT_EQ(ui.askedDescriptions(), (Strings{"a"}));
  EXPECT_FALSE(session.periodModified);
  // The next walk asks again from the first row.
  walk();
  EXPECT_EQ(ui.askedDescriptions(), (Strings{"a", "a", "b"}));
}

TEST_F(RemindersTest, TransferWithAndWithoutTheBankRow) {
  struct Case {
    std::optional<PlannedToExpenseChoice> answer;
    int expenses;
    int ror2;
    bool done;
  };
  // The first field asks for a bank row, and the second picks the bank ledger: 0 gives Ror1, 1
  // gives Ror2, 2 gives Ror3. A completed transfer marks the planned row with kDoneGroupCode;
  // nullopt is the cancel answer and changes nothing.
  const Case cases[] = {
      {PlannedToExpenseChoice{false, 1}, 1, 0, true},
      {PlannedToExpenseChoice{true, 1}, 1, 1, true},
      {std::nullopt, 0, 0, false},  // "&Anuluj"
  };
  for (const Case& c : cases) {
    // The fixture lives across the loop, so each case resets the period and the flag to start from
    // one planned row.
    session.period() = {};
    session.periodModified = false;
    plan("10-03-2011", "maj", 5, 800);
    ui.choices = {ReminderChoice::Transfer};
    ui.transferAnswer = c.answer;
    walk();
    EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), c.expenses);
    EXPECT_EQ(ledger(LedgerKind::Ror2).count(), c.ror2);
    EXPECT_EQ(ledger(LedgerKind::Planowanie).row(0).code == kDoneGroupCode, c.done);
    EXPECT_EQ(session.periodModified, c.done);
    if (c.expenses == 1) {
      // The expense row copies the planned row's group code, date and amount.
      const LedgerEntry& expense = ledger(LedgerKind::Rozchod).row(0);
      EXPECT_EQ(expense.code, 5);
      EXPECT_EQ(expense.date, "10-03-2011");
      EXPECT_EQ(expense.amount, 800);
    }
  }
}

TEST_F(RemindersTest, TheBankRowCarriesTheTrimmedGroupNameAndDescription) {
  // The trailing blanks are trimmed and one space joins the name to the planned description, so
  // CZYNSZ plus maj gives CZYNSZ maj.
  session.db().groupNames[5] = "CZYNSZ    ";
  plan("10-03-2011", "maj", 5, 800);
  ui.choices = {ReminderChoice::Transfer};
  ui.transferAnswer = PlannedToExpenseChoice{true, 0};
  walk();
  ASSERT_EQ(ledger(LedgerKind::Ror1).count(), 1);
  const LedgerEntry& bank = ledger(LedgerKind::Ror1).row(0);
  EXPECT_EQ(bank.description, "CZYNSZ maj");
  EXPECT_EQ(bank.code, static_cast<std::uint8_t>(BankOperationKind::Obciazenie));
  EXPECT_EQ(bank.amount, 800);
}

TEST_F(RemindersTest, AFullLedgerStopsTheTransferAndLeavesThePlanOpen) {
  // Either the expense ledger or the chosen bank ledger is filled to kLedgerCapacity. In both
  // cases nothing is added to either ledger and the planned row keeps code 5. The shown message is
  // fullLedgerMessage converted from CP1250 to UTF-8.
  for (const LedgerKind full : {LedgerKind::Rozchod, LedgerKind::Ror3}) {
    session.period() = {};
    for (int i = 0; i < kLedgerCapacity; ++i) ledger(full).append({"01-01-2011", 1, 1, "x"});
    plan("10-03-2011", "pierwszy");
    plan("11-03-2011", "drugi");
    ui.choices = {ReminderChoice::Transfer, ReminderChoice::Leave};
    ui.transferAnswer = PlannedToExpenseChoice{true, 2};
    // Cleared because the fixture's scripted UI keeps its record across the loop.
    ui.asked.clear();
    walk();
    EXPECT_EQ(ledger(LedgerKind::Planowanie).row(0).code, 5);
    EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), full == LedgerKind::Rozchod ? kLedgerCapacity : 0);
    EXPECT_EQ(ledger(LedgerKind::Ror3).count(), full == LedgerKind::Ror3 ? kLedgerCapacity : 0);
    EXPECT_EQ(ui.askedDescriptions(), (Strings{"pierwszy", "drugi"}));  // the walk goes on
    EXPECT_EQ(ui.messages.texts().back(), common::cp1250ToUtf8(fullLedgerMessage(full)));
  }
}

TEST_F(RemindersTest, EditStoresTheDialogsValuesAndCancelChangesNothing) {
  plan("10-03-2011", "stary", 5, 10);
  plan("11-03-2011", "drugi", 5, 20);
  ui.choices = {ReminderChoice::Edit, ReminderChoice::Edit};
  // The blank date is stored as today and the amount 99,5 is read as 99.5. The form's group 33 is
  // stored as code 34. The second answer, nullopt, cancels the edit of drugi.
  ui.editAnswers = {ledger_testing::typed("  -  -    ", "99,5", 33, "nowy"), std::nullopt};
  walk();
  ASSERT_EQ(ui.edited.size(), 2u);
  EXPECT_EQ(ui.edited[0].description, "stary");
  EXPECT_EQ(ui.edited[0].position, 4);
  const LedgerEntry& edited = ledger(LedgerKind::Planowanie).row(0);
  EXPECT_EQ(edited.date, "15-03-2011");  // an incomplete date stands for today
  EXPECT_EQ(edited.amount, 99.5);
  EXPECT_EQ(edited.code, 34);
  EXPECT_EQ(edited.description, "nowy");
  EXPECT_EQ(ledger(LedgerKind::Planowanie).row(1).description, "drugi");
  EXPECT_TRUE(session.periodModified);
}

// The reminders as the database lifecycle runs them.
struct LifecycleRemindersTest : ::testing::Test {
  // Period p plans "okres p" for 10-03-2011 and "przyszły" for 20-03-2011;
  // the notes file holds one note dated today.
  std::string writeDatabase(int periods) {
    // Each period gets one due plan (10-03-2011) and one future plan (20-03-2011). Period p is
    // written to the file with extension p - 1, so period 1 goes to .0. The notes go to .snt
    // beside the header.
    const std::string header = dir.dir() + "dom.gwb";
    auto db = std::make_unique<BudgetDatabase>();
    db->periodCount = static_cast<std::uint8_t>(periods);
    resetGroupNames(db->groupNames);
    const DatabasePath path = splitDatabasePath(header);
    for (int p = 1; p <= periods; ++p) {
      db->periodEntry(p).dates = "01-01-2011brak";
      auto period = std::make_unique<PeriodData>();
      period->ledger(LedgerKind::Planowanie).append({"10-03-2011", 1, 1, "okres " + std::to_string(p)});
      period->ledger(LedgerKind::Planowanie).append({"20-03-2011", 1, 1, "przyszły"});
      writePeriodFile(path.file("." + std::to_string(p - 1)), *period);
    }
    writeHeader(header, *db);
    Notes notes;
    // Index 2 is dated today, so it appears as note 3.
    notes[2] = {"notatka", "15-03-2011"};
    common::writeFileAtomically(path.file(".snt"), encodeNotes(notes));
    return header;
  }

  testing_support::TempDir dir;
  testing_support::FixedFormats fixed;
  Session session;
  testing_support::ScriptedLifecycle lifecycleUi;
  testing_support::RecordingView view;
  SettingsFile settings{{}, dir.path() / "grosiwo.ini"};
  DatabaseLifecycle lifecycle{session, fixed.formats, lifecycleUi, view, settings};
  ScriptedReminders ui;
  // The check shares the session and formats with the lifecycle, but the lifecycle runs it only
  // after setDueReminders.
  DueItemsCheck check{session, fixed.formats, ui};
};

TEST_F(LifecycleRemindersTest, OpeningShowsTheDueNotesThenThePlannedExpenses) {
  lifecycle.setDueReminders(&check);
  lifecycle.open(writeDatabase(2));
  // Only okres 2 is asked about, so opening the two-period database loads period 2.
  EXPECT_EQ(ui.shownNotes, (std::vector<int>{3}));
  EXPECT_EQ(ui.askedDescriptions(), (Strings{"okres 2"}));
  // The grids are shown again after the walk.
  ASSERT_GE(view.calls.size(), 2u);
  EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "grids"), view.calls.end());
}

TEST_F(LifecycleRemindersTest, CaptionsCountTheNotesAndThePlannedExpensesTogether) {
  lifecycle.setDueReminders(&check);
  const std::string header = writeDatabase(1);
  Notes notes;
  notes[2] = {"notatka", "15-03-2011"};
  notes[5] = {"druga", "01-03-2011"};
  common::writeFileAtomically(splitDatabasePath(header).file(".snt"), encodeNotes(notes));
  lifecycle.open(header);
  // Two due notes and one due plan are counted together as three, with the notes first.
  EXPECT_EQ(ui.captions,
            (Strings{"Notatka (1 z 3)", "Notatka (2 z 3)", "Przypomnienie (3 z 3)"}));
  // A switch walks the planned expenses alone.
  ui.captions.clear();
  lifecycle.switchPeriod(1);
  EXPECT_TRUE(ui.captions.empty());
}

TEST_F(LifecycleRemindersTest, EverySwitchWalksThePeriodLoaded) {
  lifecycle.setDueReminders(&check);
  lifecycle.open(writeDatabase(2));
  lifecycle.switchPeriod(1);
  EXPECT_EQ(ui.askedDescriptions(), (Strings{"okres 2", "okres 1"}));
  EXPECT_EQ(ui.shownNotes.size(), 1u);  // notes only at opening
}

TEST_F(LifecycleRemindersTest, TheSwitchThatEndsAPlannedCopyAsksAboutTheCopiedRows) {
  lifecycle.setDueReminders(&check);
  lifecycle.open(writeDatabase(2));
  Ledger copied;
  // The copied row is asked about after period 1's own rows. Leave answers okres 1 and Delete
  // answers skopiowany, so period 1 keeps just its own two planned rows.
  copied.append({"01-03-2011", 5, 2, "skopiowany"});
  ui.choices = {ReminderChoice::Leave, ReminderChoice::Delete};
  lifecycle.switchPeriod(1, &copied);
  EXPECT_EQ(ui.askedDescriptions(), (Strings{"okres 2", "okres 1", "skopiowany"}));
  EXPECT_EQ(session.period().ledger(LedgerKind::Planowanie).count(), 2);
}

TEST_F(LifecycleRemindersTest, WithoutRemindersNothingIsAsked) {
  // Without setDueReminders the database still opens, but no note or planned row is shown.
  lifecycle.open(writeDatabase(1));
  EXPECT_TRUE(session.databaseOpen);
  EXPECT_TRUE(ui.asked.empty());
  EXPECT_TRUE(ui.shownNotes.empty());
}

}  // namespace
}  // namespace notebook_testing

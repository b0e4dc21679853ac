/*
 * Tests period management through DatabaseOptions. It covers the month-name helpers and the
 * proposal for a new period's name. It also covers adding a period: the 100-period limit, the save
 * question, carrying data over, and rollback when the new file cannot be written. Deleting a
 * period is checked for renumbering, reloading period 1, and putting files back on failure. The
 * tests also check renaming with its 40-character cut, the password messages, and apply writing
 * the header. Most checks read the disk afresh: headerOnDisk reloads the header, and periodMarker
 * tells which fixture period a file holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "budget/data/header_file.h"
#include "budget/data/period_io.h"
#include "budget/mainwin/database_options.h"
#include "budget/mainwin/month_names.h"
#include "common/amount.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/core/mainwin/options_fixture.h"

namespace {

using namespace budget;
using testing_support::OptionsFixture;
namespace fs = std::filesystem;

// Names are kept in cp1250; this converts them for comparison with UTF-8 literals.
std::string utf8(std::string_view cp1250) { return common::cp1250ToUtf8(cp1250); }

// Compared verbatim, so any change to the question's wording must be matched here.
const std::string kDeleteQuestion =
    "Za chwile wszystkie dane z bieżącego okresu zostaną utracone. Czy usunąć okres ?";

// The database as the header file on disk describes it.
std::unique_ptr<BudgetDatabase> headerOnDisk(const OptionsFixture& f) {
  auto db = std::make_unique<BudgetDatabase>();
  readHeader(f.file(".gwb").string(), *db);
  return db;
}

std::vector<std::string> periodNamesOnDisk(const OptionsFixture& f) {
  const auto db = headerOnDisk(f);
  std::vector<std::string> names;
  // Period entries are 1-based, from 1 to periodCount.
  for (int p = 1; p <= db->periodCount; ++p) names.push_back(db->periodEntry(p).name.str());
  return names;
}

TEST(MonthNames, PolishLongNamesForPeriods) {
  // Months are numbered from 1; 13 yields an empty name.
  EXPECT_EQ(utf8(longMonthName(1)), "styczeń");
  EXPECT_EQ(utf8(longMonthName(10)), "październik");
  EXPECT_EQ(utf8(longMonthName(12)), "grudzień");
  EXPECT_EQ(longMonthName(13), "");
  // monthPeriodName uses only the month, while monthYearPeriodName appends the year.
  EXPECT_EQ(utf8(monthPeriodName({2011, 3, 15})), "marzec");
  EXPECT_EQ(utf8(monthYearPeriodName({2011, 9, 1})), "wrzesień 2011");
}

TEST(MonthNames, TheNextPeriodIsProposedAsTheMonthAfterTheLastOne) {
  struct Case {
    const char* lastName;
    const char* created;
    const char* proposed;
  };
  // Each row is the last period's name, the database's creation date and the proposal expected
  // with today set to 15-03-2011.
  const Case cases[] = {
      {"grudzień 2026", "01-12-2026", "styczeń 2027"},
      {"luty 2011", "01-02-2011", "marzec 2011"},
      {"  Październik 2011 ", "01-10-2011", "listopad 2011"},  // blanks, a capital
      {"grudzień", "05-12-2010", "styczeń 2011"},  // a first period: the year it was made
      {"okres 1", "01-01-2011", "marzec 2011"},    // no month: today's, as always
      {"maj 11", "01-05-2011", "marzec 2011"},
      {"maj", "  -  -    ", "marzec 2011"},
      {"", "01-05-2011", "marzec 2011"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8(nextPeriodName(common::cp(c.lastName), c.created, {2011, 3, 15})), c.proposed)
        << c.lastName;
  }
}

// 100 is the limit; forcing the count there makes addPeriod return without a question even though
// the period has unsaved changes.
TEST(AddPeriod, AtOneHundredPeriodsNothingHappens) {
  OptionsFixture f(1);
  f.session.db().periodCount = 100;
  f.session.periodModified = true;
  auto options = f.options();
  options.addPeriod();
  EXPECT_EQ(f.session.db().periodCount, 100);
  EXPECT_TRUE(f.ui.messages.shown().empty());
  EXPECT_TRUE(f.session.periodModified);
  EXPECT_FALSE(f.exists(f.periodFile(2)));
}

TEST(AddPeriod, NewPeriodIsEmptyKeepsFixedSlotsAndIsSavedAtOnce) {
  OptionsFixture f(2);
  // The edited fixed expense slot must reach the new period through the save, not be dropped.
  f.session.period().fixedExpenses[2] = {true, 7, 55.5, "czynsz"};
  f.session.periodModified = true;
  // This yes answers "save changes?", the one question addPeriod asks before adding.
  f.ui.messages.answer({true});
  auto options = f.options();
  options.addPeriod();

  EXPECT_EQ(
      f.ui.messages.texts(),
      (std::vector<std::string>{"Czy zapisać zmiany w edytowanym okresie ?", "Dodano nowy okres"}));
  const BudgetDatabase& db = f.session.db();
  EXPECT_EQ(db.periodCount, 3);
  EXPECT_EQ(f.session.currentPeriod, 3);
  EXPECT_EQ(options.selectedPeriod(), 3);
  // "okres 2" names no month, so the new period takes today's month; its two dates are today's as
  // well.
  EXPECT_EQ(utf8(db.periodEntry(3).name), "marzec 2011");
  EXPECT_EQ(db.periodEntry(3).createdDate(), "15-03-2011");
  EXPECT_EQ(db.periodEntry(3).modifiedDate(), "15-03-2011");
  for (const Ledger& ledger : f.session.period().ledgers) EXPECT_TRUE(ledger.empty());
  // 200.0 is period 2's fixed income (100·2), kept in the new period while all ledgers start
  // empty.
  EXPECT_EQ(f.session.period().fixedIncomes[0].amount, 200.0);
  EXPECT_EQ(f.session.period().fixedExpenses[2].description, "czynsz");
  EXPECT_FALSE(f.session.periodModified);
  // The changed period left was saved with its fixed slot, the new one written.
  EXPECT_TRUE(f.exists(f.periodFile(3)));
  EXPECT_EQ(headerOnDisk(f)->periodCount, 3);
  // Period 2's file still holds its own expense row of 2, now saved together with the fixed slot.
  EXPECT_EQ(f.periodMarker(2), 2.0);
}

TEST(AddPeriod, TheNameIsAskedForAndCancelLeavesEverythingAsItWas) {
  OptionsFixture f(2);
  f.session.db().periodEntry(2).name = common::cp("grudzień 2010");
  f.session.periodModified = true;
  // Returning nullopt cancels before the save question is asked.
  f.ui.newPeriodDialog = [](const NewPeriodForm&) { return std::nullopt; };
  auto options = f.options();
  options.addPeriod();
  ASSERT_TRUE(f.ui.proposedPeriod);
  // From "grudzień 2010" the proposal is the following month, with the year rolled over.
  EXPECT_EQ(utf8(f.ui.proposedPeriod->name), "styczeń 2011");
  // The proposal ticks all three carry boxes by default.
  EXPECT_TRUE(f.ui.proposedPeriod->carry.balances && f.ui.proposedPeriod->carry.debts &&
              f.ui.proposedPeriod->carry.planned);
  EXPECT_EQ(utf8(f.ui.carriedFromName), "grudzień 2010");
  // Not even the question whether to save: the loaded period stays as it is.
  EXPECT_TRUE(f.ui.messages.shown().empty());
  EXPECT_EQ(f.session.db().periodCount, 2);
  EXPECT_TRUE(f.session.periodModified);
  EXPECT_FALSE(f.exists(f.periodFile(3)));

  // The same options object is reused; the typed name is longer than 40 characters.
  f.ui.newPeriodDialog = [](const NewPeriodForm& proposal) {
    NewPeriodForm typed = proposal;
    typed.name = common::cp("Styczeń – nowy dom, nazwa dłuższa niż czterdzieści znaków");
    return std::optional(typed);
  };
  f.ui.messages.answer({true});
  options.addPeriod();
  EXPECT_EQ(utf8(f.session.db().periodEntry(3).name),
            utf8(common::cp("Styczeń – nowy dom, nazwa dłuższa niż czterdzieści znaków")
                     .substr(0, 40)));
  // Index 2 is period 3; the cut name also reached the header on disk.
  EXPECT_EQ(periodNamesOnDisk(f)[2], f.session.db().periodEntry(3).name.str());
}

// The period left: a bank account in credit, one overdrawn and one that
// comes to nothing; a debt partly paid back with the rest due later, a
// loan collected whole; planned expenses done and not.
void fillPeriodToCarry(PeriodData& period) {
  // Ror1 adds 1000 under code 1 and takes away 250.5 and 4.5 under codes 2 and 3, leaving 745.00
  // to carry.
  Ledger& ror1 = period.ledger(LedgerKind::Ror1);
  ror1.append({"01-03-2011", 1000, 1, "pensja"});
  ror1.append({"05-03-2011", 250.5, 2, "czynsz"});
  ror1.append({"06-03-2011", 4.5, 3, "opłata"});
  // Ror2 holds only 80 under code 2, an overdrawn balance expected to carry as 80.00 under code 2.
  period.ledger(LedgerKind::Ror2).append({"02-03-2011", 80, 2, "debet"});
  // In Ror3, 30 in under code 1 and 30 out under code 4 net to zero, so nothing carries.
  period.ledger(LedgerKind::Ror3).append({"02-03-2011", 30, 1, "wpłata"});
  period.ledger(LedgerKind::Ror3).append({"03-03-2011", 30, 4, "prowizja"});
  Ledger& debts = period.ledger(LedgerKind::Dlugi);
  // The 500 debt less the 200 repaid is expected to carry as 300 under its own date and code; the
  // repayment dated 01-05-2011 stays as its own row.
  debts.append({"01-02-2011", 500, 1, "od Ani"});
  debts.append({"01-03-2011", 200, 3, "Ani, część"});
  debts.append({"01-05-2011", 300, 3, "Ani, reszta"});
  // The 100 lent and the 100 returned cancel out, so neither row is expected to carry.
  debts.append({"02-02-2011", 100, 2, "dla Piotra"});
  debts.append({"10-03-2011", 100, 4, "od Piotra"});
  Ledger& planned = period.ledger(LedgerKind::Planowanie);
  // The row under kDoneGroupCode is expected to drop; the one under code 5 carries.
  planned.append({"01-03-2011", 40, kDoneGroupCode, "zrobione"});
  planned.append({"20-03-2011", 60, 5, "buty"});
}

std::vector<std::string> rowsOf(const Ledger& ledger) {
  std::vector<std::string> rows;
  for (const LedgerEntry& row : ledger) {
    // Each row is shown as date, code, the amount with a decimal comma, and the description.
    rows.push_back(row.date.str() + " " + std::to_string(int(row.code)) + " " +
                   common::formatAmount(row.amount, ',') + " " + utf8(row.description.view()));
  }
  return rows;
}

using Rows = std::vector<std::string>;

TEST(AddPeriod, CarriesBalancesOpenDebtsAndPlansIntoTheSavedNewPeriod) {
  OptionsFixture f(1);
  f.session.db().periodEntry(1).name = common::cp("luty 2011");
  fillPeriodToCarry(f.session.period());
  f.session.periodModified = true;
  f.ui.messages.answer({true});
  auto options = f.options();
  options.addPeriod();

  auto stored = std::make_unique<PeriodData>();
  // Period 2 is read back from disk, and memory and disk must agree.
  ASSERT_TRUE(readPeriodReporting(f.session.path, 2, *stored, f.ui));
  const PeriodData* const loadedAndStored[] = {&f.session.period(), stored.get()};
  for (const PeriodData* period : loadedAndStored) {
    EXPECT_EQ(rowsOf(period->ledger(LedgerKind::Ror1)),
              (Rows{"15-03-2011 1 745,00 Saldo z okresu luty 2011"}));
    EXPECT_EQ(rowsOf(period->ledger(LedgerKind::Ror2)),
              (Rows{"15-03-2011 2 80,00 Saldo z okresu luty 2011"}));
    EXPECT_TRUE(period->ledger(LedgerKind::Ror3).empty());
    EXPECT_EQ(rowsOf(period->ledger(LedgerKind::Dlugi)),
              (Rows{"01-02-2011 1 300,00 od Ani", "01-05-2011 3 300,00 Ani, reszta"}));
    EXPECT_EQ(rowsOf(period->ledger(LedgerKind::Planowanie)), (Rows{"20-03-2011 5 60,00 buty"}));
    // Ordinary expenses are never carried.
    EXPECT_TRUE(period->ledger(LedgerKind::Rozchod).empty());
  }
  EXPECT_FALSE(f.session.periodModified);
  EXPECT_EQ(f.session.db().periodCount, 2);
}

TEST(AddPeriod, UntickedBoxesCarryNothingAndDroppedChangesAreNotCarried) {
  OptionsFixture f(1);
  auto options = f.options();
  fillPeriodToCarry(f.session.period());
  f.session.periodModified = true;
  f.ui.newPeriodDialog = [](const NewPeriodForm& proposal) {
    NewPeriodForm chosen = proposal;
    // Only the plans box stays ticked: the balances and debts expected below are empty, and plans
    // carry.
    chosen.carry = {false, false, true};
    return std::optional(chosen);
  };
  f.ui.messages.answer({true});
  options.addPeriod();
  EXPECT_TRUE(f.session.period().ledger(LedgerKind::Ror1).empty());
  EXPECT_TRUE(f.session.period().ledger(LedgerKind::Dlugi).empty());
  EXPECT_EQ(rowsOf(f.session.period().ledger(LedgerKind::Planowanie)),
            (Rows{"20-03-2011 5 60,00 buty"}));

  // A new plan in period 2 that the user then chooses not to save.
  f.session.period().ledger(LedgerKind::Planowanie).append({"25-03-2011", 9, 5, "niezapisany"});
  f.session.periodModified = true;
  f.ui.newPeriodDialog = [](const NewPeriodForm& proposal) { return std::optional(proposal); };
  f.ui.messages.answer({false});
  options.addPeriod();
  EXPECT_EQ(f.session.currentPeriod, 3);
  // Period 3 receives period 2's plans as they were saved, not the row that was declined.
  EXPECT_EQ(rowsOf(f.session.period().ledger(LedgerKind::Planowanie)),
            (Rows{"20-03-2011 5 60,00 buty"}));
}

TEST(AddPeriod, UnwritableNewPeriodLeavesDatabaseAsBefore) {
  OptionsFixture f(2);
  // A folder in the place of the new period file makes its write fail.
  fs::create_directory(f.periodFile(3));
  auto options = f.options();
  // The count, the current period, the loaded data and the header on disk all stay at two periods.
  EXPECT_THROW(options.addPeriod(), common::FileError);
  EXPECT_EQ(f.session.db().periodCount, 2);
  EXPECT_EQ(f.session.currentPeriod, 2);
  EXPECT_EQ(f.loadedMarker(), 2.0);
  EXPECT_EQ(headerOnDisk(f)->periodCount, 2);
}

// Files 3 and 4 move down to 2 and 3, file 4 disappears and names shift with them. Period 1 is
// loaded, and the selection stays at 2, which now holds the former period 3.
TEST(DeletePeriod, MiddlePeriodRenumbersFilesAndLoadsPeriodOne) {
  OptionsFixture f(4);
  f.ui.messages.answer({true});
  auto options = f.options();
  options.reload();
  options.selectPeriod(2);
  options.deletePeriod();

  EXPECT_EQ(f.ui.messages.texts(), std::vector<std::string>{kDeleteQuestion});
  EXPECT_EQ(f.ui.messages.shown()[0].title, "Usunięcie okresu");
  EXPECT_EQ(f.session.db().periodCount, 3);
  EXPECT_EQ(f.periodMarker(1), 1.0);
  EXPECT_EQ(f.periodMarker(2), 3.0);
  EXPECT_EQ(f.periodMarker(3), 4.0);
  EXPECT_FALSE(f.exists(f.periodFile(4)));
  EXPECT_EQ(periodNamesOnDisk(f), (std::vector<std::string>{"okres 1", "okres 3", "okres 4"}));
  EXPECT_EQ(f.session.currentPeriod, 1);
  EXPECT_EQ(f.loadedMarker(), 1.0);
  EXPECT_EQ(options.selectedPeriod(), 2);
}

TEST(DeletePeriod, LastPeriodLeavesTheOthersAndSelectsTheNewLast) {
  OptionsFixture f(4);
  f.ui.messages.answer({true});
  auto options = f.options();
  options.reload();
  // Without selectPeriod the last period is selected, so period 4 goes and the selection moves to
  // the new last period, 3.
  options.deletePeriod();

  EXPECT_EQ(f.session.db().periodCount, 3);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(f.periodMarker(p), double(p));
  EXPECT_FALSE(f.exists(f.periodFile(4)));
  EXPECT_EQ(options.selectedPeriod(), 3);
  EXPECT_EQ(f.session.currentPeriod, 1);
  EXPECT_EQ(f.loadedMarker(), 1.0);
}

TEST(DeletePeriod, RefusedOrDeclinedChangesNothing) {
  {
    OptionsFixture f(1);
    auto options = f.options();
    options.reload();
    // The only period cannot be deleted: a message is shown, and no question is asked.
    options.deletePeriod();
    EXPECT_EQ(f.ui.messages.texts(),
              std::vector<std::string>{"Baza musi zawierać przynajmniej jeden okres!"});
    EXPECT_EQ(f.ui.messages.shown()[0].title, "Grosiwo");
    EXPECT_TRUE(f.exists(f.periodFile(1)));
  }
  {
    OptionsFixture f(3);
    // Declining the delete question keeps the count, the files and the loaded period.
    f.ui.messages.answer({false});
    auto options = f.options();
    options.reload();
    options.deletePeriod();
    EXPECT_EQ(f.session.db().periodCount, 3);
    EXPECT_TRUE(f.exists(f.periodFile(3)));
    EXPECT_EQ(f.session.currentPeriod, 3);
  }
}

TEST(DeletePeriod, FailedRenameKeepsFilesAndHeaderAsBefore) {
  OptionsFixture f(4);
  // Period 3's file has gone missing: moving it down to number 2 fails after
  // period 2's file has already moved to number 1.
  fs::remove(f.periodFile(3));
  // The header's bytes are compared before and after, so even a rewrite with the same content
  // would have to match.
  const auto headerBefore = common::readWholeFile(f.file(".gwb"));
  f.ui.messages.answer({true});
  auto options = f.options();
  options.reload();
  options.selectPeriod(1);
  EXPECT_THROW(options.deletePeriod(), common::FileError);

  EXPECT_EQ(common::readWholeFile(f.file(".gwb")), headerBefore);
  EXPECT_EQ(f.periodMarker(1), 1.0);
  // The move of file 2 to number 1 was undone, so both files hold their own periods again.
  EXPECT_EQ(f.periodMarker(2), 2.0);
  EXPECT_FALSE(f.exists(f.periodFile(3)));
  EXPECT_EQ(f.periodMarker(4), 4.0);
  EXPECT_EQ(f.session.db().periodCount, 4);
  EXPECT_EQ(f.session.db().periodEntry(1).name, "okres 1");
  // Period 4 stays loaded, as before the call.
  EXPECT_EQ(f.session.currentPeriod, 4);
  EXPECT_EQ(f.loadedMarker(), 4.0);
}

// The loaded period has changes when the delete fails: saved ones are in
// its file, declined ones are still on screen and must stay marked unsaved
// (otherwise the next switch of period drops them without a question).
TEST(DeletePeriod, AFailedDeleteKeepsUnsavedChangesMarked) {
  for (const bool saveFirst : {true, false}) {
    SCOPED_TRACE(saveFirst ? "saved first" : "not saved");
    OptionsFixture f(4);
    fs::remove(f.periodFile(3));  // moving it down fails
    f.session.period().ledger(LedgerKind::Rozchod).row(0).amount = 40.5;
    f.session.periodModified = true;
    // The first answer confirms the delete, the second answers the save question.
    f.ui.messages.answer({true, saveFirst});
    auto options = f.options();
    options.reload();
    options.selectPeriod(1);
    EXPECT_THROW(options.deletePeriod(), common::FileError);

    EXPECT_EQ(f.session.currentPeriod, 4);
    EXPECT_EQ(f.loadedMarker(), 40.5);
    // Saved changes are in period 4's file; declined ones exist only in memory, so the flag stays
    // set.
    EXPECT_EQ(f.periodMarker(4), saveFirst ? 40.5 : 4.0);
    EXPECT_EQ(f.session.periodModified, !saveFirst);
  }
}

TEST(DeletePeriod, UnwritableHeaderPutsTheFilesBack) {
  OptionsFixture f(3);
  // A folder in the place of the header makes its write fail.
  fs::remove(f.file(".gwb"));
  fs::create_directory(f.file(".gwb"));
  f.ui.messages.answer({true});
  auto options = f.options();
  options.reload();
  options.selectPeriod(1);
  EXPECT_THROW(options.deletePeriod(), common::FileError);

  // Files 1 to 3 are back under their own numbers, and the header entries are unchanged.
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(f.periodMarker(p), double(p));
  EXPECT_EQ(f.session.db().periodCount, 3);
  EXPECT_EQ(f.session.db().periodEntry(1).name, "okres 1");
  EXPECT_EQ(f.session.currentPeriod, 3);
}

TEST(RenamePeriod, NameOfTheSelectedPeriodIsCutToForty) {
  OptionsFixture f(3);
  // 45 characters are cut to 40; the dialog is preset with the selected period's current name.
  f.ui.periodNameAnswer = std::string(45, 'x');
  auto options = f.options();
  options.reload();
  options.selectPeriod(2);
  options.renamePeriod();
  EXPECT_EQ(f.ui.presetPeriodName, "okres 2");
  EXPECT_EQ(f.session.db().periodEntry(2).name, std::string(40, 'x'));
  // view().periodNames is 0-based, so [1] is period 2.
  EXPECT_EQ(options.view().periodNames[1], std::string(40, 'x'));
  EXPECT_EQ(options.view().selectedPeriod, 2);
}

TEST(RenamePeriod, ANewNameMarksThePeriodModifiedAndStaysSelected) {
  OptionsFixture f(3);
  f.session.periodModified = false;
  f.ui.periodNameAnswer = "okres 1";  // unchanged
  auto options = f.options();
  options.reload();
  options.selectPeriod(1);
  options.renamePeriod();
  // Answering with the same name is no change and sets no flag.
  EXPECT_FALSE(f.session.periodModified);

  f.ui.periodNameAnswer = "styczeń";
  options.renamePeriod();
  EXPECT_TRUE(f.session.periodModified);
  EXPECT_EQ(options.view().selectedPeriod, 1);
  // Renaming changes neither the selection nor the loaded period.
  EXPECT_EQ(f.session.currentPeriod, 3);

  // The next button acts on the renamed period, not on the loaded one.
  f.ui.messages.answer({true, false});  // delete it; do not save period 3 first
  options.deletePeriod();
  ASSERT_EQ(f.session.db().periodCount, 2);
  // Period 1 was deleted, leaving periods 2 and 3 renumbered as 1 and 2.
  EXPECT_EQ(f.session.db().periodEntry(1).name, "okres 2");
  EXPECT_EQ(f.session.db().periodEntry(2).name, "okres 3");
}

TEST(ChangePassword, MessageAndPasswordFollowTheDialog) {
  struct Case {
    std::optional<std::string> typed;
    std::string expectedPassword;
    std::string expectedMessage;
  };
  const Case cases[] = {
      {std::nullopt, "", "Nie podano hasła. Dane będą niezabezpieczone"},
      {"", "", "Nie podano hasła. Dane będą niezabezpieczone"},
      {"nowe", "nowe", "Podano nowe hasło. Dane będą zabezpieczone hasłem"},
  };
  for (const Case& c : cases) {
    OptionsFixture f(1);
    f.session.db().password = "tajne";
    f.session.enteredPassword = "tajne";
    f.ui.passwordAnswer = c.typed;
    auto options = f.options();
    options.changePassword();
    EXPECT_EQ(utf8(f.ui.passwordCaption), "Podanie hasła dostępu do danych");
    EXPECT_EQ(f.session.db().password, c.expectedPassword);
    EXPECT_EQ(f.ui.messages.texts(), std::vector<std::string>{c.expectedMessage});
    EXPECT_EQ(f.ui.messages.shown()[0].title, "Grosiwo");
    // The period is marked modified in every case, including when the password is cleared.
    EXPECT_TRUE(f.session.periodModified);
  }
}

TEST(ApplyOptions, StoresCutFieldsAndWritesTheHeader) {
  OptionsFixture f(2);
  auto options = f.options();
  // reload fills the view from the session; the dates come from the fixture's dates string.
  OptionsView view = options.reload();
  EXPECT_EQ(view.ownerName, "Jan");
  EXPECT_EQ(view.periodCount, 2);
  EXPECT_EQ(view.selectedPeriod, 2);
  EXPECT_EQ(view.periodCreatedDate, "01-01-2011");
  EXPECT_EQ(view.periodModifiedDate, "02-01-2011");

  OptionsFields fields;
  // Owner names are cut to 40 characters and otherData to 255, with its CRLF line break kept.
  fields.ownerName = std::string(50, 'a');
  fields.otherData = "linia 1\r\nlinia 2" + std::string(300, 'b');
  // Names are given in period order; the second, 41 characters long, is cut to 40.
  fields.periodNames = {"pierwszy", std::string(41, 'n')};
  fields.askBeforeDelete = true;
  options.apply(fields);

  // The header is read back from disk, proving that apply wrote it.
  const auto disk = headerOnDisk(f);
  EXPECT_EQ(disk->ownerName, std::string(40, 'a'));
  EXPECT_EQ(disk->otherData.size(), 255u);
  EXPECT_EQ(disk->otherData.view().substr(0, 16), "linia 1\r\nlinia 2");
  EXPECT_EQ(disk->periodEntry(1).name, "pierwszy");
  EXPECT_EQ(disk->periodEntry(2).name, std::string(40, 'n'));
  EXPECT_TRUE(disk->askBeforeDelete);
  // askBeforeDelete is stored in both the header and the session.
  EXPECT_TRUE(f.session.askBeforeDelete);
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "budget/data/header_file.h"
#include "budget/mainwin/database_options.h"
#include "budget/mainwin/month_names.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/core/mainwin/options_fixture.h"

namespace {

using namespace budget;
using testing_support::OptionsFixture;
namespace fs = std::filesystem;

std::string utf8(std::string_view cp1250) { return common::cp1250ToUtf8(cp1250); }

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
  for (int p = 1; p <= db->periodCount; ++p) names.push_back(db->periodEntry(p).name.str());
  return names;
}

TEST(MonthNames, PolishLongNamesForPeriods) {
  EXPECT_EQ(utf8(longMonthName(1)), "styczeń");
  EXPECT_EQ(utf8(longMonthName(10)), "październik");
  EXPECT_EQ(utf8(longMonthName(12)), "grudzień");
  EXPECT_EQ(longMonthName(13), "");
  EXPECT_EQ(utf8(monthPeriodName({2011, 3, 15})), "marzec");
  EXPECT_EQ(utf8(monthYearPeriodName({2011, 9, 1})), "wrzesień 2011");
}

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
  f.session.period().fixedExpenses[2] = {true, 7, 55.5, "czynsz"};
  f.session.periodModified = true;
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
  EXPECT_EQ(utf8(db.periodEntry(3).name), "marzec 2011");
  EXPECT_EQ(db.periodEntry(3).createdDate(), "15-03-2011");
  EXPECT_EQ(db.periodEntry(3).modifiedDate(), "15-03-2011");
  for (const Ledger& ledger : f.session.period().ledgers) EXPECT_TRUE(ledger.empty());
  EXPECT_EQ(f.session.period().fixedIncomes[0].amount, 200.0);
  EXPECT_EQ(f.session.period().fixedExpenses[2].description, "czynsz");
  EXPECT_FALSE(f.session.periodModified);
  // The changed period left was saved with its fixed slot, the new one written.
  EXPECT_TRUE(f.exists(f.periodFile(3)));
  EXPECT_EQ(headerOnDisk(f)->periodCount, 3);
  EXPECT_EQ(f.periodMarker(2), 2.0);
}

TEST(AddPeriod, UnwritableNewPeriodLeavesDatabaseAsBefore) {
  OptionsFixture f(2);
  // A folder in the place of the new period file makes its write fail.
  fs::create_directory(f.periodFile(3));
  auto options = f.options();
  EXPECT_THROW(options.addPeriod(), common::FileError);
  EXPECT_EQ(f.session.db().periodCount, 2);
  EXPECT_EQ(f.session.currentPeriod, 2);
  EXPECT_EQ(f.loadedMarker(), 2.0);
  EXPECT_EQ(headerOnDisk(f)->periodCount, 2);
}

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
    options.deletePeriod();
    EXPECT_EQ(f.ui.messages.texts(),
              std::vector<std::string>{"Baza musi zawierać przynajmniej jeden okres!"});
    EXPECT_EQ(f.ui.messages.shown()[0].title, "Grosiwo");
    EXPECT_TRUE(f.exists(f.periodFile(1)));
  }
  {
    OptionsFixture f(3);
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
  const auto headerBefore = common::readWholeFile(f.file(".gwb"));
  f.ui.messages.answer({true});
  auto options = f.options();
  options.reload();
  options.selectPeriod(1);
  EXPECT_THROW(options.deletePeriod(), common::FileError);

  EXPECT_EQ(common::readWholeFile(f.file(".gwb")), headerBefore);
  EXPECT_EQ(f.periodMarker(1), 1.0);
  EXPECT_EQ(f.periodMarker(2), 2.0);
  EXPECT_FALSE(f.exists(f.periodFile(3)));
  EXPECT_EQ(f.periodMarker(4), 4.0);
  EXPECT_EQ(f.session.db().periodCount, 4);
  EXPECT_EQ(f.session.db().periodEntry(1).name, "okres 1");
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
    f.ui.messages.answer({true, saveFirst});
    auto options = f.options();
    options.reload();
    options.selectPeriod(1);
    EXPECT_THROW(options.deletePeriod(), common::FileError);

    EXPECT_EQ(f.session.currentPeriod, 4);
    EXPECT_EQ(f.loadedMarker(), 40.5);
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

  for (int p = 1; p <= 3; ++p) EXPECT_EQ(f.periodMarker(p), double(p));
  EXPECT_EQ(f.session.db().periodCount, 3);
  EXPECT_EQ(f.session.db().periodEntry(1).name, "okres 1");
  EXPECT_EQ(f.session.currentPeriod, 3);
}

TEST(RenamePeriod, NameOfTheSelectedPeriodIsCutToForty) {
  OptionsFixture f(3);
  f.ui.periodNameAnswer = std::string(45, 'x');
  auto options = f.options();
  options.reload();
  options.selectPeriod(2);
  options.renamePeriod();
  EXPECT_EQ(f.ui.presetPeriodName, "okres 2");
  EXPECT_EQ(f.session.db().periodEntry(2).name, std::string(40, 'x'));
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
  EXPECT_FALSE(f.session.periodModified);

  f.ui.periodNameAnswer = "styczeń";
  options.renamePeriod();
  EXPECT_TRUE(f.session.periodModified);
  EXPECT_EQ(options.view().selectedPeriod, 1);
  EXPECT_EQ(f.session.currentPeriod, 3);

  // The next button acts on the renamed period, not on the loaded one.
  f.ui.messages.answer({true, false});  // delete it; do not save period 3 first
  options.deletePeriod();
  ASSERT_EQ(f.session.db().periodCount, 2);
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
    EXPECT_TRUE(f.session.periodModified);
  }
}

TEST(ApplyOptions, StoresCutFieldsAndWritesTheHeader) {
  OptionsFixture f(2);
  auto options = f.options();
  OptionsView view = options.reload();
  EXPECT_EQ(view.ownerName, "Jan");
  EXPECT_EQ(view.periodCount, 2);
  EXPECT_EQ(view.selectedPeriod, 2);
  EXPECT_EQ(view.periodCreatedDate, "01-01-2011");
  EXPECT_EQ(view.periodModifiedDate, "02-01-2011");

  OptionsFields fields;
  fields.ownerName = std::string(50, 'a');
  fields.otherData = "linia 1\r\nlinia 2" + std::string(300, 'b');
  fields.periodNames = {"pierwszy", std::string(41, 'n')};
  fields.askBeforeDelete = true;
  options.apply(fields);

  const auto disk = headerOnDisk(f);
  EXPECT_EQ(disk->ownerName, std::string(40, 'a'));
  EXPECT_EQ(disk->otherData.size(), 255u);
  EXPECT_EQ(disk->otherData.view().substr(0, 16), "linia 1\r\nlinia 2");
  EXPECT_EQ(disk->periodEntry(1).name, "pierwszy");
  EXPECT_EQ(disk->periodEntry(2).name, std::string(40, 'n'));
  EXPECT_TRUE(disk->askBeforeDelete);
  EXPECT_TRUE(f.session.askBeforeDelete);
}

}  // namespace

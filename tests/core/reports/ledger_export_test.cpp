/*
 * Tests for turning one ledger into export text (exportFileContents), writing every ticked ledger
 * into a folder (exportLedgers, which returns how many it wrote), the dialog-driven flow
 * (runLedgerExport) and the checks of folder and file names. ReportFixture supplies a period and
 * its group names, TempDir a fresh folder, and ScriptedMessages records every message shown. The
 * flow asks the dialog first, then checks the choice, then writes all files, and shows one message
 * only after all of them are written. Most expectations compare CP1250 bytes, built with
 * common::cp. The spreadsheet CSV expectations compare UTF-8 directly.
 */
#include "budget/reports/ledger_export.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/core/reports/report_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;
using reports_testing::ReportFixture;
using testing_support::TempDir;
using K = LedgerKind;
namespace fs = std::filesystem;

// Reads the raw bytes, so expectations must be in the file's own encoding: CP1250 for Text and
// Csv, UTF-8 for the spreadsheet CSV.
std::string fileText(const fs::path& file) { return common::readWholeFile(file); }

// Text lines are tab-separated with CRLF ends. Csv quotes every field and doubles inner quotes.
// Income has no group column, while debts show the padded group name and keep the trailing tab
// even when the description is empty. A ledger with no rows exports as an empty string.
TEST(ExportContents, LinesOfEveryFormat) {
  ReportFixture f;
  f.add(K::Przychod, "01-03-2011", 1500.5, 0, "pensja")
      .add(K::Przychod, "02-03-2011", 3.0, 0, "zwrot")
      .add(K::Rozchod, "03-03-2011", 12.0, 1, "chleb")
      .add(K::Dlugi, "04-03-2011", 7.0, 3, "")
      .add(K::Rozchod, "05-03-2011", 1.0, 2, "kurtka \"zimowa\", 2 szt.");
  // The last argument is the decimal separator, so 1500.5 is written as "1500,50" with two
  // decimals.
  const auto contents = [&](K kind, ExportFormat format) {
    return exportFileContents(f.period().ledger(kind), kind, f.names(), format, ',');
  };
  EXPECT_EQ(contents(K::Przychod, ExportFormat::Text),
            "01-03-2011\t1500,50\tpensja\r\n02-03-2011\t3,00\tzwrot\r\n");
  EXPECT_EQ(contents(K::Dlugi, ExportFormat::Text), "04-03-2011\t7,00\tODDANY    \t\r\n");
  EXPECT_EQ(contents(K::Przychod, ExportFormat::Csv),
            "\"01-03-2011\",\"1500,50\",\"pensja\"\r\n\"02-03-2011\",\"3,00\",\"zwrot\"\r\n");
  // Only the second expense line is checked. substr starts two bytes past the first CRLF, skipping
  // the "chleb" line.
  const std::string expenses = contents(K::Rozchod, ExportFormat::Csv);
  EXPECT_EQ(
      expenses.substr(expenses.find("\r\n") + 2),
      common::cp("\"05-03-2011\",\"1,00\",\"ODZIEŻ    \",\"kurtka \"\"zimowa\"\", 2 szt.\"\r\n"));
  EXPECT_EQ(contents(K::Ror1, ExportFormat::Csv), "");
}

// With one ledger unticked the export returns 6, one file per remaining ticked ledger.
TEST(ExportFiles, TickedLedgersUnderTheirNamesOverwritingEarlierFiles) {
  ReportFixture f;
  f.add(K::Rozchod, "03-03-2011", 12.0, 1, "chleb");
  TempDir dir;
  ExportChoice choice;
  choice.folder = dir.path().string();
  choice.tick(K::Dlugi) = false;
  // A name set in the choice replaces the ledger's default file name; the format's extension is
  // still added.
  choice.names[ledgerSlot(K::Ror2)] = "konto oszczędnościowe";
  // The earlier file must be replaced, not appended to.
  common::writeFileAtomically(dir.path() / "rozchod.txt", "old contents");
  EXPECT_EQ(exportLedgers(choice, f.period(), f.names(), ExportFormat::Text, ','), 6);
  EXPECT_EQ(fileText(dir.path() / "rozchod.txt"),
            common::cp("03-03-2011\t12,00\tŻYWNOŚĆ   \tchleb\r\n"));
  // A ticked ledger with no rows still gets a file, left empty.
  EXPECT_EQ(fileText(dir.path() / "przychod.txt"), "");
  EXPECT_TRUE(fs::exists(dir.path() / "konto oszczędnościowe.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "dlugi.txt"));
  // The same choice in Csv writes ".csv" files next to the ".txt" ones.
  EXPECT_EQ(exportLedgers(choice, f.period(), f.names(), ExportFormat::Csv, ','), 6);
  EXPECT_TRUE(fs::exists(dir.path() / "planowanie.csv"));
}

TEST(ExportFiles, NothingTickedWritesNothing) {
  ReportFixture f;
  TempDir dir;
  ExportChoice choice;
  choice.folder = dir.path().string();
  // With nothing ticked the export returns 0 and creates nothing, not even an empty file.
  choice.ticked.fill(false);
  EXPECT_FALSE(choice.anyTicked());
  EXPECT_EQ(exportLedgers(choice, f.period(), f.names(), ExportFormat::Text, ','), 0);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(ExportFiles, AFailureStopsTheExportAndKeepsTheFilesWrittenBefore) {
  ReportFixture f;
  f.add(K::Rozchod, "03-03-2011", 12.0, 1, "chleb");
  TempDir dir;
  // The first account's file cannot replace a folder of its name, even for root.
  fs::create_directory(dir.path() / "ROR_1.txt");
  ExportChoice choice;
  choice.folder = dir.path().string();
  EXPECT_THROW(exportLedgers(choice, f.period(), f.names(), ExportFormat::Text, ','),
               common::FileError);
  // rozchod.txt is written before ROR_1.txt, so it stays. ROR_2.txt and przychod.txt come later in
  // the order and are never reached.
  EXPECT_TRUE(fs::exists(dir.path() / "rozchod.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "ROR_2.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "przychod.txt"));
}

// Runs the export in a child process as the unprivileged user "nobody" when
// the tests run as root, since root writes into read-only folders too.
bool exportFailsInto(const fs::path& folder, const ReportFixture& f) {
  ExportChoice choice;
  choice.folder = folder.string();
  // Reports true only for a FileError; any other exception leaves the lambda, and the test,
  // uncaught.
  const auto attempt = [&] {
    try {
      exportLedgers(choice, f.session.period(), f.names(), ExportFormat::Csv, ',');
      return false;
    } catch (const common::FileError&) {
      return true;
    }
  };
  // Without root the export can run in this process, since a read-only folder already refuses the
  // writes.
  if (::geteuid() != 0) return attempt();
  const pid_t child = ::fork();
  if (child == 0) {
    // The id the existing comment calls "nobody".
    constexpr uid_t kNobody = 65534;
    // The group is dropped before the user, because after setuid the process could no longer
    // change its group. If either call fails the child exits with 2, which the parent reads as
    // "did not fail".
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(attempt() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Only a normal exit with status 0 counts as the expected failure. A crash or status 1 or 2
  // gives false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ExportFiles, AReadOnlyFolderIsAFailure) {
  ReportFixture f;
  TempDir dir;
  // Read and search only, for everyone, so creating any file inside must fail.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(exportFailsInto(dir.path(), f));
  // Write access is given back before the check, and no file may have appeared.
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// Answers the dialog with a prepared choice and records which one was shown.
struct ScriptedExport : ExportInteraction {
  // An empty answer stands for a cancelled dialog.
  std::optional<ExportChoice> answer;
  std::vector<ExportFormat> asked;
  // Records each format the dialog was opened for, then returns the prepared answer unchanged.
  std::optional<ExportChoice> chooseExport(ExportFormat format) override {
    asked.push_back(format);
    return answer;
  }
};

TEST(ExportFlow, SuccessIsReportedOnlyAfterEveryFileIsWritten) {
  ReportFixture f;
  TempDir dir;
  testing_support::ScriptedMessages messages;
  ScriptedExport dialog;
  dialog.answer.emplace();
  dialog.answer->folder = dir.path().string();
  runLedgerExport(ExportFormat::Csv, dialog, messages, f.period(), f.names(), ',');
  EXPECT_EQ(dialog.asked, std::vector<ExportFormat>{ExportFormat::Csv});
  ASSERT_EQ(messages.shown().size(), 1u);
  // The Csv export's success message carries the Csv title.
  EXPECT_EQ(messages.shown()[0].title, "eksport2 danych");
  EXPECT_TRUE(fs::exists(dir.path() / "ROR_3.csv"));

  // The file from the first run is removed so that a folder can take its name and make the second
  // run fail part-way.
  fs::remove(dir.path() / "dlugi.csv");
  fs::create_directory(dir.path() / "dlugi.csv");
  EXPECT_THROW(runLedgerExport(ExportFormat::Csv, dialog, messages, f.period(), f.names(), ','),
               common::FileError);
  // The failed run throws before its message, so the count stays at the first run's one.
  EXPECT_EQ(messages.shown().size(), 1u);
}

TEST(ExportFlow, CancelledOrNothingTickedShowsNothing) {
  ReportFixture f;
  testing_support::ScriptedMessages messages;
  ScriptedExport dialog;
  // No answer: the flow ends without a message.
  runLedgerExport(ExportFormat::Text, dialog, messages, f.period(), f.names(), ',');
  dialog.answer.emplace();
  dialog.answer->folder = "/nonexistent-folder";
  dialog.answer->ticked.fill(false);
  // Nothing ticked also ends silently, although this folder would fail exportChoiceProblem.
  runLedgerExport(ExportFormat::Text, dialog, messages, f.period(), f.names(), ',');
  EXPECT_TRUE(messages.shown().empty());
}

TEST(ExportMessages, SuccessTextsNameTheFolder) {
  // Messages come back in CP1250 and are converted for comparison. Each format has its own
  // extension text and title.
  EXPECT_EQ(common::cp1250ToUtf8(exportDoneMessage(ExportFormat::Text, "/home/ola/eksport")),
            "Operacja zakończona. Pliki danych otrzymały rozszerzenia .txt\n"
            "Folder: /home/ola/eksport");
  EXPECT_EQ(exportDoneTitle(ExportFormat::Text), "Eksport danych");
  EXPECT_EQ(common::cp1250ToUtf8(exportDoneMessage(ExportFormat::Csv, "/tmp")),
            "Operacja zakończona. Pliki danych otrzymały rozszerzenia .csv\nFolder: /tmp");
  EXPECT_EQ(exportDoneTitle(ExportFormat::Csv), "eksport2 danych");
}

TEST(ExportContents, TextFieldsKeepTheirLineAndFieldCount) {
  ReportFixture f;
  f.add(K::Rozchod, "03-03-2011", 12.0, 1, "chleb\tmasło\r\nser\nmleko");
  const std::string line = exportFileContents(f.period().ledger(K::Rozchod), K::Rozchod, f.names(),
                                              ExportFormat::Text, ',');
  // In Text the tab, the CRLF pair and the lone LF each become one space per byte ("masło  ser"
  // has two). This keeps the row on one line with four fields.
  EXPECT_EQ(line, common::cp("03-03-2011\t12,00\tŻYWNOŚĆ   \tchleb masło  ser mleko\r\n"));
  // The CSV quotes the field, so the line breaks stay inside it.
  EXPECT_NE(exportFileContents(f.period().ledger(K::Rozchod), K::Rozchod, f.names(),
                               ExportFormat::Csv, ',')
                .find(common::cp("\"chleb\tmasło\r\nser\nmleko\"")),
            std::string::npos);
}

// The spreadsheet CSV starts with the UTF-8 byte order mark, then a title line. Fields are
// separated by semicolons, and the decimal comma is used whatever separator is passed in. Group
// names are not padded. Only a field holding a semicolon or a quote is quoted, with inner quotes
// doubled, and a negative amount keeps its minus.
TEST(ExportContents, SpreadsheetCsvIsUtf8WithTitlesSemicolonsAndDecimalCommas) {
  ReportFixture f;
  f.add(K::Rozchod, "03-03-2011", 1234.5, 1, "chleb; \"razowy\"")
      .add(K::Przychod, "01-03-2011", -2.25, 0, "zwrot");
  // The system separator is a point here: the spreadsheet still gets commas.
  EXPECT_EQ(exportFileContents(f.period().ledger(K::Rozchod), K::Rozchod, f.names(),
                               ExportFormat::SpreadsheetCsv, '.'),
            "\xEF\xBB\xBF"
            "Data;Wartość w PLN;Grupa wydatków;Opis wydatku\r\n"
            "03-03-2011;1234,50;ŻYWNOŚĆ;\"chleb; \"\"razowy\"\"\"\r\n");
  EXPECT_EQ(exportFileContents(f.period().ledger(K::Przychod), K::Przychod, f.names(),
                               ExportFormat::SpreadsheetCsv, '.'),
            "\xEF\xBB\xBF"
            "Data;Wartość w PLN;Opis przychodu\r\n01-03-2011;-2,25;zwrot\r\n");
}

TEST(ExportChoiceChecks, FileNamesThatCannotBeUsed) {
  // Refused: an empty name, any "/", any "..", even inside ("x..y"), and control bytes including
  // tab, newline and DEL.
  for (const char* refused : {"", "a/b", "/etc/passwd", "..", "../rozchod", "x..y", "tab\tname",
                              "line\nbreak", "del\x7f"}) {
    EXPECT_TRUE(exportNameProblem(refused).has_value()) << refused;
  }
  for (const char* accepted :
       {"rozchod", "ROR_1", "wydatki 2011.marzec", "konto oszczędnościowe"}) {
    EXPECT_FALSE(exportNameProblem(accepted).has_value()) << accepted;
  }
  EXPECT_EQ(common::cp1250ToUtf8(*exportNameProblem("a/b")),
            "Niepoprawna nazwa pliku: \"a/b\". Nazwa nie może być pusta ani zawierać znaków "
            "\"/\", \"..\" ani znaków sterujących");
}

TEST(ExportChoiceChecks, AChoiceWithoutAUsableFolderOrNameWritesNothing) {
  ReportFixture f;
  f.add(K::Rozchod, "03-03-2011", 12.0, 1, "chleb");
  TempDir dir;
  ExportChoice choice;
  // A default choice has no folder. Both the check and exportLedgers refuse it, the latter by
  // throwing.
  EXPECT_EQ(common::cp1250ToUtf8(*exportChoiceProblem(choice)),
            "Nie wybrano folderu. Wskaż folder, do którego zostaną zapisane pliki");
  EXPECT_THROW(exportLedgers(choice, f.period(), f.names(), ExportFormat::Text, ','),
               common::FileError);
  // A folder that does not exist is refused as well.
  choice.folder = (dir.path() / "brak").string();
  EXPECT_TRUE(exportChoiceProblem(choice).has_value());
  choice.folder = dir.path().string();
  EXPECT_FALSE(exportChoiceProblem(choice).has_value());
  // A ticked ledger with a bad name makes the whole choice fail.
  choice.names[ledgerSlot(K::Dlugi)] = "../dlugi";
  EXPECT_TRUE(exportChoiceProblem(choice).has_value());
  choice.tick(K::Dlugi) = false;  // an unticked ledger's name is never used
  EXPECT_FALSE(exportChoiceProblem(choice).has_value());
  choice.tick(K::Dlugi) = true;
  // The check runs before any write, so the folder stays empty and nothing lands in its parent
  // through "../dlugi".
  EXPECT_THROW(exportLedgers(choice, f.period(), f.names(), ExportFormat::Text, ','),
               common::FileError);
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "dlugi.txt"));
}

TEST(ExportFlow, NoFolderChosenIsRefusedWithAMessageAndNothingIsWritten) {
  ReportFixture f;
  TempDir dir;
  const fs::path before = fs::current_path();
  // The working folder is switched into the temp dir so that a write to it would show. It is
  // restored before the checks, so a failing ASSERT cannot leave later tests in the wrong folder.
  fs::current_path(dir.path());  // an empty folder once meant the working folder
  testing_support::ScriptedMessages messages;
  ScriptedExport dialog;
  dialog.answer.emplace();
  // A refused choice returns no folder and shows the problem as its one message.
  EXPECT_FALSE(runLedgerExport(ExportFormat::Csv, dialog, messages, f.period(), f.names(), ','));
  fs::current_path(before);
  EXPECT_TRUE(fs::is_empty(dir.path()));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text,
            "Nie wybrano folderu. Wskaż folder, do którego zostaną zapisane pliki");
}

TEST(ExportFlow, TheSpreadsheetChoiceWritesUtf8AndTheFolderIsReturned) {
  ReportFixture f;
  f.add(K::Rozchod, "03-03-2011", 12.0, 1, "chleb");
  TempDir dir;
  testing_support::ScriptedMessages messages;
  ScriptedExport dialog;
  dialog.answer.emplace();
  dialog.answer->folder = dir.path().string();
  // The spreadsheet flag turns the Csv export into the UTF-8 form, with the ".csv" extension kept.
  // On success the chosen folder is returned.
  dialog.answer->spreadsheet = true;
  EXPECT_EQ(runLedgerExport(ExportFormat::Csv, dialog, messages, f.period(), f.names(), ','),
            dir.path().string());
  EXPECT_EQ(fileText(dir.path() / "rozchod.csv"),
            "\xEF\xBB\xBF"
            "Data;Wartość w PLN;Grupa wydatków;Opis wydatku\r\n03-03-2011;12,00;ŻYWNOŚĆ;chleb\r\n");
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.shown()[0].text.find("Folder: " + dir.path().string()), std::string::npos);
}

TEST(ExportFolders, TheLastExportFolderWhileItExistsElseTheDatabaseFolder) {
  TempDir dir;
  // The last export folder is used while it exists. A removed or empty one falls back to the
  // database folder.
  EXPECT_EQ(exportStartFolder(dir.path().string(), "/baza/"), dir.path().string());
  EXPECT_EQ(exportStartFolder((dir.path() / "usunięty").string(), "/baza/"), "/baza/");
  EXPECT_EQ(exportStartFolder("", "/baza/"), "/baza/");
}

}  // namespace

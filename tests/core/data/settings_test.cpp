/*
 * Tests the program's INI settings. loadSettings fills ProgramSettings with defaults for whatever
 * the file lacks, and rewrites only the main version when the file names another one. saveSettings
 * writes the REOPEN and OPTIONS sections with CRLF line ends, and saveTool writes one tool entry.
 * Paths are UTF-8 in memory and Windows-1250 on disk, while tool captions are Windows-1250 both in
 * memory and on disk. The last test covers the recent-databases list kept in TconfigGW.
 */
#include "budget/data/settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/atomic_file.h"
#include "common/ini_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using budget::ProgramSettings;
using Recent = std::array<std::string, budget::kRecentDatabaseCount>;

class SettingsFile : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  // The INI path lies in a fresh temporary directory and does not exist until a test writes it.
  fs::path ini = dir.path() / "grosiwo.ini";
};

TEST_F(SettingsFile, FirstStartUsesDefaultsAndWritesNoVersion) {
  ProgramSettings settings = budget::loadSettings(ini);
  EXPECT_TRUE(settings.config.pokazujPoradeDnia);
  EXPECT_TRUE(settings.config.pytajOostatniaBaze);
  EXPECT_TRUE(settings.config.pytajPrzedZamknieciem);
  EXPECT_EQ(settings.config.recentDatabases, Recent{});
  // No tools but the meter register, which ships with the program.
  EXPECT_EQ(settings.tools[0].name, "Rejestr licznik\xF3w");
  EXPECT_EQ(settings.tools[0].dir, "#");
  for (std::size_t i = 1; i < settings.tools.size(); ++i)
    EXPECT_TRUE(settings.tools[i].name.empty() && settings.tools[i].dir.empty());
  EXPECT_EQ(settings.mainVersion, "6.0.6");
  EXPECT_EQ(settings.config.printHeaderAddress, "www.grosiwo.pl");
  EXPECT_FALSE(fs::exists(ini));  // a missing version reads as the current one

  budget::saveSettings(ini, settings);
  // Saving the defaults writes exactly the five empty REOPEN slots and the three options as 1,
  // with CRLF line ends and a blank line between sections; nothing else appears.
  EXPECT_EQ(
      common::readWholeFile(ini),
      "[REOPEN]\r\nF1=\r\nF2=\r\nF3=\r\nF4=\r\nF5=\r\n\r\n"
      "[OPTIONS]\r\nPokazujPoradeDnia=1\r\npytajOostatniaBaze=1\r\npytajPrzedZamknieciem=1\r\n");
}

TEST_F(SettingsFile, TheLastExportAndPdfFoldersAreKept) {
  ProgramSettings settings = budget::loadSettings(ini);
  settings.config.exportFolder = "/home/ola/eksport";
  settings.config.pdfFolder = "/home/ola/wydruki";
  budget::saveSettings(ini, settings);
  const ProgramSettings read = budget::loadSettings(ini);
  EXPECT_EQ(read.config.exportFolder, "/home/ola/eksport");
  EXPECT_EQ(read.config.pdfFolder, "/home/ola/wydruki");
}

TEST_F(SettingsFile, OtherVersionIsReplacedAndOtherLinesKept) {
  common::writeFileAtomically(
      ini, "[VERSION]\r\nmain=5.0.1\r\ntips=12\r\n[INI]\r\nfile=zmiana3.txt\r\n");
  const ProgramSettings settings = budget::loadSettings(ini);
  EXPECT_EQ(settings.mainVersion, "6.0.6");
  EXPECT_EQ(settings.tipsVersion, "12");
  EXPECT_EQ(settings.iniFile, "zmiana3.txt");
  // Loading rewrote only the main version; the tips line and the INI section stay byte for byte.
  EXPECT_EQ(common::readWholeFile(ini),
            "[VERSION]\r\nmain=6.0.6\r\ntips=12\r\n[INI]\r\nfile=zmiana3.txt\r\n");
}

TEST_F(SettingsFile, ReadsEveryKeyWhateverItsLetterCase) {
  // Section and key names in any letter case are read, and LF line ends are accepted as well as
  // CRLF.
  common::writeFileAtomically(ini,
                              "[options]\n"
                              "POKAZUJPORADEDNIA=0\n"
                              "pytajoostatniabaze=2\n"
                              "pytajPrzedZamknieciem=abc\n"
                              "newsFileName=wiadomosci.txt\n"
                              "newsURL=http://example.org/grosiwo/\n"
                              "adresWydruku=budzet.example.org\n"
                              "[Reopen]\n"
                              "f2=/home/ala/b.gwb\n"
                              "[TOOLS]\n"
                              "dir0=#\n"
                              "name0=Rejestr licznik\xF3w\n"
                              "ver15=1.2\n"
                              "rez15=r\n");
  const ProgramSettings settings = budget::loadSettings(ini);
  EXPECT_FALSE(settings.config.pokazujPoradeDnia);
  // Any nonzero number, here 2, reads as true.
  EXPECT_TRUE(settings.config.pytajOostatniaBaze);
  EXPECT_TRUE(settings.config.pytajPrzedZamknieciem);  // not a number: the default
  EXPECT_EQ(settings.config.newsFileName, "wiadomosci.txt");
  EXPECT_EQ(settings.config.newsURL, "http://example.org/grosiwo/");
  EXPECT_EQ(settings.config.printHeaderAddress, "budzet.example.org");
  // F2 fills the second slot, index 1; the other slots stay empty.
  EXPECT_EQ(settings.config.recentDatabases, (Recent{"", "/home/ala/b.gwb", "", "", ""}));
  EXPECT_EQ(settings.tools[0].dir, "#");
  EXPECT_EQ(settings.tools[0].name, "Rejestr licznik\xF3w");  // display text stays Windows-1250
  EXPECT_EQ(settings.tools[15].ver, "1.2");
  EXPECT_EQ(settings.tools[15].rez, "r");
}

TEST_F(SettingsFile, SaveRoundTripsOptionsAndPolishPaths) {
  common::writeFileAtomically(ini, "[OPTIONS]\r\nnewsURL=http://x/\r\n[TOOLS]\r\nname0=a\r\n");
  ProgramSettings settings = budget::loadSettings(ini);
  settings.config.pokazujPoradeDnia = false;
  settings.config.pytajPrzedZamknieciem = false;
  // UTF-8 paths with Polish letters, with slots 2 and 3 left empty.
  settings.config.recentDatabases = {"/home/żółw/Budżet.gwb", "/tmp/b.gwb", "", "", "/x/Łódź.gwb"};
  budget::saveSettings(ini, settings);

  const ProgramSettings again = budget::loadSettings(ini);
  EXPECT_FALSE(again.config.pokazujPoradeDnia);
  EXPECT_TRUE(again.config.pytajOostatniaBaze);
  EXPECT_FALSE(again.config.pytajPrzedZamknieciem);
  EXPECT_EQ(again.config.recentDatabases, settings.config.recentDatabases);
  // The news URL and tool name, which this test never sets, survive the save.
  EXPECT_EQ(again.config.newsURL, "http://x/");
  EXPECT_EQ(again.tools[0].name, "a");
  const common::IniFile file(ini);
  EXPECT_EQ(file.readString("REOPEN", "F1", ""),
            "/home/\xBF\xF3\xB3w/Bud\xBF"
            "et.gwb");  // Windows-1250 on disk
  // On disk false is "0", and the key is found whatever its letter case.
  EXPECT_EQ(file.readString("OPTIONS", "pokazujporadednia", ""), "0");
}

TEST_F(SettingsFile, SavedToolIsReadBack) {
  // The command is a UTF-8 path, the caption Windows-1250 text.
  budget::saveTool(ini, 7,
                   {"/opt/grosiwo/Kursy łatwe/kursy",
                    "Kursy \xB3"
                    "atwe",
                    "rez", "2.0"});
  EXPECT_EQ(common::IniFile(ini).readString("TOOLS", "dir7", ""),
            "/opt/grosiwo/Kursy \xB3"
            "atwe/kursy");
  const ProgramSettings settings = budget::loadSettings(ini);
  EXPECT_EQ(settings.tools[7].dir, "/opt/grosiwo/Kursy łatwe/kursy");
  EXPECT_EQ(settings.tools[7].name,
            "Kursy \xB3"
            "atwe");
  EXPECT_EQ(settings.tools[7].rez, "rez");
  EXPECT_EQ(settings.tools[7].ver, "2.0");
}

TEST_F(SettingsFile, FailedSaveThrows) {
  // The parent directory does not exist, so the file cannot be written.
  EXPECT_THROW(budget::saveSettings(dir.path() / "brak" / "grosiwo.ini", ProgramSettings{}),
               common::FileError);
}

TEST(RecentDatabases, NewestFirstAndAnOlderCopyStays) {
  budget::TconfigGW config;
  budget::rememberDatabase(config, "A");
  budget::rememberDatabase(config, "B");
  budget::rememberDatabase(config, "C");
  // Each new name goes first, pushing older ones down.
  EXPECT_EQ(config.recentDatabases, (Recent{"C", "B", "A", "", ""}));
  budget::rememberDatabase(config, "C");
  // A name already in first place changes nothing.
  EXPECT_EQ(config.recentDatabases, (Recent{"C", "B", "A", "", ""}));
  budget::rememberDatabase(config, "A");
  // A name that is not first is put at the front again, while its older copy stays in the list;
  // the last slot is dropped.
  EXPECT_EQ(config.recentDatabases, (Recent{"A", "C", "B", "A", ""}));
  budget::rememberDatabase(config, "D");
  budget::rememberDatabase(config, "E");
  // When the list is full each new name pushes the oldest out: E, D, A, C, B.
  EXPECT_EQ(config.recentDatabases, (Recent{"E", "D", "A", "C", "B"}));

  budget::clearRecentDatabases(config);
  EXPECT_EQ(config.recentDatabases, Recent{});
  // An empty slot is shown as "--- puste ---"; any other path is shown as it stands.
  EXPECT_EQ(budget::recentCaption(config.recentDatabases[0]), "--- puste ---");
  EXPECT_EQ(budget::recentCaption("/home/ala/dom.gwb"), "/home/ala/dom.gwb");
}

}  // namespace

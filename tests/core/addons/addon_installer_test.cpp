/*
 * Drives installAddonFrom and InstallAddon against a temporary program folder and a source folder
 * named cd that holds a description file and the files it lists. The tests check what was copied,
 * the tool entry stored in memory and on disk, the follow-up program started, the progress and the
 * messages. description() writes a CONFIG section followed by the shared kFiles lists, and
 * install() runs the installer with the fixture's settings, folders and fake interaction. The
 * cases cover a first install, the same or a newer version, menu ids, refused paths, a failed copy
 * and the confirming command.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "budget/addons/addon_installer.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/core/addons/addon_fakes.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace budget;

const std::string kFailure =
    "Podczas instalacji wystąpił błąd. Dodatek nie został zainstalowany. Spróbuj zamknąć "
    "wszystkie programy, zrestartować komputer i spróbować ponownie";

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string read(const fs::path& file) { return common::readWholeFile(file); }

// A program folder, and an add-on's installation folder beside it holding
// the description file and the files it copies.
class AddonInstallerTest : public ::testing::Test {
 protected:
  AddonInstallerTest() {
    // All four folder roles get the same path, so a single folder serves as install, settings and
    // data location.
    folders_ = {dir_.path() / "program", dir_.path() / "program", dir_.path() / "program",
                dir_.path() / "program"};
    fs::create_directories(folders_.installDir);
    // No settings file exists yet. MissingOrTooLargeMenuIdDoesNothing checks that it is still
    // absent after a refused install.
    settings_ = {loadSettings(folders_.settingsFile()), folders_.settingsFile()};
    write(source("kursy"), "program");
    // The owner_all permission gives the source its execute bit, which the first test expects the
    // installed copy to keep.
    fs::permissions(source("kursy"), fs::perms::owner_all);
    write(source("dane/kursy.dat"), "kursy");
    write(source("dane/moje.dat"), "ustawienia");
    write(source("setup"), "instalator");
  }

  // Source files live under cd, the folder the description file is written into, beside the
  // program folder.
  fs::path source(const std::string& name) const { return dir_.path() / "cd" / name; }
  fs::path program(const std::string& name) const { return folders_.installDir / name; }

  // A description file with the given CONFIG version and extra lines.
  fs::path description(const std::string& config, const std::string& rest = kFiles) {
    const fs::path file = source("instaluj.gwi");
    // The description is text with CRLF line ends, passed through common::cp. The caller's config
    // lines come before name, dir and the other fixed keys.
    write(file, common::cp("[CONFIG]\r\n" + config + "\r\nname=Kursy walut\r\ndir=Kursy\r\n"
                           "rez=r1\r\nrun=setup\r\nmainfile=kursy\r\n"
                           "comment=Dodatek zainstalowano\r\n" + rest));
    return file;
  }

  void install(const fs::path& file) { installAddonFrom(file, settings_, folders_, ui_); }
  std::string iniText() const { return read(folders_.settingsFile()); }
  std::vector<std::string> shownTexts() const { return ui_.messages.texts(); }

  // One subfolder, two ordinary files and one special file, three copies in all. FILE uses a
  // backslash and SPECFILE a slash, so both separators must work.
  static inline const std::string kFiles =
      "[MAKEDIR]\r\ncount=1\r\ndir1=dane\r\n"
      "[FILE]\r\ncount=2\r\nfile1=kursy\r\nfile2=dane\\kursy.dat\r\n"
      "[SPECFILE]\r\ncount=1\r\nfile1=dane/moje.dat\r\n";

  testing_support::TempDir dir_;
  common::ProgramFolders folders_;
  SettingsFile settings_;
  testing_support::ScriptedAddonInteraction ui_;
};

TEST_F(AddonInstallerTest, FirstInstallationCopiesRecordsStartsAndReports) {
  install(description("menuid=7\r\nver=1.0"));
  EXPECT_EQ(read(program("Kursy/kursy")), "program");
  EXPECT_EQ(read(program("Kursy/dane/kursy.dat")), "kursy");
  EXPECT_EQ(read(program("Kursy/dane/moje.dat")), "ustawienia");
  EXPECT_NE(fs::status(program("Kursy/kursy")).permissions() & fs::perms::owner_exec,
            fs::perms::none);
  // The stored dir is the path of the installed main file, not of its folder.
  const Ttool expected{program("Kursy/kursy").string(), "Kursy walut", "r1", "1.0"};
  const Ttool& tool = settings_.values.tools[7];
  EXPECT_EQ(std::tie(tool.dir, tool.name, tool.rez, tool.ver),
            std::tie(expected.dir, expected.name, expected.rez, expected.ver));
  // Reloading the settings from disk shows that the entry was saved, not only changed in memory.
  const auto saved = loadSettings(settings_.path).tools[7];
  EXPECT_EQ(std::tie(saved.dir, saved.name, saved.ver), std::tie(tool.dir, tool.name, tool.ver));
  ASSERT_EQ(ui_.started.size(), 1u);
  EXPECT_EQ(ui_.started[0].program, source("setup").string());
  EXPECT_EQ(ui_.toolsChangedCount, 1);
  // One report comes before any copy and one after each of the three files.
  EXPECT_EQ(ui_.progress, (std::vector<std::string>{"0/3", "1/3", "2/3", "3/3"}));
  ASSERT_EQ(ui_.messages.shown().size(), 1u);
  EXPECT_EQ(ui_.messages.shown()[0].text, "Dodatek zainstalowano");
  EXPECT_EQ(ui_.messages.shown()[0].title, "Instalacja powiodła się");
}

TEST_F(AddonInstallerTest, SameVersionTwiceCopiesNothingTheSecondTime) {
  install(description("menuid=7\r\nver=1.0"));
  // With the folder gone, any copying on the second run would recreate it. The test checks that
  // nothing comes back.
  fs::remove_all(program("Kursy"));
  install(description("menuid=7\r\nver=1.0"));
  EXPECT_FALSE(fs::exists(program("Kursy")));
  EXPECT_EQ(shownTexts().back(), "Program Grosiwo zawiera już instalowany dodatek");
  // The follow-up program ran only for the first install.
  EXPECT_EQ(ui_.started.size(), 1u);
}

TEST_F(AddonInstallerTest, NewerVersionCopiesFilesAgainButNotSpecialFiles) {
  install(description("menuid=7\r\nver=1.0"));
  // The user's edit to the special file must survive the upgrade, while the ordinary file takes
  // the new source content.
  write(program("Kursy/dane/moje.dat"), "moje zmiany");
  write(source("kursy"), "program 2");
  install(description("menuid=7\r\nver=1.1"));
  EXPECT_EQ(read(program("Kursy/kursy")), "program 2");
  EXPECT_EQ(read(program("Kursy/dane/moje.dat")), "moje zmiany");
  EXPECT_EQ(loadSettings(settings_.path).tools[7].ver, "1.1");
}

TEST_F(AddonInstallerTest, MenuIdThreeReplacesEntryThree) {
  // Entry 3 starts as a tool whose dir is "#", and the install overwrites both its name and its
  // dir.
  write(folders_.settingsFile(), "[TOOLS]\r\nname3=Książka adresowa\r\ndir3=#\r\n");
  settings_.values = loadSettings(settings_.path);
  install(description("menuid=259\r\nver=2"));  // taken modulo 256
  EXPECT_EQ(settings_.values.tools[3].name, "Kursy walut");
  EXPECT_EQ(loadSettings(settings_.path).tools[3].dir, program("Kursy/kursy").string());
}

TEST_F(AddonInstallerTest, MissingOrTooLargeMenuIdDoesNothing) {
  // A missing menuid, 16 and -1 are all refused silently: nothing is shown, copied or saved.
  for (const char* config : {"ver=1.0", "menuid=16\r\nver=1.0", "menuid=-1\r\nver=1.0"}) {
    SCOPED_TRACE(config);
    install(description(config));
    EXPECT_TRUE(ui_.messages.shown().empty());
    EXPECT_FALSE(fs::exists(program("Kursy")));
    EXPECT_FALSE(fs::exists(settings_.path));
  }
}

// Entries that would create or copy anything outside the add-on's folder,
// or copy from outside the description's folder, end the installation
// before anything is created, and the settings stay as they were.
TEST_F(AddonInstallerTest, EntriesLeadingOutsideTheirFoldersAreRefused) {
  using namespace std::string_literals;
  write(dir_.path() / "tajne", "tajne");
  fs::create_directories(source("wyjscie").parent_path());
  // A link inside the source folder points back at the temporary root, so a path through it
  // reaches the file tajne.
  fs::create_symlink(dir_.path(), source("wyjscie"));
  struct Case {
    const char* name;
    std::string config;
    std::string rest;
  };
  const Case cases[] = {
      {"folder with ..", "dir=..\\obok", kFiles},
      {"absolute folder", "dir=/tmp/obok", kFiles},
      {"empty folder", "dir=", kFiles},
      {"subfolder with ..", "", "[MAKEDIR]\r\ncount=1\r\ndir1=..\\..\\obok\r\n"},
      {"file from outside", "", "[FILE]\r\ncount=1\r\nfile1=..\\tajne\r\n"},
      {"file through a link out", "", "[FILE]\r\ncount=1\r\nfile1=wyjscie/tajne\r\n"},
      {"absolute file", "", "[FILE]\r\ncount=1\r\nfile1=\\etc\\passwd\r\n"},
      {"special file with ..", "", "[SPECFILE]\r\ncount=1\r\nfile1=../tajne\r\n"},
      {"follow-up from outside", "run=../tajne", ""},
      {"program outside", "mainfile=../../tajne", ""},
      // The system would end the name at the NUL and copy "kursy".
      {"file name with a NUL byte", "", "[FILE]\r\ncount=1\r\nfile1=kursy\0.dat\r\n"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The messages are cleared so each case sees only its own failure text.
    ui_.messages = {};
    // Later keys of the same name lose, so the case's own line goes first.
    write(source("instaluj.gwi"),
          common::cp("[CONFIG]\r\nmenuid=7\r\nver=1\r\n" + c.config +
                     "\r\ndir=Kursy\r\nname=K\r\nmainfile=kursy\r\n" + c.rest));
    install(source("instaluj.gwi"));
    // Every refused entry produces exactly one message, the general failure text, and no other.
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kFailure});
    EXPECT_FALSE(fs::exists(settings_.path));
    EXPECT_TRUE(ui_.started.empty());
    EXPECT_EQ(read(dir_.path() / "tajne"), "tajne");
    EXPECT_FALSE(fs::exists(dir_.path() / "obok"));
    EXPECT_FALSE(fs::exists(program("Kursy/tajne")));
  }
}

TEST_F(AddonInstallerTest, FailedCopyLeavesTheSettingsFileUnchanged) {
  // An existing entry 7 lets the test show that the old values survive both in the file and in
  // memory.
  write(folders_.settingsFile(), "[TOOLS]\r\nname7=Stary\r\nver7=0.9\r\n");
  settings_.values = loadSettings(settings_.path);
  const std::string before = iniText();
  // Removing a source listed under FILE makes the copy fail partway, after kursy has been copied.
  fs::remove(source("dane/kursy.dat"));
  install(description("menuid=7\r\nver=1.0"));
  EXPECT_EQ(shownTexts(), std::vector<std::string>{kFailure});
  EXPECT_EQ(iniText(), before);
  EXPECT_EQ(settings_.values.tools[7].name, "Stary");
  EXPECT_EQ(read(program("Kursy/kursy")), "program");  // copied before the failure: stays
  EXPECT_TRUE(ui_.started.empty());
  EXPECT_EQ(ui_.progress.back(), "2/2");
}

TEST_F(AddonInstallerTest, CommandAsksFirstAndStopsOnNoOrCancel) {
  ui_.installerFile = description("menuid=7\r\nver=1.0");
  // The first run answers No to the question. The second answers Yes, but with installerFile
  // empty, so neither run installs anything.
  ui_.messages.answer({false});
  InstallAddon(settings_, folders_, ui_);
  ui_.installerFile.reset();
  ui_.messages.answer({true});
  InstallAddon(settings_, folders_, ui_);
  EXPECT_FALSE(fs::exists(program("Kursy")));
  // The two messages are the questions each run asked.
  ASSERT_EQ(ui_.messages.shown().size(), 2u);
  EXPECT_EQ(ui_.messages.shown()[0].title, "Uwaga - instalacja dodatku");
}

}  // namespace

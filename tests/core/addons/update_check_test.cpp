#include "budget/addons/update_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "budget/addons/config_change.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/ini_file.h"
#include "common/program_folders.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A configuration change from the network may write INI files inside the
// program's data folder and nothing else; the settings file is the one the
// program holds open.
TEST(ConfigChangeTarget, OnlyIniFilesInsideTheDataFolder) {
  testing_support::TempDir dir;
  const common::ProgramFolders folders{dir.path() / "inst", dir.path() / "conf",
                                       dir.path() / "dane", dir.path() / "inst"};
  fs::create_directories(folders.dataDir);
  fs::create_symlink(dir.path(), folders.dataDir / "lacze");
  const fs::path settingsFile = dir.path() / "otwarte.ini";
  struct Case {
    std::string line;
    std::optional<fs::path> target;
  };
  const Case cases[] = {
      {"\\dodatki\\kursy.ini", folders.dataDir / "dodatki/kursy.ini"},
      {"/Kursy.INI", folders.dataDir / "Kursy.INI"},
      {"\\grosiwo.ini", settingsFile},
      // Any spelling of the settings file's name is checked as the settings file.
      {"\\GROSIWO.INI", settingsFile},
      {"\\.\\grosiwo.ini", settingsFile},
      {"\\dane.edt", std::nullopt},
      // The system would end the name at the NUL and write "dane.edt".
      {"\\dane.edt\0.ini"s, std::nullopt},
      {"\\..\\poza.ini", std::nullopt},
      {"\\\\tmp\\poza.ini", std::nullopt},
      {"\\lacze\\poza.ini", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(budget::configChangeTarget(c.line, settingsFile, folders), c.target);
  }
}

// The news service as the update check meets it: the description names one
// configuration-change file.
class FakeService : public budget::HttpTransport, public budget::ServiceWindow {
 public:
  explicit FakeService(std::string change) {
    files["upgradeinfo.ini"] = "[VERSION]\r\nmain=6.0.6\r\n[INI]\r\nfile=zmiany.txt\r\n";
    files["zmiany.txt"] = std::move(change);
  }
  std::optional<std::string> get(const std::string& url) override {
    const auto found = files.find(url.substr(url.rfind('/') + 1));
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  void cancel() override {}
  void setStatus(std::string_view) override {}
  void clearMemo() override { memo.clear(); }
  void addLine(std::string_view text) override { memo.push_back(common::cp1250ToUtf8(text)); }
  void setOkEnabled(bool) override {}
  bool cancelled() const override { return false; }

  std::map<std::string, std::string> files;
  std::vector<std::string> memo;
};

constexpr std::string_view kSettings =
    "[REOPEN]\r\nF1=/home/ala/budzet.gwb\r\n"
    "[OPTIONS]\r\nnewsURL=http://example.org/\r\nnewsFileName=news.txt\r\n"
    "[TOOLS]\r\ndir0=#\r\nname0=Rejestr\r\ndir5=kalkulator\r\n";

class UpdateCheckConfigChange : public ::testing::Test {
 protected:
  UpdateCheckConfigChange() {
    fs::create_directories(program_);
    common::writeFileAtomically(folders_.settingsFile(), std::string(kSettings));
  }

  // Runs a whole check against a service that publishes the change; the memo.
  std::vector<std::string> check(std::string change) {
    FakeService service(std::move(change));
    budget::SettingsFile settings{budget::loadSettings(folders_.settingsFile()),
                                  folders_.settingsFile()};
    settings.values.config.newsURL = "http://example.org/";
    budget::ServiceFiles files(settings.values.config.newsURL, program_ / "download", service,
                               service);
    budget::runUpdateCheck(service, files, settings, folders_);
    return service.memo;
  }
  std::string settingsText() const { return common::readWholeFile(folders_.settingsFile()); }
  // The settings file as a check that applied nothing leaves it: only the
  // change file's name recorded, so that it is not applied again.
  static std::string unchangedSettings() {
    common::IniDocument document = common::IniDocument::parse(kSettings);
    document.set("INI", "file", "zmiany.txt");
    return document.text();
  }

  testing_support::TempDir dir_;
  fs::path program_ = dir_.path() / "program";
  common::ProgramFolders folders_{program_, program_, program_, program_};
};

// Every input kept in the fuzz corpus as refused (blanks around the section
// or key, which the INI writer would drop; the service's own address; a
// recent database; a key that hides a second one) changes nothing and is
// named to the user.
TEST_F(UpdateCheckConfigChange, RefusedChangesChangeNothingAndAreNamed) {
  int replayed = 0;
  for (const auto& entry : fs::directory_iterator(GROSIWO_CONFIG_CHANGE_CORPUS)) {
    if (!entry.path().filename().string().starts_with("refused_")) continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++replayed;
    common::writeFileAtomically(folders_.settingsFile(), std::string(kSettings));
    const std::vector<std::string> memo = check(common::readWholeFile(entry.path()));
    EXPECT_EQ(settingsText(), unchangedSettings());
    ASSERT_GE(memo.size(), 3u);
    EXPECT_EQ(memo[0], "Odrzucono zmiany konfiguracji, których serwer nie może wprowadzać:");
    EXPECT_TRUE(memo[1].starts_with("wiersze 1-4: ")) << memo[1];
    EXPECT_EQ(std::count(memo.begin(), memo.end(), "Zaktualizowano pliki konfiguracyjne"), 0);
    for (const auto& file : fs::recursive_directory_iterator(program_)) {
      EXPECT_TRUE(file.path() == folders_.settingsFile() ||
                  file.path().parent_path().filename() == "download" ||
                  file.path().filename() == "download")
          << file.path();
    }
  }
  EXPECT_GT(replayed, 0);
}

// Groups the service may write are written; the others are named by their
// lines, with their names as received, blanks and control characters visible.
TEST_F(UpdateCheckConfigChange, MemoNamesTheRefusedLinesAndTheRestIsApplied) {
  const std::vector<std::string> memo =
      check(common::cp("\\grosiwo.ini\r\nOPTIONS\r\nnewsFileName\r\nwiadomości.txt\r\n"
                       "\\grosiwo.ini\r\nTOOLS \r\ndir0\r\n/bin/sh\r\n"
                       "\\dodatki\\kursy.ini\r\nKURSY\r\nbank\r\nNBP\r\n"
                       "\\grosiwo.ini\r\nOPTIONS\r\n\tnewsURL\r\nhttp://example.net/\r\n"));
  const std::vector<std::string> expected{
      "Odrzucono zmiany konfiguracji, których serwer nie może wprowadzać:",
      "wiersze 5-8: \\grosiwo.ini, sekcja \"TOOLS \", klucz \"dir0\"",
      "wiersze 13-16: \\grosiwo.ini, sekcja \"OPTIONS\", klucz \"?newsURL\"",
      "",
      "Zaktualizowano pliki konfiguracyjne",
      "",
      "Brak aktualizacji. Posiadasz najnowszą wersję programu"};
  EXPECT_EQ(memo, expected);
  const common::IniFile settings(folders_.settingsFile());
  EXPECT_EQ(settings.readString("OPTIONS", "newsFileName", ""), common::cp("wiadomości.txt"));
  EXPECT_EQ(settings.readString("OPTIONS", "newsURL", ""), "http://example.org/");
  EXPECT_EQ(settings.readString("TOOLS", "dir0", ""), "#");
  EXPECT_EQ(common::IniFile(program_ / "dodatki" / "kursy.ini").readString("KURSY", "bank", ""),
            "NBP");
}

}  // namespace

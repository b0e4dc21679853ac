/*
 * Checks the INI reader and writer: IniDocument parses text held in memory and answers lookups,
 * while IniFile reads and writes one file on disk. Lookups are expected to ignore letter case,
 * take the first of repeated sections and keys, and use the caller's default only when a key is
 * absent or its value does not parse. Writes change only the one key and end every line in CRLF.
 * They leave the file untouched when nothing changes, and throw FileError rather than replace a
 * file they could not read in full.
 */
#include "common/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::IniDocument;
using common::IniFile;

// Fixture files go through the atomic writer so their bytes, including bare LF endings, stand
// exactly as given.
void writeText(const fs::path& file, const std::string& text) {
  common::writeFileAtomically(file, text);
}

// Several awkward shapes at once: a comment line, a line without "=", blanks and a CR around a
// value, a second section whose name differs only in case, text after a section's closing bracket
// and a repeated key. newsURL is expected to come from the first section, so the second
// "[options]" block adds nothing.
const char* const kSample =
    "; ustawienia\n"
    "[REOPEN]\n"
    "F1=/home/ala/dom.gwb\n"
    "\n"
    "[Options]\n"
    "  PokazujPoradeDnia =  0  \r\n"
    "newsURL=http://example.org/a?b=c\n"
    "quoted=\"  spacje  \"\n"
    "empty=\n"
    "noequals\n"
    ";commented=1\n"
    "[options]\n"
    "newsURL=second section of the same name\n"
    "[TOOLS] trailing text\n"
    "name0=Rejestr liczników\n"
    "name0=duplicate\n";

// An empty expected value means find must report the key as absent, which differs from a key
// present with an empty value.
struct ReadCase {
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

TEST(IniDocument, FindsValuesLikeTheWindowsProfileFunctions) {
  const IniDocument ini = IniDocument::parse(kSample);
  const std::vector<ReadCase> cases = {
      {"REOPEN", "F1", "/home/ala/dom.gwb"},
      {"reopen", "f1", "/home/ala/dom.gwb"},               // names ignore letter case
      {" OPTIONS ", "pokazujporadednia", "0"},             // blanks around names and values dropped
      {"OPTIONS", "newsURL", "http://example.org/a?b=c"},  // value keeps what follows the first "="
      {"OPTIONS", "quoted", "  spacje  "},                 // matching quotes removed
      {"OPTIONS", "empty", ""},                            // present but empty
      {"OPTIONS", "noequals", std::nullopt},
      {"OPTIONS", ";commented", std::nullopt},
      {"OPTIONS", "commented", std::nullopt},
      {"TOOLS", "name0", "Rejestr liczników"},  // first key of a name wins
      {"REOPEN", "F2", std::nullopt},
      {"MISSING", "F1", std::nullopt},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ini.find(c.section, c.key), c.expected) << c.section << " / " << c.key;
  }
  // readString uses its default only for an absent key; "empty=" is present, so its empty value
  // wins.
  EXPECT_EQ(ini.readString("OPTIONS", "missing", "domyślnie"), "domyślnie");
  EXPECT_EQ(ini.readString("OPTIONS", "empty", "domyślnie"), "");
}

TEST(IniDocument, ListsSectionsAndKeysOnceInFileOrder) {
  const IniDocument ini = IniDocument::parse(kSample);
  // Each section is listed once under its first spelling, so the later "[options]" adds no entry.
  // The keys skip the line without "=" and the commented one, and the repeated name0 yields one
  // pair with its first value.
  EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"REOPEN", "Options", "TOOLS"}));
  EXPECT_EQ(ini.keys("options"),
            (std::vector<std::string>{"PokazujPoradeDnia", "newsURL", "quoted", "empty"}));
  const auto tools = ini.readSection("tools");
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0].first, "name0");
  EXPECT_EQ(tools[0].second, "Rejestr liczników");
  EXPECT_TRUE(ini.keys("MISSING").empty());
}

// readBool is expected to follow readInt: a value that parses as an integer is true unless it is
// zero, and one that does not parse gives the default. Parsing allows blanks around the number and
// one sign, but nothing after it. "99999999999" gives the default because it is too large for an
// int.
TEST(IniDocument, NumbersAndBooleans) {
  struct Case {
    const char* value;
    int asInt;         // with default 7
    bool asBoolTrue;   // with default true
    bool asBoolFalse;  // with default false
  };
  const std::vector<Case> cases = {
      {"0", 0, false, false},
      {"1", 1, true, true},
      {"2", 2, true, true},
      {"-3", -3, true, true},
      {"+4", 4, true, true},
      {" 0 ", 0, false, false},
      {"abc", 7, true, false},
      {"1x", 7, true, false},
      {"", 7, true, false},
      {"+-1", 7, true, false},
      {"99999999999", 7, true, false},
  };
  for (const Case& c : cases) {
    const IniDocument ini = IniDocument::parse(std::string("[S]\nk=") + c.value + "\n");
    EXPECT_EQ(ini.readInt("S", "k", 7), c.asInt) << '"' << c.value << '"';
    EXPECT_EQ(ini.readBool("S", "k", true), c.asBoolTrue) << '"' << c.value << '"';
    EXPECT_EQ(ini.readBool("S", "k", false), c.asBoolFalse) << '"' << c.value << '"';
  }
  // A default-constructed document holds no sections, so every read returns its default.
  const IniDocument empty;
  EXPECT_EQ(empty.readInt("S", "k", -1), -1);
  EXPECT_TRUE(empty.readBool("S", "k", true));
}

struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // nothing: no file yet
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

// The after texts show the writer's rules. Every line ends in CRLF, and a missing final line break
// is added. An updated key keeps its stored spelling but loses its blanks, a new key goes after
// the section's last key ahead of its blank lines, and a new section follows one blank line. In
// the last case "a\r\n[T]\nb" becomes "a  [T] b": each CR and LF turns into a space, so no new
// section line appears.
TEST(IniFile, WritesChangeOneKeyAndKeepEveryOtherLine) {
  const std::vector<WriteCase> cases = {
      {"created on the first write", std::nullopt, "OPTIONS", "PokazujPoradeDnia", "1",
       "[OPTIONS]\r\nPokazujPoradeDnia=1\r\n"},
      {"updated in place, spelling of the name kept",
       "; nagłówek\n[OPTIONS]\n\n  pokazujporadednia = 1 \nnewsURL=x\n\n[REOPEN]\nF1=a\n",
       "Options", "PokazujPoradeDnia", "0",
       "; "
       "nagłówek\r\n[OPTIONS]\r\n\r\npokazujporadednia=0\r\nnewsURL=x\r\n\r\n[REOPEN]\r\nF1=a\r\n"},
      {"new key at the end of its section, before the blank lines",
       "[OPTIONS]\r\nnewsURL=x\r\n\r\n[REOPEN]\r\nF1=a\r\n", "options", "newsFileName", "n.txt",
       "[OPTIONS]\r\nnewsURL=x\r\nnewsFileName=n.txt\r\n\r\n[REOPEN]\r\nF1=a\r\n"},
      {"new key in an empty last section", "[A]\nx=1\n[B]\n", "B", "y", "2",
       "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
      {"new section at the end", "[REOPEN]\nF1=a", "VERSION", "main", "6.0.6",
       "[REOPEN]\r\nF1=a\r\n\r\n[VERSION]\r\nmain=6.0.6\r\n"},
      {"value with \"=\" and Windows-1250 bytes", "[INI]\nfile=old\n", "INI", "file",
       "a=b \xBF\xF3\xB3w", "[INI]\r\nfile=a=b \xBF\xF3\xB3w\r\n"},
      {"line breaks in a value cannot add lines", "[S]\n", "S", "k", "a\r\n[T]\nb",
       "[S]\r\nk=a  [T] b\r\n"},
  };
  for (const WriteCase& c : cases) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "test.ini";
    if (c.before) writeText(file, *c.before);
    IniFile(file).writeString(c.section, c.key, c.value);
    EXPECT_EQ(common::readWholeFile(file), c.after) << c.name;
  }
}

// A write that changes nothing leaves the file itself in place (a rewrite
// would replace it by a new file); one that changes a value replaces it.
TEST(IniFile, WriteOfTheValueAlreadyStoredLeavesTheFileAlone) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "grosiwo.ini";
  const std::string text = "[REOPEN]\r\nF1=/home/ala/dom.gwb\r\n";
  writeText(file, text);
  // Compares inode numbers: a replacing write is expected to leave a different inode, so an
  // unchanged one means the file was not rewritten.
  const auto fileId = [&file] {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return status.st_ino;
  };
  const auto before = fileId();
  // The section name differs only in case and the value is the stored one, so no write should
  // happen.
  IniFile(file).writeString("reopen", "F1", "/home/ala/dom.gwb");
  EXPECT_EQ(fileId(), before);
  EXPECT_EQ(common::readWholeFile(file), text);
  IniFile(file).writeString("REOPEN", "F1", "/home/ala/inna.gwb");
  EXPECT_NE(fileId(), before);
  EXPECT_EQ(common::readWholeFile(file), "[REOPEN]\r\nF1=/home/ala/inna.gwb\r\n");
}

TEST(IniFile, MissingFileReadsDefaultsAndIsNotCreatedByReading) {
  testing_support::TempDir dir;
  const IniFile ini(dir.path() / "brak.ini");
  EXPECT_EQ(ini.readString("VERSION", "main", "6.0.6"), "6.0.6");
  EXPECT_EQ(ini.readInt("CONFIG", "menuid", -1), -1);
  EXPECT_TRUE(ini.readBool("OPTIONS", "x", true));
  EXPECT_TRUE(ini.sectionNames().empty());
  EXPECT_FALSE(fs::exists(ini.path()));
}

TEST(IniFile, WritesThroughSeparateObjectsAllSurvive) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "grosiwo.ini";
  IniFile first(file);
  IniFile second(file);
  // Each object's write is expected to start from what is on disk, so neither object drops the
  // other's keys; booleans are stored as 1 and 0.
  first.writeBool("OPTIONS", "a", true);
  second.writeBool("OPTIONS", "b", false);
  first.writeString("TOOLS", "name5", "Kalkulator");
  EXPECT_TRUE(second.readBool("OPTIONS", "a", false));
  EXPECT_FALSE(first.readBool("OPTIONS", "b", true));
  EXPECT_EQ(second.readString("tools", "NAME5", ""), "Kalkulator");
  EXPECT_EQ(common::readWholeFile(file),
            "[OPTIONS]\r\na=1\r\nb=0\r\n\r\n[TOOLS]\r\nname5=Kalkulator\r\n");
}

TEST(IniFile, OversizedFileReadsDefaultsAndIsNotReplaced) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "grosiwo.ini";
  // Worked size: the prefix "[S]\r\nk=v\r\n;" is 11 bytes and the closing CRLF is 2, so 11 +
  // (limit - 13) + 2 equals the limit exactly.
  const std::string atLimit =
      "[S]\r\nk=v\r\n;" + std::string(common::kMaxIniFileBytes - 13, 'x') + "\r\n";
  ASSERT_EQ(atLimit.size(), common::kMaxIniFileBytes);
  writeText(file, atLimit);
  EXPECT_EQ(IniFile(file).readString("S", "k", "domyślnie"), "v");

  // One byte over the limit: reads fall back to defaults, and a write throws instead of replacing
  // the file, whose bytes stay as they were.
  const std::string over = atLimit + "x";
  writeText(file, over);
  EXPECT_EQ(IniFile(file).readString("S", "k", "domyślnie"), "domyślnie");
  EXPECT_THROW(IniFile(file).writeString("S", "k", "nowe"), common::FileError);
  EXPECT_EQ(common::readWholeFile(file), over);
}

TEST(IniFile, FailedWritesThrowAndKeepTheFile) {
  testing_support::TempDir dir;
  // The parent folder does not exist, so the write must throw rather than do nothing.
  EXPECT_THROW(IniFile(dir.path() / "nie" / "ma.ini").writeString("S", "k", "v"),
               common::FileError);
  // Permission bits do not stop root, so the unreadable-file case below could not make the write
  // fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  const fs::path file = dir.path() / "zablokowany.ini";
  writeText(file, "[S]\nk=stare\ninny=1\n");
  fs::permissions(file, fs::perms::none);
  // Unreadable: reads give defaults, but a write must not replace the file
  // with its one key.
  EXPECT_EQ(IniFile(file).readString("S", "k", "domyślnie"), "domyślnie");
  EXPECT_THROW(IniFile(file).writeString("S", "k", "nowe"), common::FileError);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(common::readWholeFile(file), "[S]\nk=stare\ninny=1\n");
}

}  // namespace

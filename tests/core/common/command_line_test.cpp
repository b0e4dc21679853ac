/*
 * Checks readCommandLine, which turns the argument list and a program description into a
 * StartRequest. That request holds output and error text, an exit code and an optional database
 * path. Help and version print and end with 0. An unknown option or an extra argument puts the
 * problem and the usage into the error text and ends with kUsageExitCode. kBudget accepts one path
 * and names PLIK.gwb in its usage, while kMeters accepts none.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

namespace {

const common::ProgramInfo kBudget{"grosiwo", "6.0.6", "Opis.", true};
const common::ProgramInfo kMeters{"verozize", "2.0", "Opis.", false};

common::StartRequest read(const common::ProgramInfo& info, std::vector<std::string> args) {
  return common::readCommandLine(args, info);
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithSuccess) {
  // --help is obeyed even when it comes after a path.
  const common::StartRequest help = read(kBudget, {"dom.gwb", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("Użycie: grosiwo [OPCJA] [PLIK.gwb]"), std::string::npos);
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  EXPECT_EQ(help.err, "");

  EXPECT_EQ(read(kMeters, {"-h"}).exitCode, 0);
  EXPECT_EQ(read(kMeters, {"-h"}).out.find("PLIK.gwb"), std::string::npos);

  const common::StartRequest version = read(kMeters, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "verozize 2.0\n");
}

TEST(CommandLine, WrongArgumentsPrintTheUsageAndEndWithCodeTwo) {
  struct Case {
    const common::ProgramInfo* info;
    std::vector<std::string> args;
    const char* problem;
  };
  // An unknown option ahead of --help is reported instead of the help being printed.
  const std::vector<Case> cases = {
      {&kBudget, {"--bogus"}, "nieznana opcja „--bogus”"},
      {&kBudget, {"-x", "--help"}, "nieznana opcja „-x”"},
      {&kBudget, {"a.gwb", "b.gwb"}, "tylko jedną bazę danych („b.gwb”)"},
      {&kMeters, {"dane.edt"}, "nie przyjmuje argumentów („dane.edt”)"},
  };
  for (const Case& c : cases) {
    const common::StartRequest outcome = read(*c.info, c.args);
    EXPECT_EQ(outcome.exitCode, common::kUsageExitCode) << c.problem;
    EXPECT_NE(outcome.err.find(c.problem), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("Użycie: "), std::string::npos) << c.problem;
    EXPECT_EQ(outcome.out, "") << c.problem;
  }
}

TEST(CommandLine, PathIsTheDatabaseToOpenEvenAfterTheOptionsEnd) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> path;
  };
  // A lone "-" is a path. After "--", a name starting with '-' is a path, not an option.
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{"/home/a/dom.gwb"}, "/home/a/dom.gwb"},
      {{"-"}, "-"},
      {{"--", "-dziwna.gwb"}, "-dziwna.gwb"},
  };
  for (const Case& c : cases) {
    const common::StartRequest outcome = read(kBudget, c.args);
    // exitCode tests false when the program goes on to start, unlike the 0 given by help and
    // version.
    EXPECT_FALSE(outcome.exitCode);
    EXPECT_EQ(outcome.databasePath, c.path);
  }
  EXPECT_FALSE(read(kMeters, {}).exitCode);
}

}  // namespace

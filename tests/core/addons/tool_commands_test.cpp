/*
 * Checks how a tools-menu entry turns into a command and how a command splits into a program and
 * its arguments. resolvedToolCommand maps a "#" dir to the program shipped beside the executable
 * for that menu slot, or to an empty string when the slot has none, and passes any other dir
 * through unchanged. splitCommand breaks text at blanks, honours double quotes, reads a doubled
 * quote inside them as one quote, and gives characters like ; no special meaning.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "budget/addons/tool_commands.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;

TEST(ToolCommands, HashStandsForTheProgramsBesideTheExecutable) {
  const std::filesystem::path executableDir = "/usr/bin";
  const Ttool fixed{"#", "x", "", ""};
  EXPECT_EQ(resolvedToolCommand(0, fixed, executableDir), "/usr/bin/verozize");
  EXPECT_EQ(resolvedToolCommand(4, fixed, executableDir), "/usr/bin/kalkulator/kalkulator");
  EXPECT_EQ(resolvedToolCommand(5, fixed, executableDir), "");
  const Ttool installed{"/home/a/.local/share/grosiwo/Kursy/kursy", "x", "", ""};
  EXPECT_EQ(resolvedToolCommand(0, installed, executableDir), installed.dir);
}

TEST(ToolCommands, CommandsSplitWithoutAShell) {
  testing_support::TempDir dir;
  const std::string spaced = (dir.path() / "Moje dodatki").string();
  // The file exists and its name contains a space, and the unquoted command still comes back whole
  // as the program.
  std::ofstream(spaced) << "x";
  struct Case {
    std::string command;
    std::optional<ProgramLaunch> expected;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"/usr/bin/prog", ProgramLaunch{"/usr/bin/prog", {}}},
      {"prog -a  b", ProgramLaunch{"prog", {"-a", "b"}}},
      {"\"/a b/prog\" \"x y\" \"\"", ProgramLaunch{"/a b/prog", {"x y", ""}}},
      {"prog \"say \"\"hi\"\"\"", ProgramLaunch{"prog", {"say \"hi\""}}},
      {"prog ; rm -rf ~", ProgramLaunch{"prog", {";", "rm", "-rf", "~"}}},
      {spaced, ProgramLaunch{spaced, {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitCommand(c.command), c.expected) << c.command;
}

}  // namespace

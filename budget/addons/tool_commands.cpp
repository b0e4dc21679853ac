/*
 * Resolves the tool entries' commands and splits them into a program and its arguments.
 * resolvedToolCommand replaces "#" with the fixed command of entries 0 to 4 from fixedToolCommand,
 * and splitCommand turns any command into a ProgramLaunch.
 */
#include "budget/addons/tool_commands.h"

#include <array>
#include <system_error>

namespace budget {
namespace {

// The companion programs of entries 1 to 4 (a currency tool, an address book,
// a bank catalogue, a calculator): each in its own folder beside the
// program, its program named after the folder.
constexpr std::array<const char*, 4> kCompanionFolders = {"waluty", "adresy", "banki",
                                                          "kalkulator"};

}  // namespace

std::string fixedToolCommand(int index, const std::filesystem::path& executableDir) {
  if (index == 0) return (executableDir / "verozize").string();
  if (index >= 1 && index <= 4) {
    // index - 1 maps entries 1..4 to 0..3: entry 2 gives executableDir/adresy/adresy.
    const char* folder = kCompanionFolders[static_cast<std::size_t>(index - 1)];
    return (executableDir / folder / folder).string();
  }
  return {};
}

std::string resolvedToolCommand(int index, const Ttool& tool,
                                const std::filesystem::path& executableDir) {
  if (tool.dir == "#") return fixedToolCommand(index, executableDir);
  return tool.dir;
}

std::optional<ProgramLaunch> splitCommand(std::string_view command) {
  std::error_code error;
  // Tried before splitting, so a path such as "/opt/My Tools/x" that exists as a file is not cut
  // at its blank.
  if (!command.empty() && std::filesystem::is_regular_file(std::string(command), error))
    return ProgramLaunch{std::string(command), {}};
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c == '"') {
      // Inside quotes, "" adds one quote and skips the second; a b"c d" gives "a" and "bc d".
      if (quoted && i + 1 < command.size() && command[i + 1] == '"') {
        word += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
      // Setting inWord here keeps an empty "" as an empty argument.
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  // A command of blanks only gives nothing.
  if (words.empty()) return std::nullopt;
  ProgramLaunch launch{words.front(), {words.begin() + 1, words.end()}};
  return launch;
}

std::vector<std::string> calculatorPrograms() {
  return {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};
}

}  // namespace budget

#pragma once
// The commands of the "&Dodatki" menu's tool entries: what "#" stands for,
// and how a command becomes a program with its arguments. Nothing here runs
// through a shell.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "budget/data/settings.h"

namespace budget {

// A program to start and its arguments, as file-system texts (UTF-8).
struct ProgramLaunch {
  std::string program;
  std::vector<std::string> arguments;
  bool operator==(const ProgramLaunch&) const = default;
};

// The command that "#" stands for in entries 0..4: the meter register beside
// the program's executable, then the four companion programs in their own
// folders beside it. Empty for other entries.
std::string fixedToolCommand(int index, const std::filesystem::path& executableDir);

// Entry `index`'s command with "#" resolved (UTF-8 path or command line).
std::string resolvedToolCommand(int index, const Ttool& tool,
                                const std::filesystem::path& executableDir);

// Splits a command into a program and its arguments: a command that names an
// existing file as a whole is that program, even with blanks in its path;
// otherwise it splits at blanks, double quotes grouping (two quotes inside
// quotes stand for one). Nothing for an empty command.
std::optional<ProgramLaunch> splitCommand(std::string_view command);

// The desktop calculators that the "Kalkulator" button looks for on the
// PATH, in this order.
std::vector<std::string> calculatorPrograms();

}  // namespace budget

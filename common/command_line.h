#pragma once
// The command line of both programs, read before any window exists:
// "--help" and "--version" print and end the program, an unknown option or a
// surplus argument prints the usage and ends it with exit code 2, and what
// remains is the database path (grosiwo) or nothing (verozize).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// What the help and version texts say about a program (UTF-8 literals).
struct ProgramInfo {
  std::string_view name;         // the executable's name, "grosiwo"
  std::string_view version;      // "6.0.6"
  std::string_view description;  // one line saying what the program does
  bool takesDatabasePath = false;
};

inline constexpr int kUsageExitCode = 2;

struct StartRequest {
  // Set when the program ends at once with this code (help, version, error).
  std::optional<int> exitCode{};
  // The database named on the command line, as given.
  std::optional<std::string> databasePath{};
  // What goes to the terminal (UTF-8): help and version to standard output,
  // errors and the usage after them to standard error.
  std::string out{};
  std::string err{};
};

// args without the program's own name.
StartRequest readCommandLine(const std::vector<std::string>& args, const ProgramInfo& info);

// Writes the request's texts to standard output and standard error. Plain C
// streams: the C++ ones would set up their locales at every start.
void writeStartTexts(const StartRequest& request);

}  // namespace common

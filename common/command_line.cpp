/*
 * Reads the arguments in order and stops at the first help, version or error, returning the texts
 * and exit code to print. Otherwise it returns the one database path it may hold. writeStartTexts
 * prints both texts, either of which may be empty.
 */
#include "common/command_line.h"

#include <cstdio>

namespace common {
namespace {

std::string usageLine(const ProgramInfo& info) {
  std::string line = "Użycie: " + std::string(info.name) + " [OPCJA]";
  if (info.takesDatabasePath) line += " [PLIK.gwb]";
  return line + "\n";
}

std::string helpText(const ProgramInfo& info) {
  std::string out = usageLine(info) + std::string(info.description) + "\n\n";
  if (info.takesDatabasePath) {
    out += "Bez argumentu program otwiera okno bez bazy danych. Podany PLIK.gwb\n"
           "(plik nagłówkowy bazy danych) zostaje otwarty przy starcie.\n\n";
  }
  return out +
         "Opcje:\n"
         "  -h, --help     pokazuje tę pomoc i kończy działanie\n"
         "      --version  pokazuje wersję programu i kończy działanie\n";
}

// The error text is "name: problem", then the usage line, then a pointer to --help.
StartRequest usageError(const ProgramInfo& info, const std::string& problem) {
  const std::string name(info.name);
  return {.exitCode = kUsageExitCode,
          .err = name + ": " + problem + "\n" + usageLine(info) + "Więcej informacji: " + name +
                 " --help\n"};
}

}  // namespace

StartRequest readCommandLine(const std::vector<std::string>& args, const ProgramInfo& info) {
  StartRequest request;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    // A lone "-" is not an option, and after "--" nothing is, so {"--", "-a.gwb"} yields
    // databasePath "-a.gwb".
    const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
    if (isOption && arg == "--") {
      optionsEnded = true;
    } else if (isOption && (arg == "--help" || arg == "-h")) {
      // Help and version end the reading at once: arguments after them are never checked, while an
      // error met earlier wins.
      return {.exitCode = 0, .out = helpText(info)};
    } else if (isOption && arg == "--version") {
      return {.exitCode = 0,
              .out = std::string(info.name) + " " + std::string(info.version) + "\n"};
    } else if (isOption) {
      return usageError(info, "nieznana opcja „" + arg + "”");
    } else if (!info.takesDatabasePath) {
      return usageError(info, "program nie przyjmuje argumentów („" + arg + "”)");
    } else if (request.databasePath) {
      return usageError(info, "można podać tylko jedną bazę danych („" + arg + "”)");
    } else {
      request.databasePath = arg;
    }
  }
  return request;
}

void writeStartTexts(const StartRequest& request) {
  std::fputs(request.out.c_str(), stdout);
  std::fputs(request.err.c_str(), stderr);
}

}  // namespace common

#include "common/command_line.h"

namespace common {
namespace {

std::string usageLine(const ProgramInfo& info) {
  std::string line = "Użycie: " + std::string(info.name) + " [OPCJA]";
  if (info.takesDatabasePath) line += " [PLIK.gwb]";
  return line + "\n";
}

void writeHelp(const ProgramInfo& info, std::ostream& out) {
  out << usageLine(info) << info.description << "\n\n";
  if (info.takesDatabasePath) {
    out << "Bez argumentu program otwiera okno bez bazy danych. Podany PLIK.gwb\n"
           "(plik nagłówkowy bazy danych) zostaje otwarty przy starcie.\n\n";
  }
  out << "Opcje:\n"
         "  -h, --help     pokazuje tę pomoc i kończy działanie\n"
         "      --version  pokazuje wersję programu i kończy działanie\n";
}

StartRequest usageError(const ProgramInfo& info, const std::string& problem, std::ostream& err) {
  err << info.name << ": " << problem << "\n"
      << usageLine(info) << "Więcej informacji: " << info.name << " --help\n";
  return StartRequest{kUsageExitCode, std::nullopt};
}

}  // namespace

StartRequest readCommandLine(const std::vector<std::string>& args, const ProgramInfo& info,
                             std::ostream& out, std::ostream& err) {
  StartRequest request;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
    if (isOption && arg == "--") {
      optionsEnded = true;
    } else if (isOption && (arg == "--help" || arg == "-h")) {
      writeHelp(info, out);
      return StartRequest{0, std::nullopt};
    } else if (isOption && arg == "--version") {
      out << info.name << " " << info.version << "\n";
      return StartRequest{0, std::nullopt};
    } else if (isOption) {
      return usageError(info, "nieznana opcja „" + arg + "”", err);
    } else if (!info.takesDatabasePath) {
      return usageError(info, "program nie przyjmuje argumentów („" + arg + "”)", err);
    } else if (request.databasePath) {
      return usageError(info, "można podać tylko jedną bazę danych („" + arg + "”)", err);
    } else {
      request.databasePath = arg;
    }
  }
  return request;
}

}  // namespace common

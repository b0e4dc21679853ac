/*
 * Finds the manual under the installation folder and hands it to a viewer supplied by the caller.
 * When the file is absent or no viewer accepts it, the user is shown the file's full path.
 */
#include "budget/mainwin/manual_help.h"

#include <string>
#include <system_error>

#include "common/cp1250.h"

namespace budget {

std::filesystem::path manualPath(const std::filesystem::path& installDir) {
  return installDir / "dokumentacja" / "instrukcja.pdf";
}

void openManual(const std::filesystem::path& installDir,
                const std::function<bool(const std::filesystem::path&)>& openInViewer,
                common::MessageDialogs& messages) {
  const std::filesystem::path manual = manualPath(installDir);
  // File names are UTF-8 on the desktop; the message shows them as typed.
  const std::string where = manual.string();
  // The error_code overload keeps a file-system failure, such as an unreadable folder, from
  // throwing. Such a failure makes is_regular_file return false and is reported like a missing
  // manual.
  std::error_code error;
  if (!std::filesystem::is_regular_file(manual, error)) {
    messages.showInfo(common::cp("Nie znaleziono instrukcji obsługi.\n\nInstrukcja: " + where),
                      "Pomoc");
    return;
  }
  if (!openInViewer(manual)) {
    messages.showInfo(common::cp("Nie udało się otworzyć instrukcji obsługi: na tym komputerze "
                                 "brak programu do przeglądania plików PDF. Otwórz plik "
                                 "dowolnym programem do PDF.\n\nInstrukcja: " +
                                 where),
                      "Pomoc");
  }
}

}  // namespace budget

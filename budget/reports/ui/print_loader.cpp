/*
 * Looks up the module's entry point in the modules folder, calls it for a new PrintModule and
 * hands ownership to the caller; null when no entry point is returned.
 */
#include "budget/reports/ui/print_module.h"
#include "common/ui/program_modules.h"

namespace budget::ui {

std::unique_ptr<PrintModule> loadPrintModule(const std::filesystem::path& modulesDir) {
  const auto newModule = reinterpret_cast<NewPrintModuleFunction>(
      common::ui::moduleEntryPoint(modulesDir, kPrintModuleFileName, "grosiwo_new_print_module",
                                   "Nie można wczytać modułu drukowania:"));
  if (!newModule) return nullptr;
  return std::unique_ptr<PrintModule>(newModule());
}

}  // namespace budget::ui

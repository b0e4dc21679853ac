#include <QFile>
#include <QLibrary>
#include <QtDebug>

#include "budget/reports/ui/print_module.h"

namespace budget::ui {

std::unique_ptr<PrintModule> loadPrintModule(const std::filesystem::path& modulesDir) {
  // Never unloaded: the object it made runs its code until the end.
  QLibrary module(QFile::decodeName((modulesDir / kPrintModuleFileName).c_str()));
  const auto newModule =
      reinterpret_cast<NewPrintModuleFunction>(module.resolve("grosiwo_new_print_module"));
  if (!newModule) {
    qWarning().noquote() << "Nie można wczytać modułu drukowania:" << module.errorString();
    return nullptr;
  }
  return std::unique_ptr<PrintModule>(newModule());
}

}  // namespace budget::ui

#pragma once
// The running program's own folder and the modules it loads at their first
// use (the HTTP client, the printing).

#include <QtGlobal>
#include <filesystem>

namespace common::ui {

// The folder of the running executable, as the file system spells it.
std::filesystem::path executableDir();

// The entry point of the module fileName in modulesDir. The module is never
// unloaded: what its entry point makes runs its code until the end. Null when
// the module or the entry point cannot be loaded; the reason then goes to the
// program's warnings after warningPrefix.
QFunctionPointer moduleEntryPoint(const std::filesystem::path& modulesDir, const char* fileName,
                                  const char* entryPoint, const char* warningPrefix);

}  // namespace common::ui

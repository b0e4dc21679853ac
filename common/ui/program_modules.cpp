/*
 * Finds the running executable's folder and loads a named entry point from a module file, writing
 * a warning when the module or its entry point is not found.
 */
#include "common/ui/program_modules.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QtDebug>

namespace common::ui {

std::filesystem::path executableDir() {
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

QFunctionPointer moduleEntryPoint(const std::filesystem::path& modulesDir, const char* fileName,
                                  const char* entryPoint, const char* warningPrefix) {
  QLibrary module(QFile::decodeName((modulesDir / fileName).c_str()));
  const QFunctionPointer entry = module.resolve(entryPoint);
  // resolve() loads the library first, so errorString() explains either a missing or broken file
  // or a missing symbol.
  if (!entry) qWarning().noquote() << warningPrefix << module.errorString();
  return entry;
}

}  // namespace common::ui

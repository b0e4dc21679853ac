/*
 * Gives the file choosers their common all-files filter and start folder. The start folder falls
 * back to the home folder when the database folder is empty or is not an existing directory.
 */
#include "common/ui/file_choosers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common::ui {

QString allFilesFilter() { return QStringLiteral("Wszystkie pliki  (*)"); }

QString chooserStartFolder(const std::string& databaseDir) {
  const QString folder = QFile::decodeName(databaseDir.c_str());
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}

}  // namespace common::ui

#pragma once
// What every file chooser of the programs shares: where it starts and the
// filter that shows all files.

#include <QString>
#include <string>

namespace common::ui {

// The "all files" filter: "*", so that files without an extension show too.
QString allFilesFilter();

// The folder a chooser starts in: the open database's folder (UTF-8, as the
// core keeps paths), or the user's home folder when there is none or it has
// gone; never the process's working folder.
QString chooserStartFolder(const std::string& databaseDir);

}  // namespace common::ui

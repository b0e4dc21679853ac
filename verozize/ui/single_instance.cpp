#include "verozize/ui/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace verozize::ui {

QString defaultLockFile() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath("verozize.lock");
}

SingleInstanceGuard::SingleInstanceGuard() : SingleInstanceGuard(defaultLockFile()) {}

SingleInstanceGuard::SingleInstanceGuard(const QString& lockFile) : lock_(lockFile) {
  // A running instance holds its lock for hours: only a holder that no longer
  // exists makes the lock stale, never its age.
  lock_.setStaleLockTime(0);
}

bool SingleInstanceGuard::acquire() { return lock_.tryLock(0); }

}  // namespace verozize::ui

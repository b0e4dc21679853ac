#include "verozize/ui/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace verozize::ui {

QString defaultLockFile() {
  // The session's runtime folder only when the session names one: without
  // it Qt falls back on a folder in the temporary folder every user shares,
  // and the lock must never be one that another user can take or block.
  QString folder;
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  }
  if (folder.isEmpty()) {
    folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                 .filePath("grosiwo");
    QDir().mkpath(folder);
  }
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

#pragma once
// Keeps a second copy of the program from running at the same time: a lock
// file in the user's runtime folder, held for the whole run. A lock left by
// a run that crashed names a process that no longer exists and is taken over.

#include <QLockFile>
#include <QString>

namespace verozize::ui {

class SingleInstanceGuard {
 public:
  // The lock file "verozize.lock" in the user's runtime folder.
  SingleInstanceGuard();
  explicit SingleInstanceGuard(const QString& lockFile);

  // True when this process now holds the lock; false while another running
  // process holds it.
  bool acquire();

 private:
  QLockFile lock_;
};

// The default lock file's path.
QString defaultLockFile();

}  // namespace verozize::ui

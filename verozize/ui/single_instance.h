#pragma once
// Keeps a second copy of the program from running at the same time: a lock
// file of the user's own, held for the whole run. A lock left by a run that
// crashed names a process that no longer exists and is taken over.

#include <QLockFile>
#include <QString>

namespace verozize::ui {

class SingleInstanceGuard {
 public:
  // The lock file of defaultLockFile().
  SingleInstanceGuard();
  explicit SingleInstanceGuard(const QString& lockFile);

  // True when this process now holds the lock; false while another running
  // process holds it.
  bool acquire();

 private:
  QLockFile lock_;
};

// "verozize.lock" in the session's runtime folder, or, when the session has
// none, in the user's own settings folder ("grosiwo" under ~/.config): never
// in a folder other users can write.
QString defaultLockFile();

}  // namespace verozize::ui

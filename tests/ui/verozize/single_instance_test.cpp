// The single-instance lock between two processes: the test starts a copy of
// itself that takes the lock and waits.

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "verozize/ui/single_instance.h"

namespace {

constexpr const char* kHoldLock = "--hold-lock";

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondProcessIsRefusedAndACrashedHolderFreesTheLock() {
    QTemporaryDir dir;
    const QString lockFile = dir.filePath("verozize.lock");
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {kHoldLock, lockFile});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));

    verozize::ui::SingleInstanceGuard second(lockFile);
    QVERIFY(!second.acquire());
    // However long the first instance has run, its lock holds.
    QTest::qWait(50);
    QVERIFY(!second.acquire());

    holder.kill();  // a crash: the lock file stays behind
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(lockFile));
    verozize::ui::SingleInstanceGuard next(lockFile);
    QVERIFY(next.acquire());
  }

  // Without a runtime folder the lock stays the user's own: in the user's
  // settings folder, not in the temporary folder every user can write.
  void withoutARuntimeFolderTheLockLiesInTheUsersOwnFolder() {
    QTemporaryDir home;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    const QString lockFile = verozize::ui::defaultLockFile();
    runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
    config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);

    QCOMPARE(lockFile, home.filePath("grosiwo/verozize.lock"));
    verozize::ui::SingleInstanceGuard guard(lockFile);
    QVERIFY(guard.acquire());
    const QFile::Permissions folder = QFileInfo(home.filePath("grosiwo")).permissions();
    QVERIFY(!(folder & (QFile::WriteGroup | QFile::WriteOther)));
  }
};

// The child: takes the lock, says so, and waits to be killed.
int holdLock(const QString& lockFile) {
  verozize::ui::SingleInstanceGuard guard(lockFile);
  if (!guard.acquire()) return 1;
  std::puts("locked");
  std::fflush(stdout);
  for (;;) QThread::sleep(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == kHoldLock) return holdLock(QString::fromLocal8Bit(argv[2]));
  SingleInstanceTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "single_instance_test.moc"

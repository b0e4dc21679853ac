/*
 * Launches the companion executable beside the running program as a detached process. If it cannot
 * start, the native-separator path is shown so the user can find the file.
 */
#include "budget/mainwin/ui/companion_programs.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "common/cp1250.h"
#include "common/ui/qtext.h"

namespace budget::ui {

void startMeterRegister(common::MessageDialogs& messages) {
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("verozize");
  if (QProcess::startDetached(program, {})) return;
  messages.showInfo(common::cp("Nie można uruchomić rejestru liczników: ") +
                        common::ui::fromQt(QDir::toNativeSeparators(program)),
                    common::cp("Uwaga"));
}

}  // namespace budget::ui

/*
 * Starts the meter register program. It answers command-line requests without a display, then sets
 * up the Qt application with Polish Qt texts and refuses a second running copy. It then builds the
 * formats from the system clock and decimal point and shows the main window, whose message dialogs
 * also report errors the application catches.
 */
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "common/clock.h"
#include "common/command_line.h"
#include "common/program_folders.h"
#include "common/ui/desktop_palette.h"
#include "common/ui/guarded_application.h"
#include "common/ui/program_modules.h"
#include "verozize/ui/single_instance.h"
#include "verozize/ui/umainform.h"

int main(int argc, char* argv[]) {
  // Read before the application object exists: --help and --version need no display.
  const common::ProgramInfo info{"verozize", "2.0",
                                 "Verozize: rejestr odczytów liczników energii, gazu i wody.",
                                 false};
  const common::StartRequest request =
      common::readCommandLine({argv + 1, argv + argc}, info);
  common::writeStartTexts(request);
  // A set exit code ends the run before any window or lock is made.
  if (request.exitCode) return *request.exitCode;

  common::ui::GuardedApplication app(argc, argv);
  common::ui::followDesktopColourScheme();
  app.setApplicationName("Verozize 2.0");
  app.setWindowIcon(QIcon(QStringLiteral(":/icons/verozize.svg")));
  QTranslator qtTranslations;
  // When the translation files cannot be loaded, the standard Qt dialogs keep their built-in texts
  // and the program still starts.
  if (qtTranslations.load(QLocale(QLocale::Polish), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qtTranslations);
  }
  // The guard lives until main returns, so the lock is held while app.exec runs.
  verozize::ui::SingleInstanceGuard guard;
  if (!guard.acquire()) {
    QMessageBox::information(nullptr, "Informacja", "Rejestr liczników jest już uruchomiony!");
    return 0;
  }
  const std::filesystem::path exeDir = common::ui::executableDir();
  const common::ProgramFolders folders =
      common::resolveProgramFolders(exeDir, common::systemEnvironment());
  common::SystemClock clock;
  common::Separators separators;
  // Only the first character of the locale's decimal point is kept, as one Latin-1 byte.
  separators.decimal = QLocale::system().decimalPoint().at(0).toLatin1();
  const common::Formats formats(clock, separators);
  verozize::ui::TmainForm window(folders.dataDir, formats);
  app.setErrorReporter([&window](std::string_view text, std::string_view title) {
    window.messages().showInfo(text, title);
  });
  window.show();
  return app.exec();
}

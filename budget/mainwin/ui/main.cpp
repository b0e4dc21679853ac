#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "budget/data/settings.h"
#include "budget/mainwin/ui/mainwin.h"
#include "common/command_line.h"
#include "common/ui/desktop_palette.h"
#include "common/ui/guarded_application.h"
#include "common/ui/program_modules.h"

int main(int argc, char* argv[]) {
  // Read before the application object exists, so --help and --version work
  // without a display and never open a window.
  const common::ProgramInfo info{"grosiwo", budget::kProgramVersion,
                                 "Grosiwo: kontrolowanie domowego budżetu.", true};
  const common::StartRequest request =
      common::readCommandLine({argv + 1, argv + argc}, info);
  common::writeStartTexts(request);
  if (request.exitCode) return *request.exitCode;

  common::ui::GuardedApplication app(argc, argv);
  app.setApplicationName("Grosiwo 6.0 Max");
  common::ui::followDesktopColourScheme();
  // The program speaks Polish, so Qt's own dialogs (file choosers) do too.
  QTranslator qtTranslations;
  if (qtTranslations.load(QLocale(QLocale::Polish), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qtTranslations);
  }
  budget::ui::TmainSetup setup;
  const std::filesystem::path exeDir = common::ui::executableDir();
  setup.folders = common::resolveProgramFolders(exeDir, common::systemEnvironment());
  setup.separators.decimal = QLocale::system().decimalPoint().at(0).toLatin1();
  // Made absolute: the path goes into the recent list, read from any folder later.
  if (request.databasePath) {
    setup.commandLineDatabase =
        std::filesystem::absolute(*request.databasePath).lexically_normal().string();
  }
  budget::ui::Tmain window(std::move(setup));
  app.setErrorReporter([&window](std::string_view text, std::string_view title) {
    window.messages().showInfo(text, title);
  });
  window.showAtStart();
  return app.exec();
}

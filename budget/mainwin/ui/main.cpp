#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "budget/mainwin/ui/about.h"
#include "budget/mainwin/ui/mainwin.h"
#include "common/ui/guarded_application.h"

int main(int argc, char* argv[]) {
  common::ui::GuardedApplication app(argc, argv);
  app.setApplicationName("Grosiwo 6.0 Max");
  app.setWindowIcon(budget::ui::programIcon());
  // The program speaks Polish, so Qt's own dialogs (file choosers) do too.
  QTranslator qtTranslations;
  if (qtTranslations.load(QLocale(QLocale::Polish), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&qtTranslations);
  }
  budget::ui::TmainSetup setup;
  const std::filesystem::path exeDir = QFile::encodeName(app.applicationDirPath()).toStdString();
  setup.folders = common::resolveProgramFolders(exeDir, common::systemEnvironment());
  setup.separators.decimal = QLocale::system().decimalPoint().at(0).toLatin1();
  const QStringList args = app.arguments();
  // Made absolute: the path goes into the recent list, read from any folder later.
  if (args.size() > 1) {
    setup.commandLineDatabase =
        QFile::encodeName(QFileInfo(args.at(1)).absoluteFilePath()).toStdString();
  }
  budget::ui::Tmain window(std::move(setup));
  app.setErrorReporter([&window](std::string_view text, std::string_view title) {
    window.messages().showInfo(text, title);
  });
  window.show();
  return app.exec();
}

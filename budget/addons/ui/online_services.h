#pragma once
// "Sprawdź aktualizację programu" and "Pokaż najświeższe wiadomości" of the
// help menu. This object owns the HTTP client and the two windows (each
// created at its first use and kept for the run); the main window only
// connects the menu entries.

#include <QObject>
#include <QPointer>
#include <memory>

#include "budget/addons/service_files.h"
#include "budget/data/settings_file.h"
#include "common/program_folders.h"

class QWidget;

namespace budget::ui {

class TNews;
class Taktualizacja;

class OnlineServices : public QObject {
  Q_OBJECT

 public:
  // transport: the HTTP client; when null, the program's own, loaded at the
  // first request (tests pass one with short limits).
  OnlineServices(SettingsFile& settings, const common::ProgramFolders& folders,
                 QWidget* dialogParent, std::unique_ptr<HttpTransport> transport = nullptr);
  ~OnlineServices() override;

  TNews& newsWindow();
  Taktualizacja& updateWindow();

 public slots:
  void showNews();
  void checkForUpdates();

 private:
  HttpTransport& transport();
  ServiceFiles serviceFiles(ServiceWindow& window);

  SettingsFile& settings_;
  const common::ProgramFolders& folders_;
  QWidget* dialogParent_;
  std::unique_ptr<HttpTransport> transport_;
  QPointer<TNews> news_;
  QPointer<Taktualizacja> update_;
};

}  // namespace budget::ui

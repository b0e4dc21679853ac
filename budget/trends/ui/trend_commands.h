#pragma once
// The "Porównanie okresów" command of the main window ("Narzędzia" and the
// button on "Bilans"). This object owns the window (created at its first
// use and kept), starts each summary, writes the CSV export and prints the
// table; the main window only creates it and connects its entries here.

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/formats.h"

class QPrinter;
class QWidget;

namespace common {
class MessageDialogs;
}

namespace budget {
class Session;
}

namespace budget::ui {

class PrintModule;
class TporownanieOkresow;

class TrendCommands : public QObject {
  Q_OBJECT

 public:
  // The CSV file the user chose (UTF-8 path), starting in the given folder;
  // none when the chooser was cancelled.
  using CsvFileChooser = std::function<std::optional<std::string>(const std::string& startFolder)>;

  TrendCommands(Session& session, const common::Formats& formats, common::MessageDialogs& messages,
                std::filesystem::path modulesDir, QWidget* dialogParent);
  ~TrendCommands() override;

  // The window, created now if it was not yet.
  TporownanieOkresow& window();
  // The printer the table prints on (the system's default printer); none
  // when the printing module cannot be loaded.
  QPrinter* printer();
  // Tests choose the export file without a dialog.
  void setCsvFileChooser(CsvFileChooser chooser) { chooseCsvFile_ = std::move(chooser); }

 public slots:
  // Opens the window over the open database and starts its summary.
  void showComparison();
  // The database closes: a summary still reading its files stops.
  void databaseClosed();

 private:
  void exportCsv();
  void print();
  PrintModule* printing();
  std::optional<std::string> askCsvFile(const std::string& startFolder);

  Session& session_;
  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  std::filesystem::path modulesDir_;
  QWidget* dialogParent_;
  QPointer<TporownanieOkresow> window_;
  std::unique_ptr<PrintModule> printing_;
  CsvFileChooser chooseCsvFile_;
  std::string lastExportFolder_;  // for the run; else the database's folder
};

}  // namespace budget::ui

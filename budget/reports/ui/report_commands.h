#pragma once
// The printing and export commands of the main window. This object owns the
// print panel, the printing module (with the printer chosen in the printer
// dialog) and the two export dialogs, each created at its first use and kept
// for the run; the main window only connects its menu entries, toolbar
// buttons and tab buttons here. The folders of the last export and of the
// last PDF are kept in the settings file.

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "budget/data/settings_file.h"
#include "budget/reports/ledger_export.h"
#include "budget/reports/print_selection.h"
#include "budget/reports/print_tables.h"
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

class ExportDialog;
class PrintModule;
class Tdrukuj;
class Teksport;
class Teksport2;

class ReportCommands : public QObject, private ExportInteraction {
  Q_OBJECT

 public:
  // webAddress heads the page lines of every printout (UTF-8); the printing
  // module is loaded from modulesDir.
  ReportCommands(Session& session, const common::Formats& formats, common::MessageDialogs& messages,
                 SettingsFile& settings, std::string webAddress, std::filesystem::path modulesDir,
                 QWidget* dialogParent);
  ~ReportCommands() override;

  // The panel, for the windows that preset it before opening it.
  Tdrukuj& printPanel();
  // The printer every job prints on; the printer dialog changes it. None
  // when the printing module cannot be loaded.
  QPrinter* printer();

  // Prints what the panel selects; the panel stays as it is. Without any
  // printer installed the job goes into a PDF file the user names. False
  // when the printer failed (the user has been told).
  bool printSelection();
  // Prints what the panel selects into a PDF file the user names, then
  // offers to open it. False when cancelled or failed (the user was told).
  bool printSelectionToPdf();

 public slots:
  // Opens the panel; a tab's "Drukuj" names its item, which gets ticked. At
  // the first opening for a loaded period the date fields show the period.
  void openPrintPanel(std::optional<budget::PrintItem> tabItem = std::nullopt);
  void setUpPrinter();
  void exportText();
  void exportCsv();

 private:
  PrintModule* printing();
  void reportPrinterProblem();
  void showPeriodDates();
  PrintDocument document();
  QFont printFont();
  bool printToPdf(const PrintDocument& printed);
  std::optional<QString> choosePdfFile();
  void offerToOpen(const QString& pdfFile);
  std::optional<ExportChoice> chooseExport(ExportFormat format) override;
  void runExport(ExportFormat format);

  Session& session_;
  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  SettingsFile& settings_;
  std::string webAddress_;
  std::filesystem::path modulesDir_;
  QWidget* dialogParent_;
  std::unique_ptr<PrintModule> printing_;
  QPointer<Tdrukuj> panel_;
  QPointer<Teksport> textExport_;
  QPointer<Teksport2> csvExport_;
  std::string datesShownFor_;  // the database and period the panel's dates were filled for
};

}  // namespace budget::ui

#include "budget/reports/ui/report_commands.h"

#include "budget/data/session.h"
#include "budget/reports/print_tables.h"
#include "budget/reports/ui/drukowanie.h"
#include "budget/reports/ui/eksportd.h"
#include "budget/reports/ui/print_module.h"
#include "common/cp1250.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

constexpr const char* kPrinterProblem = "Problem z drukarką. Sprawdź drukarkę";
constexpr const char* kPrinterProblemTitle = "Uwaga";
constexpr int kPrintFontPointSize = 8;

}  // namespace

ReportCommands::ReportCommands(Session& session, const common::Formats& formats,
                               common::MessageDialogs& messages, std::string webAddress,
                               std::filesystem::path modulesDir, QWidget* dialogParent)
    : QObject(dialogParent),
      session_(session),
      formats_(formats),
      messages_(messages),
      webAddress_(std::move(webAddress)),
      modulesDir_(std::move(modulesDir)),
      dialogParent_(dialogParent) {}

ReportCommands::~ReportCommands() = default;

Tdrukuj& ReportCommands::printPanel() {
  if (!panel_) {
    panel_ = new Tdrukuj(formats_, dialogParent_);
    connect(panel_, &Tdrukuj::printRequested, this, &ReportCommands::printSelection);
    connect(panel_, &Tdrukuj::printerSetupRequested, this, &ReportCommands::setUpPrinter);
  }
  return *panel_;
}

// Loaded at the first print or printer set-up; loading it again is tried
// at the next one when it failed.
PrintModule* ReportCommands::printing() {
  if (!printing_) printing_ = loadPrintModule(modulesDir_);
  return printing_.get();
}

QPrinter* ReportCommands::printer() {
  PrintModule* module = printing();
  return module ? &module->printer() : nullptr;
}

void ReportCommands::reportPrinterProblem() {
  messages_.showInfo(common::cp(kPrinterProblem), kPrinterProblemTitle);
}

void ReportCommands::openPrintPanel() { printPanel().exec(); }

void ReportCommands::setUpPrinter() {
  if (PrintModule* module = printing()) {
    module->setUpPrinter(&printPanel());
  } else {
    reportPrinterProblem();
  }
}

bool ReportCommands::printSelection() {
  const PrintDocument document = buildPrintDocument(printPanel().selection(), session_, formats_,
                                                    common::utf8ToCp1250(webAddress_));
  if (document.items.empty()) return true;  // nothing chosen: nothing goes to the printer
  QFont font = printPanel().font();
  font.setPointSize(kPrintFontPointSize);
  if (PrintModule* module = printing()) {
    try {
      module->print(common::ui::toQt(kPrintDocumentName), common::ui::toQt(document.headerText),
                    font, document.items);
      return true;
    } catch (const std::exception&) {
      // Whatever stopped the job, the items not yet printed are dropped.
    }
  }
  reportPrinterProblem();
  return false;
}

std::optional<ExportChoice> ReportCommands::chooseExport(ExportFormat format) {
  if (format == ExportFormat::Text) {
    if (!textExport_) textExport_ = new Teksport(dialogParent_);
    return textExport_->ask();
  }
  if (!csvExport_) csvExport_ = new Teksport2(dialogParent_);
  return csvExport_->ask();
}

void ReportCommands::runExport(ExportFormat format) {
  runLedgerExport(format, *this, messages_, session_.period(), session_.db().groupNames,
                  formats_.decimalSeparator());
}

void ReportCommands::exportText() { runExport(ExportFormat::Text); }

void ReportCommands::exportCsv() { runExport(ExportFormat::Csv); }

}  // namespace budget::ui

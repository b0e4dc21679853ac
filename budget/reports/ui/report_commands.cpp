#include "budget/reports/ui/report_commands.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "budget/data/session.h"
#include "budget/reports/print_tables.h"
#include "budget/reports/ui/drukowanie.h"
#include "budget/reports/ui/eksportd.h"
#include "common/cp1250.h"
#include "common/ui/print_routines.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

constexpr const char* kPrinterProblem = "Problem z drukarką. Sprawdź drukarkę";
constexpr const char* kPrinterProblemTitle = "Uwaga";
constexpr int kPrintFontPointSize = 8;

}  // namespace

ReportCommands::ReportCommands(Session& session, const common::Formats& formats,
                               common::MessageDialogs& messages, std::string webAddress,
                               QWidget* dialogParent)
    : QObject(dialogParent),
      session_(session),
      formats_(formats),
      messages_(messages),
      webAddress_(std::move(webAddress)),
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

// Made at the first print: making it loads the printing system.
QPrinter& ReportCommands::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void ReportCommands::openPrintPanel() { printPanel().exec(); }

void ReportCommands::setUpPrinter() {
  // A cancelled dialog leaves the printer as it was; that is no failure.
  QPrintDialog dialog(&printer(), &printPanel());
  // The dialog only sets the printer up here; "&Drukuj" of the panel prints.
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
    if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText("&OK");
  }
  dialog.exec();
}

bool ReportCommands::printSelection() {
  const PrintDocument document = buildPrintDocument(printPanel().selection(), session_, formats_,
                                                    common::utf8ToCp1250(webAddress_));
  if (document.items.empty()) return true;  // nothing chosen: nothing goes to the printer
  QFont font = printPanel().font();
  font.setPointSize(kPrintFontPointSize);
  try {
    common::ui::TablePrintJob job(printer(), common::ui::toQt(kPrintDocumentName),
                                  common::ui::toQt(document.headerText), font);
    for (const common::TitledTable& item : document.items) job.printItem(item);
    job.finish();
    return true;
  } catch (const std::exception&) {
    // Whatever stopped the job, the items not yet printed are dropped.
    messages_.showInfo(common::cp(kPrinterProblem), kPrinterProblemTitle);
    return false;
  }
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

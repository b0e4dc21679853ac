// The printing module (libgrosiwo_print.so): the printer, its dialog and the
// print jobs; the program loads it at the first use, see print_module.h.

#include "budget/reports/ui/print_module.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <memory>
#include <type_traits>

#include "common/ui/print_routines.h"

namespace budget::ui {
namespace {

class QtPrintModule : public PrintModule {
 public:
  QPrinter& printer() override { return *printer_; }

  void setUpPrinter(QWidget* parent) override {
    // A cancelled dialog leaves the printer as it was; that is no failure.
    QPrintDialog dialog(printer_.get(), parent);
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
      if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText("&OK");
    }
    dialog.exec();
  }

  void print(const QString& documentName, const QString& headerText, const QFont& font,
             const std::vector<common::TitledTable>& items) override {
    try {
      printJob(*printer_, documentName, headerText, font, items);
    } catch (...) {
      // A system printer that refused the job stays marked busy in Qt, and
      // then takes no new setting: the user's next set-up would be lost. A
      // fresh printer takes its place.
      if (printer_->printerState() == QPrinter::Active) printer_ = newPrinter();
      throw;
    }
  }

  void printPdf(const QString& pdfFile, const QString& documentName, const QString& headerText,
                const QFont& font, const std::vector<common::TitledTable>& items) override {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(printer_->pageLayout());
    pdf.setOutputFileName(pdfFile);
    printJob(pdf, documentName, headerText, font, items);
  }

  bool lacksPrinter() override {
    return printer_->outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty();
  }

 private:
  static void printJob(QPrinter& printer, const QString& documentName, const QString& headerText,
                       const QFont& font, const std::vector<common::TitledTable>& items) {
    common::ui::TablePrintJob job(printer, documentName, headerText, font);
    job.print(items);
    job.finish();
  }

  static std::unique_ptr<QPrinter> newPrinter() {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
  }

  std::unique_ptr<QPrinter> printer_ = newPrinter();
};

}  // namespace
}  // namespace budget::ui

extern "C" Q_DECL_EXPORT budget::ui::PrintModule* grosiwo_new_print_module() {
  return new budget::ui::QtPrintModule();
}

// The loader and the module agree on the entry point's type.
static_assert(
    std::is_same_v<decltype(&grosiwo_new_print_module), budget::ui::NewPrintModuleFunction>);

/*
 * Carries the main window's print and export commands. The print panel's buttons arrive through
 * its signals in printSelection, setUpPrinter and printSelectionToPdf, which build a PrintDocument
 * from the panel's selection and the session and hand it to the print module. The print panel, the
 * print module and the two export dialogs are each created on first use and kept until
 * destruction. Exports run through runLedgerExport with this object as the ExportInteraction,
 * which calls back into chooseExport for the dialog. After a PDF is written or an export runs, its
 * folder is written back to the settings file.
 */
#include "budget/reports/ui/report_commands.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "budget/data/session.h"
#include "budget/reports/print_tables.h"
#include "budget/reports/ui/drukowanie.h"
#include "budget/reports/ui/eksportd.h"
#include "budget/reports/ui/print_module.h"
#include "common/cp1250.h"
#include "common/ui/file_choosers.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::fromQt;
using common::ui::toQt;

constexpr const char* kPrinterProblem = "Problem z drukarką. Sprawdź drukarkę";
constexpr const char* kPrinterProblemTitle = "Uwaga";
constexpr const char* kPdfTitle = "Zapisz jako PDF";
// Every printout, to a printer or to a PDF, uses the panel's font at this point size (see
// printFont).
constexpr int kPrintFontPointSize = 8;

// A path as the core keeps it (UTF-8 file-system text) for Qt.
QString decodedPath(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

// Only stores references and paths, so nothing is loaded or created here. dialogParent is both
// this object's QObject parent and the parent of every dialog made later.
ReportCommands::ReportCommands(Session& session, const common::Formats& formats,
                               common::MessageDialogs& messages, SettingsFile& settings,
                               std::string webAddress, std::filesystem::path modulesDir,
                               QWidget* dialogParent)
    : QObject(dialogParent),
      session_(session),
      formats_(formats),
      messages_(messages),
      settings_(settings),
      webAddress_(std::move(webAddress)),
      modulesDir_(std::move(modulesDir)),
      dialogParent_(dialogParent) {}

// The dialogs go with it: made without a parent window, nobody else would
// delete them.
ReportCommands::~ReportCommands() {
  // The members are QPointers, so a dialog already deleted elsewhere reads as null here, and
  // deleting null does nothing.
  delete panel_;
  delete textExport_;
  delete csvExport_;
}

Tdrukuj& ReportCommands::printPanel() {
  // The panel is created and connected once, so later calls reuse the same panel with its ticks
  // and dates. The three connections route its buttons back into this object.
  if (!panel_) {
    panel_ = new Tdrukuj(formats_, dialogParent_);
    connect(panel_, &Tdrukuj::printRequested, this, &ReportCommands::printSelection);
    connect(panel_, &Tdrukuj::printerSetupRequested, this, &ReportCommands::setUpPrinter);
    connect(panel_, &Tdrukuj::pdfRequested, this, &ReportCommands::printSelectionToPdf);
  }
  return *panel_;
}

// Loaded at the first print or printer set-up; loading it again is tried
// at the next one when it failed.
PrintModule* ReportCommands::printing() {
  if (!printing_) printing_ = loadPrintModule(modulesDir_);
  return printing_.get();
}

// Points at the module's own printer, so whatever setUpPrinter changes applies to every later job.
QPrinter* ReportCommands::printer() {
  PrintModule* module = printing();
  return module ? &module->printer() : nullptr;
}

void ReportCommands::reportPrinterProblem() {
  messages_.showInfo(common::cp(kPrinterProblem), kPrinterProblemTitle);
}

void ReportCommands::openPrintPanel(std::optional<PrintItem> tabItem) {
  // Dates are filled and the tab item is ticked before exec, so both are in place when the modal
  // panel shows.
  showPeriodDates();
  if (tabItem) printPanel().tickItem(*tabItem);
  printPanel().exec();
}

// Empty fields stand for today, which prints one day of a month's work: the
// first opening for a period shows its whole span instead, to be edited.
void ReportCommands::showPeriodDates() {
  // With no database there is no period to show. datesShownFor_ is left alone, so the first
  // opening after loading still fills the dates.
  if (!session_.databaseOpen) return;
  // The key joins the header path and the period number, for example the header path followed by
  // "\n3" for period 3. Switching the database or the period changes the key, and the dates are
  // filled once for it.
  const std::string period =
      session_.path.headerPath() + '\n' + std::to_string(session_.currentPeriod);
  if (period == datesShownFor_) return;
  const std::optional<DateRange> span = periodDateSpan(session_.period());
  // A period without a span leaves the fields as they are. The key is not stored, so the next
  // opening tries again.
  if (!span) return;
  printPanel().fillDates(*span);
  datesShownFor_ = period;
}

void ReportCommands::setUpPrinter() {
  if (PrintModule* module = printing()) {
    module->setUpPrinter(&printPanel());
  } else {
    // Without a module there is no printer to set up, so the user only gets the printer message.
    reportPrinterProblem();
  }
}

PrintDocument ReportCommands::document() {
  // Built anew at each call from the panel's current ticks and dates. The UTF-8 web address is
  // converted by utf8ToCp1250.
  return buildPrintDocument(printPanel().selection(), session_, formats_,
                            common::utf8ToCp1250(webAddress_));
}

QFont ReportCommands::printFont() {
  // Keeps the panel's font but forces 8 points, whatever size the panel shows.
  QFont font = printPanel().font();
  font.setPointSize(kPrintFontPointSize);
  return font;
}

bool ReportCommands::printSelection() {
  const PrintDocument printed = document();
  if (printed.items.empty()) return true;  // nothing chosen: nothing goes to the printer
  if (PrintModule* module = printing()) {
    // With no printer at all the job would only fail: a PDF file takes it.
    if (module->lacksPrinter()) return printToPdf(printed);
    // A job that throws falls through to the printer message and returns false, the same as a
    // module that cannot be loaded.
    try {
      module->print(toQt(kPrintDocumentName), toQt(printed.headerText), printFont(), printed.items);
      return true;
    } catch (const std::exception&) {
      // Whatever stopped the job, the items not yet printed are dropped.
    }
  }
  reportPrinterProblem();
  return false;
}

bool ReportCommands::printSelectionToPdf() {
  const PrintDocument printed = document();
  // Unlike printSelection, an empty selection is told to the user here and returns false, since no
  // file could be written.
  if (printed.items.empty()) {
    messages_.showInfo(common::cp("Zaznacz dane do wydrukowania"), kPdfTitle);
    return false;
  }
  return printToPdf(printed);
}

bool ReportCommands::printToPdf(const PrintDocument& printed) {
  PrintModule* module = printing();
  if (!module) {
    reportPrinterProblem();
    return false;
  }
  const std::optional<QString> file = choosePdfFile();
  // A cancelled save dialog returns false without any message.
  if (!file) return false;
  try {
    module->printPdf(*file, toQt(kPrintDocumentName), toQt(printed.headerText), printFont(),
                     printed.items);
  } catch (const std::exception&) {
    // On failure the message names the chosen file, and the folder is not remembered.
    messages_.showInfo(common::cp("Nie można zapisać wydruku w pliku ") + fromQt(*file),
                       kPrinterProblemTitle);
    return false;
  }
  offerToOpen(*file);
  // Only a written file updates the remembered folder, after the offer to open it. The folder is
  // stored through QFile::encodeName so that decodedPath reads it back, and the settings are saved
  // at once.
  settings_.values.config.pdfFolder =
      QFile::encodeName(QFileInfo(*file).absolutePath()).toStdString();
  settings_.save();
  return true;
}

// Starts in the folder of the last PDF, else beside the database.
std::optional<QString> ReportCommands::choosePdfFile() {
  QString folder = decodedPath(settings_.values.config.pdfFolder);
  // A folder that was never set, or that no longer exists, falls back to the database's folder.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = common::ui::chooserStartFolder(session_.path.dir);
  }
  QFileDialog dialog(&printPanel(), QString::fromUtf8(kPdfTitle), folder);
  dialog.setObjectName("pdfFile");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QStringLiteral("Dokumenty PDF (*.pdf)"), common::ui::allFilesFilter()});
  // A name typed without an extension gets .pdf appended by the dialog.
  dialog.setDefaultSuffix("pdf");
  dialog.selectFile(QStringLiteral("wydruk.pdf"));
  // Cancelling, or accepting with no file, gives nullopt; otherwise the first selected file is
  // used.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

void ReportCommands::offerToOpen(const QString& pdfFile) {
  const std::string question = common::cp("Wydruk zapisano w pliku ") + fromQt(pdfFile) +
                               common::cp(".\nCzy otworzyć go teraz?");
  if (!messages_.askYesNo(question, kPdfTitle)) return;
  // openUrl hands the file to the desktop's handler for PDF files. A false result is reported to
  // the user as no PDF viewer being available.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pdfFile))) {
    messages_.showInfo(common::cp("Nie można otworzyć pliku ") + fromQt(pdfFile) +
                           common::cp(": brak programu do przeglądania plików PDF"),
                       kPrinterProblemTitle);
  }
}

// Called back by runLedgerExport. Each format keeps its own dialog, created once, but its start
// folder is reset at every call from the stored export folder or the database's folder.
std::optional<ExportChoice> ReportCommands::chooseExport(ExportFormat format) {
  ExportDialog* dialog = nullptr;
  if (format == ExportFormat::Text) {
    if (!textExport_) textExport_ = new Teksport(messages_, dialogParent_);
    dialog = textExport_;
  } else {
    if (!csvExport_) csvExport_ = new Teksport2(messages_, dialogParent_);
    dialog = csvExport_;
  }
  dialog->setFolder(
      decodedPath(exportStartFolder(settings_.values.config.exportFolder, session_.path.dir)));
  return dialog->ask();
}

void ReportCommands::runExport(ExportFormat format) {
  const std::optional<std::string> folder =
      runLedgerExport(format, *this, messages_, session_.period(), session_.db().groupNames,
                      formats_.decimalSeparator());
  // No result, or a folder equal to the stored one, leaves the settings file untouched.
  if (!folder || *folder == settings_.values.config.exportFolder) return;
  settings_.values.config.exportFolder = *folder;
  settings_.save();
}

void ReportCommands::exportText() { runExport(ExportFormat::Text); }

void ReportCommands::exportCsv() { runExport(ExportFormat::Csv); }

}  // namespace budget::ui

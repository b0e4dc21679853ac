/*
 * Carries out the comparison command for the main window. showComparison checks that a database is
 * open, copies the period names and the loaded period's summary into a request, builds a file
 * reader that captures the database path and key, and hands both to a new SummaryWorker inside the
 * window created by window(). The window's export and print signals come back to exportCsv and
 * print, which both work from the window's current table. The printing module is loaded on first
 * use and kept.
 */
#include "budget/trends/ui/trend_commands.h"

#include <QFileDialog>

#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/session.h"
#include "budget/reports/ui/print_module.h"
#include "budget/trends/period_summary.h"
#include "budget/trends/trend_texts.h"
#include "budget/trends/ui/porownanie_okresow.h"
#include "budget/trends/ui/summary_worker.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/date_text.h"
#include "common/messages.h"
#include "common/ui/file_choosers.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

constexpr const char* kTitle = "Grosiwo";
constexpr const char* kPrinterProblem = "Problem z drukarką. Sprawdź drukarkę";
constexpr const char* kPrintDocument = "Wydruk danych programu Grosiwo";
constexpr int kPrintFontPointSize = 8;

}  // namespace

TrendCommands::TrendCommands(Session& session, const common::Formats& formats,
                             common::MessageDialogs& messages, std::filesystem::path modulesDir,
                             QWidget* dialogParent)
    : QObject(dialogParent),
      session_(session),
      formats_(formats),
      messages_(messages),
      modulesDir_(std::move(modulesDir)),
      dialogParent_(dialogParent) {}

TrendCommands::~TrendCommands() {
  // The window's worker waits for its thread; let it go before the session.
  delete window_.data();
}

TporownanieOkresow& TrendCommands::window() {
  if (!window_) {
    // The window is parented to the dialog parent; if it is deleted, the QPointer becomes null and
    // the next call creates a new one.
    window_ = new TporownanieOkresow(formats_.decimalSeparator(), dialogParent_);
    connect(window_, &TporownanieOkresow::exportRequested, this, &TrendCommands::exportCsv);
    connect(window_, &TporownanieOkresow::printRequested, this, &TrendCommands::print);
  }
  return *window_;
}

void TrendCommands::showComparison() {
  if (!session_.databaseOpen) {
    messages_.showInfo(common::cp("Brak załadowanej bazy"), kTitle);
    return;
  }
  const BudgetDatabase& db = session_.db();
  // Period numbers run from 1, so each name lands at index number minus 1, the same index the
  // worker uses.
  trends::SummaryRequest request;
  for (int k = 1; k <= db.periodCount; ++k)
    request.periodNames.push_back(db.periodEntry(k).name.str());
  // The loaded period with its unsaved changes, taken here, on the thread
  // that owns the ledgers; the worker reads only the other periods' files.
  const int loaded = session_.currentPeriod;
  // With no valid current period, no figures are passed in and the worker takes every period from
  // its file.
  if (loaded >= 1 && loaded <= db.periodCount) {
    request.loaded = trends::summarizePeriod(session_.period());
    // The number tells the worker's constructor where to place these figures.
    request.loaded->number = loaded;
  }
  // The worker holds the database's key too, so closing the database while
  // it reads does not wipe the key under it.
  trends::PeriodReader reader = [path = session_.path, key = session_.databaseKey](
                                    int number, PeriodData& into) {
    // path and key are captured by value, so the reader keeps working on its own thread even after
    // the session changes.
    return readPeriodFile(periodFilePath(path, number), into, key.get());
  };
  TporownanieOkresow& shown = window();
  // The worker gets a copy of request here, before the next line moves the names out of it;
  // reversing the two lines would hand the worker an empty list of names.
  auto worker = std::make_unique<SummaryWorker>(request, std::move(reader));
  shown.showSummary(std::move(request.periodNames), db.groupNames, std::move(worker));
  shown.show();
  shown.raise();
  shown.activateWindow();
}

void TrendCommands::databaseClosed() {
  // Without a window there is no summary to stop.
  if (!window_) return;
  window_->stopSummary();
  window_->hide();
}

std::optional<std::string> TrendCommands::askCsvFile(const std::string& startFolder) {
  // When a chooser has been set, no dialog is shown.
  if (chooseCsvFile_) return chooseCsvFile_(startFolder);
  const QString start =
      QString::fromStdString(startFolder) + QStringLiteral("/porownanie_okresow.csv");
  QString file =
      QFileDialog::getSaveFileName(window_, QStringLiteral("Eksportuj porównanie okresów:"), start,
                                   QStringLiteral("Pliki CSV (*.csv);;Wszystkie pliki  (*.*)"));
  if (file.isEmpty()) return std::nullopt;
  // A name without a .csv ending, in any case, gets one added.
  if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) file += QStringLiteral(".csv");
  return file.toStdString();
}

void TrendCommands::exportCsv() {
  const std::string startFolder =
      !lastExportFolder_.empty() ? lastExportFolder_
                                 : common::ui::chooserStartFolder(session_.path.dir).toStdString();
  const auto file = askCsvFile(startFolder);
  if (!file) return;
  // The folder is remembered even when the write below fails.
  lastExportFolder_ = std::filesystem::path(*file).parent_path().string();
  try {
    // A FileError is shown to the user together with its message, and the success message is then
    // skipped.
    common::writeFileAtomically(*file, trends::trendCsvFile(window().table()));
  } catch (const common::FileError& error) {
    messages_.showInfo(common::cp("Nie zapisano porównania okresów. ") + error.what(), "Uwaga");
    return;
  }
  messages_.showInfo(
      common::cp("Zapisano porównanie okresów w pliku: ") + common::utf8ToCp1250(*file), kTitle);
}

// The printing module is loaded at the first print, as the print panel's is;
// loading it again is tried at the next print when it failed.
PrintModule* TrendCommands::printing() {
  // A failed load leaves printing_ null, so the next call tries again.
  if (!printing_) printing_ = loadPrintModule(modulesDir_);
  return printing_.get();
}

QPrinter* TrendCommands::printer() {
  PrintModule* module = printing();
  return module ? &module->printer() : nullptr;
}

void TrendCommands::print() {
  PrintModule* module = printing();
  // The print items are built from the window's current table before it is known whether the
  // module loaded.
  const auto items = trends::trendPrintTables(window().table(), formats_.decimalSeparator());
  const std::string header = common::cp("użytkownik: ") + session_.db().ownerName.str() +
                             common::cp("   data wydruku: ") +
                             std::string(common::todayText(formats_).view()) + "   ";
  // A missing module and an exception during printing both end in the same printer message.
  if (module) {
    try {
      QFont font = window().font();
      font.setPointSize(kPrintFontPointSize);
      module->print(QString::fromUtf8(kPrintDocument), common::ui::toQt(header), font, items);
      return;
    } catch (const std::exception&) {
      // Whatever stopped the job, the rest of it is dropped.
    }
  }
  messages_.showInfo(common::cp(kPrinterProblem), "Uwaga");
}

}  // namespace budget::ui

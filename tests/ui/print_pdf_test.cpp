// Printing into PDF files, read back with pdftotext: page lines, item pages,
// continuation pages and what the printed analysis items show.

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "budget/data/session.h"
#include "budget/reports/ui/drukowanie.h"
#include "budget/reports/ui/report_commands.h"
#include "common/cp1250.h"
#include "common/ui/print_routines.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/scripted_messages.h"

using budget::LedgerKind;
using budget::PrintItem;
using budget::ui::ReportCommands;

namespace {

// The pages of a PDF as pdftotext lays them out, each as its non-empty lines
// with trailing blanks removed.
QList<QStringList> pdfPages(const QString& file) {
  // Runs pdftotext with -layout, writing to standard output, and waits up to 30 seconds. A failed
  // run or a missing file gives empty output, which still yields one page with no lines.
  QProcess process;
  process.start("pdftotext", {"-layout", file, "-"});
  process.waitForFinished(30000);
  QList<QStringList> pages;
  QString text = QString::fromUtf8(process.readAllStandardOutput());
  // pdftotext ends every page with a form feed, so the final one is dropped before splitting;
  // otherwise an extra blank page would be counted.
  if (text.endsWith('\f')) text.chop(1);
  for (const QString& page : text.split('\f')) {
    QStringList lines;
    for (const QString& line : page.split('\n')) {
      const QString trimmed = line.trimmed();
      // Blank lines are skipped, so line indexes in the tests count printed lines only.
      // simplified() turns the layout's runs of spaces into one, so "02-03-2011    12,50" compares
      // as "02-03-2011 12,50".
      if (!trimmed.isEmpty()) lines << line.trimmed().simplified();
    }
    pages << lines;
  }
  return pages;
}

}  // namespace

class PrintPdfTest : public QObject {
  Q_OBJECT

 public slots:
  // Stands in for the desktop's viewer.
  void openUrl(const QUrl& url) { opened_ << url; }

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      // Skipping here skips every test of the class, including those that read no PDF.
      QSKIP("pdftotext is not installed (package poppler-utils): the PDF tests need it");
    }
  }

  // Runs before each test and rebuilds the session, messages, settings and report commands; the
  // temporary directory is shared by all tests.
  void init() {
    session_ = std::make_unique<budget::Session>();
    session_->databaseOpen = true;
    session_->currentPeriod = 1;
    session_->db().periodCount = 1;
    session_->db().periodEntry(1).name = common::cp("Marzec");
    session_->db().ownerName = common::cp("Łucja Żółć");
    budget::resetGroupNames(session_->db().groupNames);
    messages_ = std::make_unique<testing_support::ScriptedMessages>();
    settings_ = std::make_unique<budget::SettingsFile>();
    // The settings file lives in the temporary directory, so a stored PDF folder can be read back
    // from settings_.
    settings_->path = dir_.filePath("grosiwo.ini").toStdString();
    reports_ = newReports(GROSIWO_BUILD_ROOT);
    pdf_ = dir_.filePath("wydruk.pdf");
    // Removed so checks of its existence are not fooled by an earlier test's output.
    QFile::remove(pdf_);
    // A null printer means the printing module was not found under the build root, and the rest of
    // init needs it.
    QVERIFY(reports_->printer());
    reports_->printer()->setOutputFormat(QPrinter::PdfFormat);
    reports_->printer()->setOutputFileName(pdf_);
  }

  void scaleRoundsHalvesToEven() {
    // Each case multiplies by the scale and rounds. 2.5 and 7.5 are exact halves and go to the
    // even neighbours 2 and 8, while 16 times 1.25 is exactly 20.
    const common::ui::PrintScale r(1.25L);
    QCOMPARE(r(2), 2);  // 2.5
    QCOMPARE(r(6), 8);  // 7.5
    QCOMPARE(r(16), 20);
    QCOMPARE(common::ui::PrintScale(6.25L)(5), 31);  // 31.25, the margin at 600 dpi
  }

  // Every page names the job's page count: an item continued on a second
  // page and another item make three pages; a job of one page says so too.
  void everyPageLineNamesThePageCount() {
    const auto printJob = [&](const std::vector<common::TitledTable>& items) {
      // A printer of its own, so the page count depends only on the items given.
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf_);
      // The header's trailing blanks vanish in pdfPages, which is why the expected lines show a
      // single blank before "Strona".
      common::ui::TablePrintJob job(printer, "strony", "nagłówek   ", QFont("DejaVu Sans", 8));
      job.print(items);
      job.finish();
      return pdfPages(pdf_);
    };
    common::PrintTable longTable{{70, 350}, {{"NR", "OPIS"}}, {}};
    // 120 rows are more than one page holds, so the first item runs onto a second page.
    for (int i = 1; i <= 120; ++i) longTable.rows.push_back({std::to_string(i), "wiersz"});
    const common::PrintTable shortTable{{70}, {{"NR"}, {"1"}}, {}};
    const auto three = printJob({{"PIERWSZY", longTable}, {"DRUGI", shortTable}});
    QCOMPARE(three.size(), 3);
    QCOMPARE(three[0].value(0), QString::fromUtf8("STRONA - 1 - nagłówek Strona 1 z 3"));
    // The continuation page shows "STRONA 2" without the dashes that the first page of each item
    // has. The second item then starts page 3, with its title on the next line.
    QCOMPARE(three[1].value(0), QString::fromUtf8("STRONA 2 nagłówek Strona 2 z 3"));
    QCOMPARE(three[2].value(0), QString::fromUtf8("STRONA - 3 - nagłówek Strona 3 z 3"));
    QCOMPARE(three[2].value(1), QString("DRUGI"));
    const auto one = printJob({{"JEDYNY", shortTable}});
    QCOMPARE(one.size(), 1);
    QCOMPARE(one[0].value(0), QString::fromUtf8("STRONA - 1 - nagłówek Strona 1 z 1"));
  }

  void firstPageLineTitleAndColumns() {
    // Code 1 prints as the group name ŻYWNOŚĆ, the amount with a decimal comma, and the ampersand
    // as typed.
    add(LedgerKind::Rozchod, "02-03-2011", 12.5, 1, "chleb & masło");
    tick("rozchod");
    setField("od1", "01-03-2011");
    setField("do1", "31-03-2011");
    QVERIFY(reports_->printSelection());
    const auto pages = pdfPages(pdf_);
    QCOMPARE(pages.size(), 1);
    // The page line joins the site name passed to newReports, the owner, the print date and the
    // page count.
    QCOMPARE(pages[0].value(0), QString::fromUtf8("STRONA - 1 - www.grosiwo.pl użytkownik: Łucja "
                                                  "Żółć data wydruku: 15-03-2011 Strona 1 z 1"));
    QCOMPARE(pages[0].value(1),
             QString::fromUtf8("ROZCHÓD dane z przedzialu od 01-03-2011 do 31-03-2011 "
                               "wydruk okresu: Marzec"));
    QCOMPARE(pages[0].value(2), QString::fromUtf8("DATA WARTOŚĆ GRUPA OPIS"));
    QCOMPARE(pages[0].value(3), QString::fromUtf8("02-03-2011 12,50 ŻYWNOŚĆ chleb & masło"));
    QVERIFY(messages_->shown().empty());
  }

  void laterItemsStartNewPagesAndEmptyLedgersTakeNone() {
    add(LedgerKind::Przychod, "02-03-2011", 100.0, 0, "pensja");
    session_->notes[0].date = "01-03-2011";
    session_->notes[0].text = "czynsz";
    // A ticked ledger with no rows adds no page. So the income ledger is page 1, and the notes, a
    // later item, start page 2.
    tick("rozchod");  // empty ledger: no page
    tick("przychod");
    tick("notatnik");
    QVERIFY(reports_->printSelection());
    const auto pages = pdfPages(pdf_);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].value(0).startsWith("STRONA - 1 -"));
    QVERIFY(pages[0].value(1).startsWith(QString::fromUtf8("PRZYCHÓD")));
    QVERIFY(pages[1].value(0).startsWith("STRONA - 2 -"));
    QVERIFY(pages[1].value(1).startsWith("NOTATKI"));
    QCOMPARE(pages[1].value(3), QString("01-03-2011 czynsz"));
  }

  void aRowThatDoesNotFitOpensAContinuationPage() {
    // Amounts 1 to 300 sum to 300 × 301 / 2 = 45150, the total checked on the last line.
    for (int i = 1; i <= 300; ++i) {
      add(LedgerKind::Rozchod, "02-03-2011", i, 1,
          QString("wiersz %1").arg(i).toUtf8().constData());
    }
    tick("rozchod");
    setField("od1", "01-03-2011");
    setField("do1", "31-03-2011");
    QVERIFY(reports_->printSelection());
    const auto pages = pdfPages(pdf_);
    QVERIFY(pages.size() >= 2);
    const QString lastOnFirst = pages[0].last();
    // The last word of page 1's last line is the number of the last row that fitted, and more than
    // 10 rows must fit.
    const int lastRow = lastOnFirst.section(' ', -1).toInt();
    QVERIFY(lastRow > 10);
    QVERIFY(pages[1].value(0).startsWith("STRONA 2 www.grosiwo.pl"));
    // The continuation page goes straight from its page line to the next row, with no title or
    // column headings repeated.
    QVERIFY(pages[1].value(1).endsWith(QString("wiersz %1").arg(lastRow + 1)));
    QVERIFY(pages.last().value(pages.last().size() - 2).endsWith("wiersz 300"));
    QCOMPARE(pages.last().last(), QString("RAZEM 45150,00"));
    // The whole job is one item, so every page after the first, the last included, has the
    // dash-less continuation form.
    QVERIFY(pages.last().value(0).startsWith(QString("STRONA %1 ").arg(pages.size())));
    for (int page = 0; page < pages.size(); ++page) {
      QVERIFY(pages[page].value(0).endsWith(QString("Strona %1 z %2").arg(page + 1).arg(pages.size())));
    }
  }

  void rowsOutsideTheRangeLeaveTheTitlesOnly() {
    add(LedgerKind::Rozchod, "02-03-2011", 1.0, 1, "marzec");
    tick("rozchod");
    // With from after to, no row qualifies: the page keeps only its page line, title and column
    // headings.
    setField("od1", "31-03-2011");  // later than the to date
    setField("do1", "01-03-2011");
    QVERIFY(reports_->printSelection());
    const auto pages = pdfPages(pdf_);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].size(), 3);
    QCOMPARE(pages[0][2], QString::fromUtf8("DATA WARTOŚĆ GRUPA OPIS"));
  }

  void analysisItemsWithEmptyFields() {
    // A payment and its refund in group 2 cancel out, as do the two planned amounts; the debt
    // gives the budget state something to show.
    add(LedgerKind::Rozchod, "15-03-2011", 5.0, 2, "");
    add(LedgerKind::Rozchod, "15-03-2011", -5.0, 2, "");
    add(LedgerKind::Planowanie, "15-03-2011", 5.0, 2, "");
    add(LedgerKind::Planowanie, "15-03-2011", -5.0, 2, "");
    add(LedgerKind::Dlugi, "15-03-2011", 70.0, 1, "");
    tick("bilans");
    tick("prognoza");
    tick("stankonta");
    QVERIFY(reports_->printSelection());
    const auto pages = pdfPages(pdf_);
    QCOMPARE(pages.size(), 3);
    // Nothing sets od1 or do1, and every row is dated 15-03-2011, so the range shown is that
    // single day.
    QVERIFY(pages[0][1].startsWith("BILANS dane z przedzialu od 15-03-2011 do 15-03-2011"));
    // The balance line for ODZIEŻ shows its count of 2 with nothing after it once blanks are
    // trimmed. The forecast line shows a zero balance and a dash.
    QVERIFY(pages[0].contains(QString::fromUtf8("ODZIEŻ 2")));
    QVERIFY(pages[1].contains(QString::fromUtf8("ODZIEŻ 2 0,00 -")));
    QVERIFY(pages[2][1].startsWith(QString::fromUtf8("STAN BUDŻETU na dzień 15-03-2011")));
    QVERIFY(pages[2].contains(QString::fromUtf8("E. Długi zaciągnięte 70,00 n.d.")));
  }

  void nothingChosenPrintsNothing() {
    // With no item ticked the call still succeeds, writes no file and shows no message.
    QVERIFY(reports_->printSelection());
    QVERIFY(!QFile::exists(pdf_));
    QVERIFY(messages_->shown().empty());
  }

  void aPrinterFailureIsReported() {
    tick("listazakupow");
    // The PDF cannot be created in a folder that does not exist, so the job fails.
    reports_->printer()->setOutputFileName(dir_.filePath("brak/folderu/wydruk.pdf"));
    QVERIFY(!reports_->printSelection());
    QCOMPARE(messages_->shown().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(messages_->shown()[0].text),
             QString::fromUtf8("Problem z drukarką. Sprawdź drukarkę"));
    QCOMPARE(QString::fromStdString(messages_->shown()[0].title), QString("Uwaga"));
  }

  // Without any printer the job goes into a PDF file the user names, and
  // the chooser starts in the folder of the last one.
  void withoutAPrinterTheJobGoesIntoANamedPdf() {
    // The fresh report commands below do not get init's PDF setup, so this test needs a machine
    // without printers.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed");
    const auto reports = newReports(GROSIWO_BUILD_ROOT);
    session_->shoppingList.items[0] = common::cp("chleb");
    reports->printPanel().findChild<QCheckBox*>("listazakupow")->setChecked(true);
    QDir(dir_.path()).mkdir("wydruki");
    const QString file = dir_.filePath("wydruki/zakupy.pdf");
    // The scripted answer to whether to open the file is no.
    messages_->answer({false});  // not opened
    choosePdf(file, [&] { QVERIFY(reports->printSelection()); });
    QVERIFY(pdfPages(file).value(0).value(1).startsWith(QString::fromUtf8("LISTA ZAKUPÓW")));
    QCOMPARE(messages_->shown().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(messages_->shown()[0].text),
             QString::fromUtf8("Wydruk zapisano w pliku ") + file +
                 QString::fromUtf8(".\nCzy otworzyć go teraz?"));
    // The file's folder is kept in the settings, and the next chooser starts there.
    QCOMPARE(QString::fromStdString(settings_->values.config.pdfFolder), dir_.filePath("wydruki"));
    testing_support::answerModalDialog(
        "pdfFile",
        [&](QDialog* chooser) {
          QCOMPARE(static_cast<QFileDialog*>(chooser)->directory().absolutePath(),
                   dir_.filePath("wydruki"));
        },
        [&] { QVERIFY(!reports->printSelection()); });  // cancelled: nothing written
    QCOMPARE(messages_->shown().size(), std::size_t{1});
  }

  // "Zapisz jako PDF" works whatever the printer, and the PDF can be opened
  // in the desktop's viewer at once.
  void saveAsPdfOffersToOpenTheFile() {
    add(LedgerKind::Przychod, "02-03-2011", 100.0, 0, "pensja");
    tick("przychod");
    // Sends file URLs opened through QDesktopServices to openUrl instead of a real viewer. This is
    // undone right after, so later tests are unaffected.
    QDesktopServices::setUrlHandler("file", this, "openUrl");
    const QString file = dir_.filePath("przychod.pdf");
    // Yes to opening the file, so openUrl must receive exactly its URL.
    messages_->answer({true});
    choosePdf(file, [&] { reports_->printPanel().findChild<QPushButton*>("pdf")->click(); });
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(file)});
    QVERIFY(pdfPages(file).value(0).value(1).startsWith(QString::fromUtf8("PRZYCHÓD")));
    QVERIFY(!QFile::exists(pdf_));  // the printer's own file is left alone
    QVERIFY(messages_->allAnswersUsed());
  }

  void saveAsPdfWithNothingChosenSaysSo() {
    // Saving as PDF with nothing ticked fails and asks the user to tick something, unlike
    // printSelection, which then succeeds silently.
    QVERIFY(!reports_->printSelectionToPdf());
    QCOMPARE(QString::fromStdString(messages_->shown().at(0).text),
             QString::fromUtf8("Zaznacz dane do wydrukowania"));
  }

  // The largest amounts the program takes, and balance sums beyond them,
  // print whole.
  void theLargestAmountsAreNeverCut() {
    add(LedgerKind::Rozchod, "02-03-2011", 999999999999.99, 1, "dom");
    add(LedgerKind::Rozchod, "03-03-2011", 999999999999.99, 1, "dom");
    // The two largest amounts sum to 1999999999999,98 in ŻYWNOŚĆ, and with the refund the net
    // total is 999999999999,99. Each group's sum divided by that total, times 100, gives the
    // 200,00 and -100,00 in the balance lines.
    add(LedgerKind::Rozchod, "04-03-2011", -999999999999.99, 2, "zwrot");
    tick("rozchod");
    tick("bilans");
    setField("od1", "01-03-2011");
    setField("do1", "31-03-2011");
    QVERIFY(reports_->printSelection());
    const auto pages = pdfPages(pdf_);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QString::fromUtf8("02-03-2011 999999999999,99 ŻYWNOŚĆ dom")));
    QVERIFY(pages[0].contains(QString::fromUtf8("04-03-2011 -999999999999,99 ODZIEŻ zwrot")));
    QVERIFY(pages[1].contains(QString::fromUtf8("ŻYWNOŚĆ 2 1999999999999,98 200,00")));
    QVERIFY(pages[1].contains(QString::fromUtf8("ODZIEŻ 1 -999999999999,99 -100,00")));
  }

  // A user who opens the panel sees the loaded period's span, not empty
  // fields that print one day; a tab's "Drukuj" ticks its item alone.
  void theFirstOpeningShowsThePeriodAndATabTicksItsItem() {
    // The earliest row is dated 01-03-2011 and the latest 28-03-2011; these fill od1, do1 and do7
    // when the panel first opens.
    add(LedgerKind::Rozchod, "28-03-2011", 1.0, 1, "");
    add(LedgerKind::Przychod, "01-03-2011", 1.0, 0, "");
    tick("notatnik");
    const auto field = [&](const char* name) {
      return reports_->printPanel().findChild<QLineEdit*>(name)->text();
    };
    testing_support::answerModalDialog(
        "Tdrukuj",
        [&](QDialog*) {
          QCOMPARE(field("od1"), QString("01-03-2011"));
          QCOMPARE(field("do1"), QString("28-03-2011"));
          QCOMPARE(field("do7"), QString("28-03-2011"));
          setField("od1", "15-03-2011");
        },
        [&] { reports_->openPrintPanel(PrintItem::Bilans); });
    // Opening from a tab's Drukuj ticks Bilans. Notatnik, ticked before, stays ticked, and
    // Rozchod, never ticked, stays off.
    budget::PrintSelection selection = reports_->printPanel().selection();
    QVERIFY(selection.item(PrintItem::Bilans) && selection.item(PrintItem::Notatnik));
    QVERIFY(!selection.item(PrintItem::Rozchod));
    // The same period again: what the user typed stays.
    testing_support::answerModalDialog(
        "Tdrukuj", [&](QDialog*) { QCOMPARE(field("od1"), QString("15-03-2011")); },
        [&] { reports_->openPrintPanel(); });
    // Another period shows its own span.
    session_->currentPeriod = 2;
    // With another period current, the typed 15-03-2011 is replaced by a computed span again,
    // starting 01-03-2011.
    session_->period().ledger(LedgerKind::Rozchod).clear();
    add(LedgerKind::Rozchod, "02-04-2011", 1.0, 1, "");
    testing_support::answerModalDialog(
        "Tdrukuj", [&](QDialog*) { QCOMPARE(field("od1"), QString("01-03-2011")); },
        [&] { reports_->openPrintPanel(); });
  }

  void aMissingPrintingModuleIsReportedAsAPrinterProblem() {
    // A modules folder that does not exist leaves no printer. Printing and setting up the printer
    // then both report the same printer problem.
    const auto reports = newReports(dir_.filePath("brak").toStdString());
    QVERIFY(!reports->printer());
    reports->printPanel().findChild<QCheckBox*>("listazakupow")->setChecked(true);
    QVERIFY(!reports->printSelection());
    reports->setUpPrinter();
    QCOMPARE(messages_->shown().size(), std::size_t{2});
    for (const auto& shown : messages_->shown()) {
      QCOMPARE(QString::fromStdString(shown.text),
               QString::fromUtf8("Problem z drukarką. Sprawdź drukarkę"));
    }
  }

 private:
  std::unique_ptr<ReportCommands> newReports(const std::string& modulesDir) {
    // The site name given here is what each page line prints right after the page number.
    return std::make_unique<ReportCommands>(*session_, fixed_.formats, *messages_, *settings_,
                                            "www.grosiwo.pl", modulesDir, nullptr);
  }
  // Runs the action and names the file in the PDF chooser it opens.
  void choosePdf(const QString& file, const std::function<void()>& action) {
    testing_support::answerModalDialog(
        "pdfFile",
        [&](QDialog* chooser) {
          // Names the file and accepts, as a user choosing a PDF would.
          static_cast<QFileDialog*>(chooser)->selectFile(file);
          chooser->accept();
        },
        action);
  }
  void add(LedgerKind kind, const char* date, double amount, int code, const char* description) {
    budget::LedgerEntry row;
    row.date = date;
    row.amount = amount;
    // The code is narrowed to one byte; in these tests 1 prints as ŻYWNOŚĆ and 2 as ODZIEŻ.
    row.code = static_cast<std::uint8_t>(code);
    // Descriptions are stored in CP1250, so the UTF-8 literals are converted here.
    row.description = common::cp(description);
    // Rows go to the current period's ledger of that kind.
    session_->period().ledger(kind).append(row);
  }
  void tick(const char* box) {
    // Ticks a box of the print panel; a wrong name dereferences null.
    reports_->printPanel().findChild<QCheckBox*>(box)->setChecked(true);
  }
  void setField(const char* name, const QString& text) {
    reports_->printPanel().findChild<QLineEdit*>(name)->setText(text);
  }

  testing_support::FixedFormats fixed_;
  // Created once for the test object and shared by every test; init only removes the PDF it names.
  QTemporaryDir dir_;
  QString pdf_;
  std::unique_ptr<budget::Session> session_;
  std::unique_ptr<testing_support::ScriptedMessages> messages_;
  std::unique_ptr<budget::SettingsFile> settings_;
  std::unique_ptr<ReportCommands> reports_;
  // Filled by openUrl and never cleared between tests.
  QList<QUrl> opened_;
};

QTEST_MAIN(PrintPdfTest)
#include "print_pdf_test.moc"

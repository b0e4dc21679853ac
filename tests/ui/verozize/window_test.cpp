// The register window driven through its real dialogs: adding, deleting,
// cutting, the kind editor, the analysis dialog, printing into a PDF and
// saving on close.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <functional>

#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"
#include "verozize/ui/uedycjagr.h"
#include "verozize/ui/umainform.h"
#include "verozize/ui/uprepare_chart.h"
#include "verozize/ui/uwykres.h"

namespace {

namespace fs = std::filesystem;
using Answer = std::pair<QString, std::function<void(QDialog*)>>;

// Answers the modal dialogs the action opens, in turn, each checked by its
// object name; a dialog still open when the answers run out is closed, so
// that a failure never hangs. The timer does not fire inside its own
// handler, so buttons are clicked from the event loop (a click may open
// the next dialog).
void answerInTurn(std::deque<Answer> answers, const std::function<void()>& action) {
  // The 20 ms timer only fires while action runs a nested event loop, such as a modal dialog's
  // exec, so each tick sees whichever dialog is open at that moment.
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    // Answers exhausted: the open dialog is rejected, so an unexpected dialog makes action return
    // instead of blocking the test.
    if (answers.empty()) return dialog->reject();
    // The answer is copied before pop_front destroys the deque element.
    const Answer answer = answers.front();
    answers.pop_front();
    // On a mismatch, QCOMPARE records the failure and returns from the lambda without answering.
    // The dialog then stays open for the next tick, which gives it the next answer or rejects it.
    QCOMPARE(dialog->objectName(), answer.first);
    answer.second(dialog);
  });
  timer.start();
  action();
  timer.stop();
  // Leftover answers mean fewer dialogs opened than the list expected.
  QVERIFY2(answers.empty(), "a dialog expected by the test did not open");
}

// Buttons are found by object name. If one is missing, QVERIFY returns early and nothing is
// clicked, so the dialog is closed later once the answers run out.
void click(QDialog* dialog, const char* button) {
  auto* b = dialog->findChild<QPushButton*>(button);
  QVERIFY(b != nullptr);
  QTimer::singleShot(0, b, &QPushButton::click);
}

// The captured pointer must outlive the lambda; the string literals passed here do.
std::function<void(QDialog*)> press(const char* button) {
  return [button](QDialog* dialog) { click(dialog, button); };
}

// Each test gets a fresh temporary folder and window from init, and both are torn down in cleanup.
// New readings in these tests are expected to carry the date 15-03-2011.
class VerozizeWindowTest : public QObject {
  Q_OBJECT

 private:
  // Held through a pointer so init can replace the folder before every test.
  std::unique_ptr<testing_support::TempDir> dir_;
  testing_support::FixedFormats fixed_;
  std::unique_ptr<verozize::ui::TmainForm> window_;

  // Lets tests check the register itself, not only what the grid shows.
  verozize::MeterRegister& data() { return window_->store().data(); }

  // The combo row is the kind number minus one, as the checks of kind 3 for index 2 show. The
  // value is typed with a comma as the decimal separator.
  void addThroughEditor(int kindIndex, const QString& value) {
    answerInTurn({{"Tedycja",
                   [&](QDialog* d) {
                     d->findChild<QComboBox*>("rodzaj")->setCurrentIndex(kindIndex);
                     d->findChild<QLineEdit*>("wartosc")->setText(value);
                     click(d, "ok");
                   }}},
                 [&] { window_->addReading(); });
  }

 private slots:
  // Waiting for exposure makes the later isVisible checks on the grid meaningful.
  void init() {
    dir_ = std::make_unique<testing_support::TempDir>();
    window_ = std::make_unique<verozize::ui::TmainForm>(dir_->path(), fixed_.formats);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void addingAndDeletingShowAndHideTheGrid() {
    // The tester checks the grid model's signals and indexes throughout each insert and removal
    // below.
    QAbstractItemModelTester tester(window_->grid()->model());
    QVERIFY(!window_->grid()->isVisible());
    // Cancelling stores nothing, and with an empty register the grid stays hidden.
    answerInTurn({{"Tedycja", press("anuluj")}}, [&] { window_->addReading(); });
    QCOMPARE(data().count(), 0);
    QVERIFY(!window_->grid()->isVisible());

    // "12,5" is shown back as "12,50 " in column 2, with a trailing space.
    addThroughEditor(2, "12,5");
    QCOMPARE(data().count(), 1);
    QCOMPARE(data().reading(1).kind(), 3);
    QCOMPARE(data().reading(1).date(), std::string_view("15-03-2011"));
    QVERIFY(window_->grid()->isVisible());
    QCOMPARE(window_->grid()->model()->index(0, 2).data().toString(), QString("12,50 "));

    window_->grid()->selectRow(0);
    // Deletion asks for confirmation ("Tpytanie"); "tak" confirms it and the grid hides again.
    answerInTurn({{"Tpytanie", press("tak")}}, [&] { window_->deleteSelected(); });
    QCOMPARE(data().count(), 0);
    QVERIFY(!window_->grid()->isVisible());
  }

  void theGridKeysAddEditDeleteAndCopy() {
    addThroughEditor(0, "10");
    addThroughEditor(1, "20");
    // The window must be active for key events sent to its handle to reach the shortcuts.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Keys go in through the window, as typed: shortcuts see them first.
    QWindow* window = window_->windowHandle();
    QTableView* grid = window_->grid();
    grid->setFocus();
    grid->selectRow(1);
    // Return edits the selected row, so the editor opens filled with that reading: combo index 1
    // and "20,00".
    answerInTurn({{"Tedycja", [](QDialog* d) {
                     QCOMPARE(d->findChild<QComboBox*>("rodzaj")->currentIndex(), 1);
                     QCOMPARE(d->findChild<QLineEdit*>("wartosc")->text(), QString("20,00"));
                     click(d, "anuluj");
                   }}},
                 [&] { QTest::keyClick(window, Qt::Key_Return); });
    // Insert opens the editor for a new reading, the same way addReading does.
    answerInTurn({{"Tedycja", press("anuluj")}}, [&] { QTest::keyClick(window, Qt::Key_Insert); });
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    // The copied row is the kind name, date and value, separated by tabs and ended with CRLF.
    QCOMPARE(QApplication::clipboard()->text(), QString("Gaz\t15-03-2011\t20,00\r\n"));
    // Delete on the selected second row, once confirmed, leaves only the first reading.
    answerInTurn({{"Tpytanie", press("tak")}}, [&] { QTest::keyClick(window, Qt::Key_Delete); });
    QCOMPARE(data().count(), 1);
  }

  // The editor stays open on a date that does not exist and on an empty
  // value, with the focus where the fault is; nothing is stored.
  void impossibleDatesAndEmptyValuesAreRefusedBeforeStoring() {
    const auto refusal = [](const QString& text) {
      return [text](QDialog* d) {
        QCOMPARE(d->findChild<QLabel*>("komunikat")->text(), text);
        click(d, "ok");
      };
    };
    // After each refusal the editor is shown again, so the list alternates editor and message. The
    // last answer is a cancel.
    answerInTurn({{"Tedycja",
                   [&](QDialog* d) {
                     // 31 February does not exist, so the date check refuses it before the value
                     // is looked at.
                     d->findChild<QLineEdit*>("data")->setText("31-02-2026");
                     d->findChild<QLineEdit*>("wartosc")->setText("10");
                     click(d, "ok");
                   }},
                  {"TinfoForm", refusal("Niepoprawna data")},
                  {"Tedycja",
                   [&](QDialog* d) {
                     // After a date refusal, the focus goes to the date field.
                     QCOMPARE(d->focusWidget(), d->findChild<QLineEdit*>("data"));
                     d->findChild<QLineEdit*>("data")->setText("28-02-2026");
                     d->findChild<QLineEdit*>("wartosc")->clear();
                     click(d, "ok");
                   }},
                  {"TinfoForm", refusal("Wpisz stan licznika")},
                  {"Tedycja", press("anuluj")}},
                 [&] { window_->addReading(); });
    QCOMPARE(data().count(), 0);
    QCOMPARE(window_->grid()->model()->rowCount(), 0);
  }

  void valuesWithBlanksAreTakenAndUnreadableOnesRefused() {
    // A blank inside the number is taken as a thousands separator: "15 020,5" → 15020.5.
    addThroughEditor(0, "15 020,5");
    QCOMPARE(data().reading(1).value(), 15020.5);
    answerInTurn({{"Tedycja",
                   [&](QDialog* d) {
                     // A negative value is refused with the same message as an unreadable amount.
                     d->findChild<QLineEdit*>("wartosc")->setText("-3");
                     click(d, "ok");
                   }},
                  {"TinfoForm",
                   [](QDialog* d) {
                     QCOMPARE(d->findChild<QLabel*>("komunikat")->text(), QString("Niepoprawna kwota"));
                     click(d, "ok");
                   }},
                  {"Tedycja", press("anuluj")}},
                 [&] { window_->addReading(); });
    QCOMPARE(data().count(), 1);
  }

  void cutAnsweredNoKeepsTheRowsButFillsTheClipboard() {
    addThroughEditor(0, "100");
    addThroughEditor(1, "7,25");
    window_->selectAllRows();
    // Answering "nie" to the cut question keeps both rows, yet both are already on the clipboard
    // in grid order.
    answerInTurn({{"Tpytanie", press("nie")}}, [&] { window_->cutSelection(); });
    QCOMPARE(data().count(), 2);
    QCOMPARE(QApplication::clipboard()->text(),
             QString("Energia elektryczna\t15-03-2011\t100,00\r\nGaz\t15-03-2011\t7,25\r\n"));
  }

  void theKindEditorNormalisesPricesAndPadsNames() {
    answerInTurn({{"Tedycjagrup",
                   [](QDialog* d) {
                     // The static_cast relies on the dialog named "Tedycjagrup" being a
                     // Tedycjagrup.
                     auto* editor = static_cast<verozize::ui::Tedycjagrup*>(d);
                     auto& model = editor->model();
                     model.setData(model.index(0, 1), "Woda", Qt::EditRole);
                     // The third decimal is dropped rather than rounded: "0,499" becomes "0,49 zł
                     // ". Likewise "12 345,678" becomes 12345,67.
                     model.setData(model.index(0, 2), "0,499", Qt::EditRole);
                     model.setData(model.index(1, 2), "12 345,678", Qt::EditRole);
                     // An unreadable text is kept as typed, for "ok" to refuse.
                     model.setData(model.index(2, 2), "abc", Qt::EditRole);
                     auto* grid = d->findChild<QTableView*>("grupy");
                     // Moving the current cell is what normalises the price texts typed above, so
                     // the display checks come after it.
                     grid->setCurrentIndex(model.index(3, 1));
                     QCOMPARE(model.index(0, 2).data().toString(), QString("0,49 zł "));
                     QCOMPARE(model.index(1, 2).data().toString(), QString("12345,67 zł "));
                     QCOMPARE(model.index(2, 2).data().toString(), QString("abc zł "));
                     // "abc" in kind 3 is refused. The editor then reopens with the current row at
                     // 2, the refused kind's row.
                     click(d, "ok");
                   }},
                  {"TinfoForm",
                   [](QDialog* d) {
                     QCOMPARE(d->findChild<QLabel*>("komunikat")->text(),
                              QString("Niepoprawna kwota"));
                     click(d, "ok");
                   }},
                  {"Tedycjagrup",
                   [](QDialog* d) {
                     auto* grid = d->findChild<QTableView*>("grupy");
                     QCOMPARE(grid->currentIndex().row(), 2);
                     grid->model()->setData(grid->currentIndex(), "3", Qt::EditRole);
                     click(d, "ok");
                   }}},
                 [&] { window_->editKinds(); });
    // "Woda" is padded with spaces to 10 characters when stored.
    QCOMPARE(data().kind(1).name(), std::string_view("Woda      "));
    QCOMPARE(data().kind(1).price(), 49);
    // 12345,67 is stored as 1234567 hundredths.
    QCOMPARE(data().kind(2).price(), 1234567);
    QCOMPARE(data().kind(3).price(), 300);
    // Editing kinds marks the store modified, so closing will save.
    QVERIFY(window_->store().modified());
  }

  void theAnalysisChoosesConsumptionAndChartsFromTheChosenRow() {
    // Price 50 hundredths is 0,50 zł. The readings 100, 130 and 145 give consumptions 30 and 15,
    // the latter costing 15 × 0,50 = 7,50 zł.
    data().kind(2).setPrice(50);
    data().AddReading(2, "01-01-2021", 100);
    data().AddReading(2, "01-02-2021", 130);
    data().AddReading(2, "01-03-2021", 145);
    verozize::ui::TprepareChart* dialog = nullptr;
    QString chartTitle;
    answerInTurn(
        {{"TprepareChart",
          [&](QDialog* d) {
            dialog = static_cast<verozize::ui::TprepareChart*>(d);
            // No chart type is checked until a kind is chosen. Setting the index programmatically
            // does not emit activated, so it is emitted here by hand.
            QCOMPARE(dialog->chartTypes()->checkedId(), -1);
            dialog->kindList()->setCurrentIndex(1);
            emit dialog->kindList()->activated(1);
            QCOMPARE(dialog->chartTypes()->checkedId(), 0);
            const QAbstractItemModel* list = dialog->list()->model();
            // Three readings give two consumption rows.
            QCOMPARE(list->rowCount(), 2);
            QCOMPARE(list->headerData(1, Qt::Horizontal).toString(),
                     QString("Przyrost jednostek"));
            QCOMPARE(list->index(1, 2).data().toString(), QString("7,50 zł"));
            QCOMPARE(d->findChild<QLabel*>("stawka")->text(), QString("0,50 zł"));
            // Starting at the last row leaves a single point, which is too few for a chart.
            dialog->list()->selectRow(1);  // one point only
            click(d, "wykresButton");
          }},
         {"TinfoForm",
          [](QDialog* d) {
            QCOMPARE(d->findChild<QLabel*>("komunikat")->text(),
                     QString("Zbyt mało danych do wykonania wykresu"));
            click(d, "ok");
          }},
         {"TprepareChart",
          [&](QDialog* d) {
            dialog->list()->selectRow(0);
            click(d, "wykresButton");
          }},
         {"Twykrespaint",
          [&](QDialog* d) {
            chartTitle = d->findChild<QLabel*>("tytul")->text();
            // The chart starts at the first consumption, dated 01-02-2021; with only two points,
            // the third date label stays empty.
            QCOMPARE(d->findChild<QLabel*>("d1")->text(), QString("01-02-2021"));
            QCOMPARE(d->findChild<QLabel*>("d3")->text(), QString());
            // Deferred so the chart dialog closes after this handler returns, which leads back to
            // TprepareChart.
            QTimer::singleShot(0, d, &QDialog::reject);
          }},
         {"TprepareChart", press("zamknij")}},
        [&] { window_->openAnalysis(); });
    QCOMPARE(chartTitle, QString("Zużycie / eksploatacja w poszczególnych odczytach"));
  }

  void printingWritesTheRegisterIntoAPdf() {
    data().AddReading(3, "05-01-2021", 12.5);
    data().AddReading(1, "06-01-2021", 3400);
    // 152 readings are enough to need a second printed page.
    for (int i = 0; i < 150; ++i) data().AddReading(4, "07-01-2021", i);  // a second page
    const QString pdf = QString::fromStdString((dir_->path() / "rejestr.pdf").string());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(window_->printOn(printer));
    QProcess text;
    // Needs pdftotext on the PATH; "-" sends the text to stdout, and -layout keeps the columns
    // apart.
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(out.contains("STRONA - 1 -") && out.contains("Verozize 1.3"), qPrintable(out));
    QVERIFY2(out.contains("STRONA 2"), qPrintable(out));
    // pdftotext ends each page with a form feed, so counting them gives the page total used in
    // "Strona 2 z N".
    const int pageCount = static_cast<int>(out.count('\f'));
    QVERIFY2(out.contains(QString("Strona 2 z %1").arg(pageCount)), qPrintable(out));
    // Only the first page carries the column titles.
    QCOMPARE(out.count("RODZAJ"), 1);  // the column titles are not repeated
    for (const char* expected : {"RODZAJ", "DATA ZAPISU", "STAN LICZNIKA", "Ciepła woda",
                                 "05-01-2021", "12,50", "Energia elektryczna", "3400,00"}) {
      QVERIFY2(out.contains(QString::fromUtf8(expected)), expected);
    }
  }

  void aDamagedStartSaysSoAndLeavesTheFilesAlone() {
    testing_support::TempDir dir;
    // 100 bytes of value 7 form a file the program cannot read as a register.
    const std::vector<unsigned char> damaged(100, 7);
    testing_support::writeBytes(dir.path() / "dane.edt", damaged);
    verozize::ui::TmainForm window(dir.path(), fixed_.formats);
    QString shown;
    answerInTurn({{"TinfoForm",
                   [&](QDialog* d) {
                     shown = d->findChild<QLabel*>("komunikat")->text();
                     click(d, "ok");
                   }}},
                 [&] {
                   window.show();
                   QVERIFY(QTest::qWaitForWindowExposed(&window));
                   // The damage message appears after the window is shown, so the action waits for
                   // it inside the answering loop.
                   QTest::qWait(200);
                 });
    const QString file = QString::fromStdString((dir.path() / "dane.edt").string());
    QVERIFY2(shown.startsWith("Plik " + file + " jest uszkodzony;"), qPrintable(shown));
    QVERIFY2(shown.contains(file + ".bak"), qPrintable(shown));
    QVERIFY(!window.grid()->isVisible());
    // Closing after a damaged start writes nothing. Both files keep the damaged bytes, and no
    // kinds file is created.
    QVERIFY(window.close());
    QCOMPARE(testing_support::readBytes(dir.path() / "dane.edt"), damaged);
    QCOMPARE(testing_support::readBytes(dir.path() / "dane.edt.bak"), damaged);
    QVERIFY(!fs::exists(dir.path() / "rodzaje.edt"));
  }

  void closingSavesAndAFailedSaveLetsTheUserStay() {
    addThroughEditor(0, "1");
    QVERIFY(window_->close());
    // Expected sizes of both files after saving one reading.
    QCOMPARE(fs::file_size(dir_->path() / "dane.edt"), std::uintmax_t(2400));
    QCOMPARE(fs::file_size(dir_->path() / "rodzaje.edt"), std::uintmax_t(52000));

    window_->show();
    fs::remove(dir_->path() / "dane.edt");
    // A folder where the data file should be makes the next save fail.
    fs::create_directory(dir_->path() / "dane.edt");  // the next write fails
    // Forces close to save even though nothing changed since the last save.
    window_->store().markModified();
    bool closed = true;
    // A failed save shows a message and then a question. "nie" keeps the window open, and "tak"
    // lets it close without saving.
    answerInTurn({{"TinfoForm", press("ok")}, {"Tpytanie", press("nie")}},
                 [&] { closed = window_->close(); });
    QVERIFY(!closed);
    QVERIFY(window_->isVisible());
    answerInTurn({{"TinfoForm", press("ok")}, {"Tpytanie", press("tak")}},
                 [&] { closed = window_->close(); });
    QVERIFY(closed);
  }
};

}  // namespace

QTEST_MAIN(VerozizeWindowTest)
#include "window_test.moc"

// The statement import's preview on screen: the table model, the selected
// lines' changes, a corrected setting reading the file again (and an
// unreadable one keeping "&Importuj" off), and the import it confirms.

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "budget/import/ui/import_rows_model.h"
#include "budget/import/ui/timportwyciagu.h"
#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"

namespace {

using namespace budget;
using budget::ui::ImportRowsModel;
using budget::ui::Timportwyciagu;

// Two lines fall in March and one in April, outside the 01-03-2026 to 31-03-2026 span set in
// freshPreview, so the third row comes unticked with an out-of-period note.
const std::string kFile = common::cp(
    "Data;Kwota;Kontrahent;Opis\n"
    "02-03-2026;-120,00;Sklep;Zakupy\n"
    "05-03-2026;2500,00;Firma;Pensja\n"
    "07-04-2026;-5,00;;Opłata za kartę\n");

// session_, preview_ and bytes_ live across slots; init() rebuilds preview_ before each one, so
// ticks made in one slot do not reach the next.
class ImportPreviewTest : public QObject {
  Q_OBJECT

 private:
  testing_support::FixedFormats fixed_;
  Session session_;
  ImportPreview preview_;
  std::string bytes_ = kFile;
  // The flow's reread, over the test's file.
  PreviewReread reread_ = [this](ImportPreview& shown, const StatementOptions& options)
      -> std::optional<std::string> {
    // On success statement, options and rows are replaced and nullopt returned; readStatement
    // throws before any assignment, so on a format error shown keeps its old contents and the
    // message naming the file comes back.
    try {
      shown.statement = readStatement(bytes_, options);
      shown.options = options;
      // Rows are proposed anew from the statement, so ticks and changes made to the old rows are
      // lost on every reread.
      shown.rows = proposeImport(shown.statement, session_.period(), shown.target, shown.span);
      return std::nullopt;
    } catch (const StatementFormatError& error) {
      return statementErrorMessage("wyciag.csv", error);
    }
  };

  void freshPreview() {
    preview_ = ImportPreview{};
    preview_.target = LedgerKind::Ror1;
    preview_.fileName = "wyciag.csv";
    preview_.options = detectStatementOptions(bytes_);
    preview_.span = PeriodSpan{"01-03-2026", "31-03-2026"};
    QVERIFY(!reread_(preview_, preview_.options));
  }

 private slots:
  void init() {
    resetGroupNames(session_.db().groupNames);
    session_.databaseOpen = true;
    freshPreview();
  }

  void modelShowsTheProposalAndChangesSelectedLines() {
    // Changes made through the model land in preview_.rows, as the mirror check below shows.
    ImportRowsModel model(preview_, session_.db().groupNames, session_.period(), fixed_.formats);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(0, ImportRowsModel::Amount), Qt::DisplayRole).toString(),
             QString("-120,00"));
    QCOMPARE(model.data(model.index(0, ImportRowsModel::Kind), Qt::DisplayRole).toString(),
             QString("OBCIĄŻENIE"));
    // The description joins the counterparty and the text with a space: Sklep and Zakupy give
    // "Sklep Zakupy".
    QCOMPARE(model.data(model.index(0, ImportRowsModel::Description), Qt::DisplayRole).toString(),
             QString("Sklep Zakupy"));
    QCOMPARE(model.data(model.index(2, ImportRowsModel::Note), Qt::DisplayRole).toString(),
             QString("poza okresem 01-03-2026 - 31-03-2026"));
    QCOMPARE(model.data(model.index(2, ImportRowsModel::Tick), Qt::CheckStateRole).toInt(),
             int(Qt::Unchecked));
    // Rows 0 and 1 start ticked and the April row does not: 2 of 3.
    QCOMPARE(model.tickedCount(), 2);

    QVERIFY(model.setData(model.index(2, ImportRowsModel::Tick), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.tickedCount(), 3);
    // Setting a group on row 0, a debit, also sets its mirror flag.
    model.setGroup({0, 2}, groupCodeFromIndex(3));
    QVERIFY(preview_.rows[0].mirror);
    QCOMPARE(model.data(model.index(0, ImportRowsModel::Group), Qt::DisplayRole).toString(),
             QString("CZYNSZ    "));  // the names keep their width, as in the grids
    model.setKind({1}, static_cast<std::uint8_t>(BankOperationKind::ProcentMa));
    QCOMPARE(model.data(model.index(1, ImportRowsModel::Kind), Qt::DisplayRole).toString(),
             QString("%% MA     "));
  }

  void correctedSettingsReadTheFileAgain() {
    Timportwyciagu dialog(session_, fixed_.formats);
    bool accepted = false;
    testing_support::answerModalDialog(
        "Timportwyciagu",
        [&](QDialog* shown) {
          auto* decimal = shown->findChild<QComboBox*>("znakDziesietny");
          auto* import = shown->findChild<QPushButton*>("importuj");
          auto* error = shown->findChild<QLabel*>("blad");
          QCOMPARE(decimal->currentIndex(), 0);
          QVERIFY(import->isEnabled());
          decimal->setCurrentIndex(1);  // a decimal point cannot read "-120,00"
          // setCurrentIndex emits no activated signal, and that signal is what rereads the file,
          // so the test emits it by hand.
          emit decimal->activated(1);
          QVERIFY(error->isVisible());
          QVERIFY(error->text().contains("wiersz 2"));
          QVERIFY(!import->isEnabled());
          // Back on the comma the reread succeeds, the error hides and the rows are proposed anew.
          decimal->setCurrentIndex(0);
          emit decimal->activated(0);
          QVERIFY(!error->isVisible());
          auto* table = shown->findChild<QTableView*>("operacje");
          table->selectRow(0);
          // odznacz unticks the selected row, and the dialog changes preview_ in place, so the
          // flag is read there at once.
          shown->findChild<QPushButton*>("odznacz")->click();
          QVERIFY(!preview_.rows[0].ticked);
          import->click();
        },
        [&] { accepted = dialog.exec(preview_, reread_); });
    QVERIFY(accepted);
    // The failed reread in between left three rows; only row 0 lost its tick.
    QCOMPARE(preview_.rows.size(), std::size_t(3));
    QVERIFY(!preview_.rows[0].ticked);
    QVERIFY(preview_.rows[1].ticked);
  }
};

}  // namespace

QTEST_MAIN(ImportPreviewTest)
#include "import_preview_test.moc"

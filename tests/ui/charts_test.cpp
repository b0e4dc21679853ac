// The "Wykresy" tab and its chart windows: the first showing, the lists and
// date fields that select their chart, the enabling rules, which window
// "Rysuj" opens, and the charts rendered to images, checked pixel by pixel
// where the bars, squares, lines and grid must land.

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "budget/charts/ui/chart_canvas.h"
#include "budget/charts/ui/charts_tab.h"
#include "budget/charts/ui/wykres_grupy.h"
#include "budget/charts/ui/wykrespaint.h"
#include "budget/data/session.h"
#include "common/ui/date_field.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"

using namespace budget;
using budget::ui::ChartsTab;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);

QImage picture(QWidget* canvas) { return canvas->grab().toImage(); }

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

class ChartsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixed_.clock.set({2011, 3, 15});
    session_ = std::make_unique<Session>();
    resetGroupNames(session_->db().groupNames);
    session_->databaseOpen = true;
  }

  void firstEntryTakesTodayAndSelectsTheYearChart() {
    ChartsTab tab(*session_, fixed_.formats);
    QVERIFY(radio(tab, "miesiac")->isChecked());
    tab.enter();
    QVERIFY(radio(tab, "rok")->isChecked());
    QCOMPARE(tab.findChild<QLineEdit*>("mc")->text(), QString("03-2011"));
    QCOMPARE(tab.findChild<QLineEdit*>("rk")->text(), QString("2011"));
    QCOMPARE(list(tab, "miesiacCombo")->currentText(), QString("Marzec"));
    QCOMPARE(list(tab, "rokCombo")->currentText(), QString("2011"));
    QCOMPARE(list(tab, "rok2Combo")->currentText(), QString("2011"));
    for (const char* field : {"wod", "wdo", "wod2", "wdo2"}) {
      QCOMPARE(tab.findChild<QLineEdit*>(field)->text(), QString("15-03-2011"));
    }
    QCOMPARE(list(tab, "kolor1")->currentText(), QString("(Domyślny)"));

    // Later entries leave the choices alone.
    emit list(tab, "miesiacCombo")->activated(4);
    fixed_.clock.set({2012, 7, 1});
    tab.enter();
    QVERIFY(radio(tab, "miesiac")->isChecked());
    QCOMPARE(tab.findChild<QLineEdit*>("mc")->text(), QString("05-2011"));
  }

  void listsAndDateFieldsSelectTheirChart() {
    ChartsTab tab(*session_, fixed_.formats);
    tab.enter();
    radio(tab, "bilansw")->click();
    for (const char* name : {"drozchod", "dprzychod", "dplanowanie"}) {
      QVERIFY(!tab.findChild<QCheckBox*>(name)->isEnabled());
    }
    QVERIFY(!list(tab, "kolor2")->isEnabled());

    emit list(tab, "rokCombo")->activated(2012 - 1980);
    QVERIFY(radio(tab, "miesiac")->isChecked());
    QCOMPARE(tab.findChild<QLineEdit*>("mc")->text(), QString("03-2012"));
    QVERIFY(tab.findChild<QCheckBox*>("dprzychod")->isEnabled());
    QVERIFY(list(tab, "kolor2")->isEnabled());

    emit list(tab, "rok2Combo")->activated(2005 - 1980);
    QVERIFY(radio(tab, "rok")->isChecked());
    QCOMPARE(tab.findChild<QLineEdit*>("rk")->text(), QString("2005"));

    QTest::mouseClick(tab.findChild<QLineEdit*>("wdo"), Qt::LeftButton);
    QVERIFY(radio(tab, "bilansw")->isChecked());
    QTest::keyClick(tab.findChild<QLineEdit*>("wod2"), Qt::Key_1);
    QVERIFY(radio(tab, "prognozaw")->isChecked());
    radio(tab, "rok")->click();
    emit tab.findChild<common::ui::DateField*>()->datePicked();
    QVERIFY(radio(tab, "bilansw")->isChecked());
  }

  void colourListsSetTheSwatches() {
    ChartsTab tab(*session_, fixed_.formats);
    QVERIFY(tab.findChild<QFrame*>("c2")->styleSheet().contains("#0000ff"));
    list(tab, "kolor2")->setCurrentIndex(6);  // "Żółty"
    QVERIFY(tab.findChild<QFrame*>("c2")->styleSheet().contains("#ffff00"));
    list(tab, "kolor2")->setCurrentIndex(0);
    QVERIFY(tab.findChild<QFrame*>("c2")->styleSheet().contains("#0000ff"));
  }

  // "Rysuj" opens the window of the selected chart, the same window each
  // time; "OK" closes it.
  void drawOpensTheWindowOfTheSelectedChart() {
    add(LedgerKind::Rozchod, "10-03-2011", 80.0, 1);
    ChartsTab tab(*session_, fixed_.formats);
    tab.enter();
    auto* draw = tab.findChild<QPushButton*>("rysuj");
    QString title;
    const auto readTitleAndClose = [&title](QDialog* window) {
      title = window->findChild<QLabel*>("tytul")->text();
      window->findChild<QPushButton*>("ok")->click();
    };
    testing_support::answerModalDialog("Twykrespaint", readTitleAndClose, [&] { draw->click(); });
    QCOMPARE(title, QString("Zestawienie roczne danych za rok: 2011"));
    radio(tab, "miesiac")->click();
    testing_support::answerModalDialog("Twykrespaint", readTitleAndClose, [&] { draw->click(); });
    QCOMPARE(title, QString("Zestawienie miesięczne danych za miesiąc: 03.2011"));
    QCOMPARE(tab.findChildren<ui::Twykrespaint*>().size(), 1);

    tab.findChild<QLineEdit*>("wdo")->setText("01-03-2011");
    radio(tab, "bilansw")->click();
    testing_support::answerModalDialog("Twykres2", readTitleAndClose, [&] { draw->click(); });
    QCOMPARE(title, QString("Bilans na okres od 15-03-2011 do 01-03-2011"));
    radio(tab, "prognozaw")->click();
    testing_support::answerModalDialog("Twykres1", readTitleAndClose, [&] { draw->click(); });
    QCOMPARE(title, QString("Prognoza na okres od 15-03-2011 do 15-03-2011"));
  }

  // A group with half the total: a yellow bar 15 pixels wide from y = 180
  // down to the zero line, at x = 48 + 18 p.
  void groupBarsLandAtThreePixelsPerPercent() {
    add(LedgerKind::Rozchod, "02-03-2011", 50.0, 1);
    add(LedgerKind::Rozchod, "03-03-2011", 25.0, 2);
    add(LedgerKind::Rozchod, "04-03-2011", 25.0, 2);
    ui::Twykres2 window(',');
    window.prepare(session_->period(), session_->db().groupNames, kMarch, false);
    const QImage image = picture(window.canvas());
    for (const int p : {1, 2}) {
      const int x = 48 + 18 * p;
      QCOMPARE(pixel(image, x, 180), kYellow);
      QCOMPARE(pixel(image, x + 14, 329), kYellow);
      QVERIFY(pixel(image, x, 179) != kYellow);
      QVERIFY(pixel(image, x, 330) != kYellow);
      QVERIFY(pixel(image, x + 15, 200) != kYellow);
      QVERIFY(pixel(image, x - 1, 200) != kYellow);
    }
    QCOMPARE(pixel(image, 48 + 18 * 3, 300), QColor(Qt::white));

    // On a screen of twice the density every pixel of the chart is two.
    QImage dense(window.canvas()->size() * 2, QImage::Format_RGB32);
    dense.setDevicePixelRatio(2);
    window.canvas()->render(&dense);
    QCOMPARE(pixel(dense, 2 * 66, 2 * 180), kYellow);
    QCOMPARE(pixel(dense, 2 * 81 - 1, 2 * 330 - 1), kYellow);
    QVERIFY(pixel(dense, 2 * 66 - 1, 2 * 180) != kYellow);
    QVERIFY(pixel(dense, 2 * 66, 2 * 180 - 1) != kYellow);
    QVERIFY(pixel(dense, 2 * 81, 2 * 200) != kYellow);
  }

  void gridColumnsOnlyWithGridLines() {
    add(LedgerKind::Rozchod, "02-03-2011", 50.0, 1);
    ui::Twykres2 window(',');
    window.prepare(session_->period(), session_->db().groupNames, kMarch, true);
    const QImage grid = picture(window.canvas());
    const int x3 = 48 + 18 * 3;
    QCOMPARE(pixel(grid, x3, 100), kGrey);
    QCOMPARE(pixel(grid, x3 + 14, 329), kGrey);
    QCOMPARE(pixel(grid, x3 + 15, 100), QColor(Qt::white));
    QCOMPARE(pixel(grid, x3 + 1, 45), QColor(Qt::black));  // a dot over the column
    QCOMPARE(pixel(grid, 66, 31), kYellow);                // the bar covers its column

    window.prepare(session_->period(), session_->db().groupNames, kMarch, false);
    const QImage plain = picture(window.canvas());
    QCOMPARE(pixel(plain, x3, 100), QColor(Qt::white));
    QCOMPARE(pixel(plain, x3 + 1, 45), QColor(Qt::white));
  }

  // ">>" shows groups 31-60 in the same places and turns into "<<"; the page
  // stays as it was left when the chart is shown again.
  void secondPageAfterTheNextButton() {
    add(LedgerKind::Planowanie, "02-03-2011", 75.0, 32);  // group 31
    add(LedgerKind::Planowanie, "03-03-2011", 25.0, 1);
    add(LedgerKind::Planowanie, "03-03-2011", 500.0, kDoneGroupCode);
    ui::Twykres1 window(',');
    window.prepare(session_->period(), session_->db().groupNames, kMarch, false);
    QCOMPARE(window.pageButton()->text(), QString(">>"));
    QCOMPARE(pixel(picture(window.canvas()), 66, 256), kYellow);
    QVERIFY(pixel(picture(window.canvas()), 66, 254) != kYellow);

    window.pageButton()->click();
    QCOMPARE(window.pageButton()->text(), QString("<<"));
    QCOMPARE(pixel(picture(window.canvas()), 66, 105), kYellow);
    QVERIFY(pixel(picture(window.canvas()), 66, 104) != kYellow);

    window.prepare(session_->period(), session_->db().groupNames, kMarch, false);
    QCOMPARE(window.page(), 1);
    QCOMPARE(window.pageButton()->text(), QString("<<"));
  }

  void groupTableShowsFiguresWithTheirAlignment() {
    add(LedgerKind::Rozchod, "02-03-2011", 30.0, 1);
    add(LedgerKind::Rozchod, "02-03-2011", 10.0, 2);
    ui::Twykres2 window(',');
    QAbstractItemModelTester tester(window.table()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    window.prepare(session_->period(), session_->db().groupNames, kMarch, true);
    const QAbstractItemModel* model = window.table()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("nr"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Wartość"));
    QCOMPARE(model->index(0, 0).data().toString(), QString("01"));
    QCOMPARE(model->index(0, 2).data().toString(), QString("1 "));
    QCOMPARE(model->index(0, 3).data().toString(), QString("30,00 "));
    QCOMPARE(model->index(0, 4).data().toString(), QString("75,00 "));
    QCOMPARE(model->index(2, 2).data().toString(), QString("0 "));
    QCOMPARE(model->index(2, 3).data().toString(), QString());
    const auto alignment = [model](int column) {
      return model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
             Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alignment(0), Qt::AlignHCenter);
    QCOMPARE(alignment(1), Qt::AlignLeft);
    QCOMPARE(alignment(4), Qt::AlignRight);
    QCOMPARE(window.findChild<QLabel*>("tytul")->text(),
             QString("Bilans na okres od 01-03-2011 do 31-03-2011"));
  }

  // One day with the whole maximum: a square around (x, 30) at x = 60 + 18
  // (d - 1), the line down to the zero line at position 31.
  void monthChartSquareLineAndGrid() {
    add(LedgerKind::Rozchod, "10-04-2011", 200.0, 1);
    ui::Twykrespaint window(',');
    window.prepare(session_->period(), monthRequest(false));
    const QImage image = picture(window.canvas());
    const int x = 60 + 18 * 9;
    QCOMPARE(pixel(image, x + 1, 30), QColor(Qt::white));  // inside the square
    QCOMPARE(pixel(image, x - 2, 30), kRed);               // its left edge
    QCOMPARE(pixel(image, x + 4, 30), kRed);               // its right edge
    QCOMPARE(pixel(image, x + 1, 27), kRed);               // its top edge
    QCOMPARE(pixel(image, 600, 330), kRed);                // the line ends on day 31
    QCOMPARE(pixel(image, 60, 330), kRed);                 // and starts on day 1
    QCOMPARE(pixel(image, 79, 38), QColor(Qt::white));     // no grid
    QCOMPARE(pixel(image, 57, 60), QColor(Qt::black));     // a tick of the value axis
    QCOMPARE(window.labels().texts()[0], std::string("200,00"));

    window.prepare(session_->period(), monthRequest(true));
    const QImage grid = picture(window.canvas());
    QCOMPARE(pixel(grid, 79, 38), QColor(Qt::black));
    QCOMPARE(pixel(grid, 79, 39), QColor(Qt::white));
  }

  void emptyMonthKeepsThePreviousLabels() {
    add(LedgerKind::Rozchod, "10-04-2011", 500.0, 1);
    add(LedgerKind::Przychod, "10-05-2011", 900.0);  // not ticked: no data for May
    ui::Twykrespaint window(',');
    QCOMPARE(window.labels().texts()[0], std::string("100,00"));
    window.prepare(session_->period(), monthRequest(true));
    QCOMPARE(window.labels().texts()[0], std::string("500,00"));
    ui::TimeChartRequest may = monthRequest(true);
    may.span = {"01-05-2011", "31-05-2011"};
    window.prepare(session_->period(), may);
    QCOMPARE(window.labels().texts()[0], std::string("500,00"));
    QCOMPARE(window.labels().texts()[5], std::string("250,00"));
    QCOMPARE(window.findChild<QLabel*>("tytul")->text(),
             QString("Zestawienie miesięczne danych za miesiąc: 05.2011"));
  }

 private:
  static inline const DateRange kMarch{"01-03-2011", "31-03-2011"};

  static QRadioButton* radio(ChartsTab& tab, const char* name) {
    return tab.findChild<QRadioButton*>(name);
  }
  static QComboBox* list(ChartsTab& tab, const char* name) {
    return tab.findChild<QComboBox*>(name);
  }

  static ui::TimeChartRequest monthRequest(bool grid) {
    ui::TimeChartRequest request;
    request.span = {"01-04-2011", "31-04-2011"};
    request.ticked = {true, false, false};
    request.colours = {Rgb{255, 0, 0}, Rgb{0, 0, 255}, Rgb{0, 128, 0}};
    request.grid = grid;
    return request;
  }

  void add(LedgerKind kind, const char* date, double amount, int code = 0) {
    LedgerEntry row;
    row.date = date;
    row.amount = amount;
    row.code = static_cast<std::uint8_t>(code);
    session_->period().ledger(kind).append(row);
  }

  testing_support::FixedFormats fixed_;
  std::unique_ptr<Session> session_;
};

QTEST_MAIN(ChartsTest)
#include "charts_test.moc"

// The "Wykresy" tab and its chart windows: the first showing, the lists and
// date fields that select their chart, the enabling rules, which window
// "Rysuj" opens, and the charts rendered to images: the bars in their own
// colours, the line through the days of the month, "Brak danych", and the
// chart following the window's size.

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
#include "tests/support/ledger_rows.h"
#include "tests/support/modal_dialogs.h"

using namespace budget;
using budget::ui::ChartsTab;

namespace {

// Grabbing renders the widget into an image, so the canvas's pixels can be checked without showing
// it.
QImage picture(QWidget* canvas) { return canvas->grab().toImage(); }

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

// init() resets the clock and the session before each test, so every chart starts from 15 March
// 2011.
class ChartsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test gets a new Session with the reset group names, marked open, and no rows until add()
  // is called.
  void init() {
    fixed_.clock.set({2011, 3, 15});
    session_ = std::make_unique<Session>();
    resetGroupNames(session_->db().groupNames);
    session_->databaseOpen = true;
  }

  // Before the first enter, miesiac is checked. The first enter switches to rok and fills every
  // month, year and date field from the clock's 15-03-2011, with the colour lists on "(Domyślny)".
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
    // bilansw disables the three ledger check boxes and kolor2.
    radio(tab, "bilansw")->click();
    for (const char* name : {"drozchod", "dprzychod", "dplanowanie"}) {
      QVERIFY(!tab.findChild<QCheckBox*>(name)->isEnabled());
    }
    QVERIFY(!list(tab, "kolor2")->isEnabled());

    // The year lists start at 1980, so index 2012 - 1980 is 2012. Choosing it selects miesiac,
    // keeps March for "03-2012", and enables again what bilansw disabled.
    emit list(tab, "rokCombo")->activated(2012 - 1980);
    QVERIFY(radio(tab, "miesiac")->isChecked());
    QCOMPARE(tab.findChild<QLineEdit*>("mc")->text(), QString("03-2012"));
    QVERIFY(tab.findChild<QCheckBox*>("dprzychod")->isEnabled());
    QVERIFY(list(tab, "kolor2")->isEnabled());

    emit list(tab, "rok2Combo")->activated(2005 - 1980);
    QVERIFY(radio(tab, "rok")->isChecked());
    QCOMPARE(tab.findChild<QLineEdit*>("rk")->text(), QString("2005"));

    // A click into wdo selects bilansw and a key typed into wod2 selects prognozaw, so each pair
    // of date fields picks its chart when used.
    QTest::mouseClick(tab.findChild<QLineEdit*>("wdo"), Qt::LeftButton);
    QVERIFY(radio(tab, "bilansw")->isChecked());
    QTest::keyClick(tab.findChild<QLineEdit*>("wod2"), Qt::Key_1);
    QVERIFY(radio(tab, "prognozaw")->isChecked());
    radio(tab, "rok")->click();
    // A pick in the first DateField that findChild returns selects bilansw as well, even from rok.
    emit tab.findChild<common::ui::DateField*>()->datePicked();
    QVERIFY(radio(tab, "bilansw")->isChecked());
  }

  void colourListsSetTheSwatches() {
    ChartsTab tab(*session_, fixed_.formats);
    // c2 starts blue, and index 0 brings back that same colour.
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
    // Reads the window's title and closes it with "ok" from inside answerModalDialog, so that
    // draw->click() can return.
    const auto readTitleAndClose = [&title](QDialog* window) {
      title = window->findChild<QLabel*>("tytul")->text();
      window->findChild<QPushButton*>("ok")->click();
    };
    testing_support::answerModalDialog("Twykrespaint", readTitleAndClose, [&] { draw->click(); });
    QCOMPARE(title, QString("Zestawienie roczne danych za rok: 2011"));
    radio(tab, "miesiac")->click();
    testing_support::answerModalDialog("Twykrespaint", readTitleAndClose, [&] { draw->click(); });
    QCOMPARE(title, QString("Zestawienie miesięczne danych za miesiąc: 03.2011"));
    // Both the year and the month chart were shown in one Twykrespaint child.
    QCOMPARE(tab.findChildren<ui::Twykrespaint*>().size(), 1);

    // With wdo set before wod's 15-03-2011, the bilans title shows the two fields in the order
    // they are typed.
    tab.findChild<QLineEdit*>("wdo")->setText("01-03-2011");
    radio(tab, "bilansw")->click();
    testing_support::answerModalDialog("Twykres2", readTitleAndClose, [&] { draw->click(); });
    QCOMPARE(title, QString("Bilans na okres od 15-03-2011 do 01-03-2011"));
    radio(tab, "prognozaw")->click();
    testing_support::answerModalDialog("Twykres1", readTitleAndClose, [&] { draw->click(); });
    // The prognoza fields still hold the first entry's day in both places.
    QCOMPARE(title, QString("Prognoza na okres od 15-03-2011 do 15-03-2011"));
  }

  // Each group's bar has its own colour, 3 pixels per percent of the total
  // at the chart's own size; a larger window draws the same chart larger.
  void groupBarsInTheirOwnColoursFollowTheWindowSize() {
    // 50 for group 1 and 25 + 25 for group 2 make two bars of 50 % each. Bars sit 18 pixels apart
    // from x = 66, so 102 is group 3's place, which stays empty in the base colour.
    add(LedgerKind::Rozchod, "02-03-2011", 50.0, 1);
    add(LedgerKind::Rozchod, "03-03-2011", 25.0, 2);
    add(LedgerKind::Rozchod, "04-03-2011", 25.0, 2);
    ui::Twykres2 window(',');
    window.prepare(session_->period(), session_->db().groupNames, kMarch, true);
    // At kCanvasWidth by kCanvasHeight the chart has its own size, where the pixel places below
    // hold.
    window.canvas()->resize(ui::kCanvasWidth, ui::kCanvasHeight);
    const QImage image = picture(window.canvas());
    const QColor first = ui::GroupChartCanvas::barColour(1);
    const QColor second = ui::GroupChartCanvas::barColour(2);
    QVERIFY(first != second);
    QCOMPARE(pixel(image, 66 + 7, 320), first);
    QCOMPARE(pixel(image, 84 + 7, 320), second);
    QCOMPARE(pixel(image, 66 + 3, 185), first);  // the bar of 50 % reaches y = 180
    // y = 175 lies above the bar's top at 180.
    QVERIFY(pixel(image, 66 + 3, 175) != first);
    QCOMPARE(pixel(image, 102 + 7, 320), window.canvas()->palette().color(QPalette::Base));

    QVERIFY(window.minimumSize() != window.maximumSize());  // the window can be resized
    // toSurface maps the chart's own coordinates onto the enlarged canvas, so the same points are
    // checked at the new size.
    window.resize(1300, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.canvas()->width() > ui::kCanvasWidth + 300);
    const QImage large = picture(window.canvas());
    const QPoint inFirst = window.canvas()->toSurface(QPointF(66 + 7, 320)).toPoint();
    QCOMPARE(large.pixelColor(inFirst), first);
    const QPoint aboveFirst = window.canvas()->toSurface(QPointF(66 + 7, 170)).toPoint();
    QVERIFY(large.pixelColor(aboveFirst) != first);
  }

  // ">>" shows groups 31-60 in the same places and turns into "<<"; the page
  // stays as it was left when the chart is shown again.
  void secondPageAfterTheNextButton() {
    // The 500 under kDoneGroupCode stays out of the total, so 75 and 25 make 75 % and 25 %.
    add(LedgerKind::Planowanie, "02-03-2011", 75.0, 32);  // group 31
    add(LedgerKind::Planowanie, "03-03-2011", 25.0, 1);
    add(LedgerKind::Planowanie, "03-03-2011", 500.0, kDoneGroupCode);
    ui::Twykres1 window(',');
    window.prepare(session_->period(), session_->db().groupNames, kMarch, false);
    window.canvas()->resize(ui::kCanvasWidth, ui::kCanvasHeight);
    const QColor first = ui::GroupChartCanvas::barColour(1);
    QCOMPARE(window.pageButton()->text(), QString(">>"));
    // 25 % at 3 pixels per percent rises 75 pixels from the zero line at y = 330 to y = 255, so
    // 260 lies inside the bar and 200 above it.
    QCOMPARE(pixel(picture(window.canvas()), 66 + 3, 260), first);  // 25 %
    QVERIFY(pixel(picture(window.canvas()), 66 + 3, 200) != first);

    window.pageButton()->click();
    QCOMPARE(window.pageButton()->text(), QString("<<"));
    // Group 31 takes the first bar's place and colour: 75 % rises 225 pixels to y = 105, so 200
    // lies inside and 95 above.
    QCOMPARE(pixel(picture(window.canvas()), 66 + 3, 200), first);  // group 31: 75 %
    QVERIFY(pixel(picture(window.canvas()), 66 + 3, 95) != first);

    // Preparing again leaves the window on page 1.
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
    // Groups 1 and 2 spent 30 and 10; row 0, group 01, has one row, 30,00, and 75,00 percent of
    // the 40.
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("nr"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Wartość"));
    QCOMPARE(model->index(0, 0).data().toString(), QString("01"));
    QCOMPARE(model->index(0, 2).data().toString(), QString("1 "));
    QCOMPARE(model->index(0, 3).data().toString(), QString("30,00 "));
    QCOMPARE(model->index(0, 4).data().toString(), QString("75,00 "));
    // Row 2 is a group without rows: its count is 0 but its value cell is empty.
    QCOMPARE(model->index(2, 2).data().toString(), QString("0 "));
    QCOMPARE(model->index(2, 3).data().toString(), QString());
    // Only the horizontal part of the alignment is compared, so any vertical flags are ignored.
    const auto alignment = [model](int column) {
      return model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
             Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alignment(0), Qt::AlignHCenter);
    QCOMPARE(alignment(1), Qt::AlignLeft);
    QCOMPARE(alignment(4), Qt::AlignRight);
    // The title spans the whole of kMarch.
    QCOMPARE(window.findChild<QLabel*>("tytul")->text(),
             QString("Bilans na okres od 01-03-2011 do 31-03-2011"));
  }

  // April has 30 days: the line runs from day 1 through the day with the
  // amount to day 30 and no further; the legend shows the series' sum.
  void monthChartRunsThroughTheDaysOfItsMonth() {
    add(LedgerKind::Rozchod, "10-04-2011", 200.0, 1);
    ui::Twykrespaint window(',');
    window.prepare(session_->period(), monthRequest(false));
    window.canvas()->resize(ui::kCanvasWidth, ui::kCanvasHeight);
    const QImage image = picture(window.canvas());
    // Day d lies at x = 60 + 18 * (d - 1), with zero at y = 330 and 200, the only amount, at the
    // top, y = 30. Each check looks at a 3 by 3 patch so that a thin line is still found.
    const auto redNear = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const QColor c = pixel(image, x + dx, y + dy);
          if (c.red() > 200 && c.green() < 120 && c.blue() < 120) return true;
        }
      }
      return false;
    };
    QVERIFY(redNear(60, 330));            // day 1, on the zero line
    QVERIFY(redNear(60 + 18 * 9 - 3, 30));  // the square of day 10 at the top of the scale
    // The span ends on "31-04-2011", yet the line stops at day 30.
    QVERIFY(redNear(60 + 18 * 29, 330));  // day 30
    QVERIFY(!redNear(60 + 18 * 30 + 6, 330));  // nothing past the month's end
    QVERIFY(!window.canvas()->showsNoData());
    // Only the ticked expense series gets a sum in the legend.
    QCOMPARE(window.legendSum(0)->text(), QString("200,00"));
    QCOMPARE(window.legendSum(1)->text(), QString());  // income is not on the chart
  }

  // A month without data says so, rather than keeping the previous axis.
  void emptyMonthSaysThereIsNoData() {
    add(LedgerKind::Rozchod, "10-04-2011", 500.0, 1);
    add(LedgerKind::Przychod, "10-05-2011", 900.0);  // not ticked: no data for May
    ui::Twykrespaint window(',');
    // April, with its expense, has data to draw.
    window.prepare(session_->period(), monthRequest(true));
    QVERIFY(!window.canvas()->showsNoData());
    ui::TimeChartRequest may = monthRequest(true);
    may.span = {"01-05-2011", "31-05-2011"};
    // May holds only income, whose series is not ticked.
    window.prepare(session_->period(), may);
    QVERIFY(window.canvas()->showsNoData());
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

  // Covers April with only the first series ticked, drawn in red, the colour the month checks look
  // for; grid is passed through unchanged.
  static ui::TimeChartRequest monthRequest(bool grid) {
    ui::TimeChartRequest request;
    request.span = {"01-04-2011", "31-04-2011"};
    request.ticked = {true, false, false};
    request.colours = {Rgb{255, 0, 0}, Rgb{0, 0, 255}, Rgb{0, 128, 0}};
    request.grid = grid;
    return request;
  }

  // The code defaults to 0 for rows without a group.
  void add(LedgerKind kind, const char* date, double amount, int code = 0) {
    testing_support::appendRow(session_->period(), kind, date, amount, code);
  }

  testing_support::FixedFormats fixed_;
  std::unique_ptr<Session> session_;
};

// QTEST_MAIN creates the application that the widgets need.
QTEST_MAIN(ChartsTest)
#include "charts_test.moc"

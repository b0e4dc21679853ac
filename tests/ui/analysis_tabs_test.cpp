// The three analysis tabs over a small period: what their grids and fields
// show, the red negative values, the total-status day, copy and select all,
// the orderings and the proportional columns; when the four tabs are built.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBrush>
#include <QCalendarWidget>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "budget/analysis/grid_text.h"
#include "budget/ledgers/grid_layout.h"
#include "budget/analysis/ui/analysis_grid.h"
#include "budget/analysis/ui/analysis_models.h"
#include "budget/analysis/ui/analysis_tabs.h"
#include "budget/analysis/ui/budget_status_tab.h"
#include "budget/analysis/ui/group_analysis_tab.h"
#include "budget/charts/ui/charts_tab.h"
#include "budget/data/session.h"
#include "common/cp1250.h"
#include "common/ui/date_field.h"
#include "common/ui/palette_roles.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/ledger_rows.h"
#include "tests/support/scripted_messages.h"

using namespace budget;
using budget::ui::AnalysisGrid;

namespace {

// Reads a cell through the grid's model, so checks see the texts with their padding blanks, such
// as "12,50 " with its trailing blank; role lets a check read another role of the same index.
QString cell(AnalysisGrid* grid, int row, int column, int role = Qt::DisplayRole) {
  return grid->model()->index(row, column).data(role).toString();
}

// The red drawing of a value is reported by the model through common::ui::kWarningRole, so this
// reads that flag as a bool; an index without the role gives false.
bool drawnAsWarning(AnalysisGrid* grid, int row, int column) {
  return grid->model()->index(row, column).data(common::ui::kWarningRole).toBool();
}

// One copied row gives a single element. The 34-line check below needs every line to hold two
// tabs, so it also requires the copied text to end without a newline, since an empty last element
// would hold none.
QStringList clipboardLines() { return QApplication::clipboard()->text().split('\n'); }

}  // namespace

// Each test starts from the fresh Session that init() builds, while fixed_ and messages_ live as
// long as the test object.
class AnalysisTabsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init() before every test function, so each test starts with a new Session
  // holding one period, "Rok 2011", made current and marked open, with rows added only through
  // add().
  void init() {
    session_ = std::make_unique<Session>();
    BudgetDatabase& db = session_->db();
    resetGroupNames(db.groupNames);
    db.ownerName = common::cp("Jan Kowalski");
    db.periodCount = 1;
    db.periodEntry(1).name = "Rok 2011";
    session_->currentPeriod = 1;
    session_->databaseOpen = true;
  }

  // The testers are attached before setRows and setLines run, so the model changes made by filling
  // are checked as well. The single expense of 12.50 in group 3 puts " KOSMETYKI " in row 0 under
  // Rosnaco.
  void modelsPassTheModelTester() {
    ui::GroupTableModel groups(true);
    QAbstractItemModelTester groupTester(&groups,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    add(LedgerKind::Rozchod, "01-03-2011", 12.5, 3);
    GroupTabTexts texts;
    showGroupAnalysis(texts, ComputeTotalBalance(session_->period(), names(), GroupOrder::Rosnaco),
                      ',');
    groups.setRows(texts.rows);
    QCOMPARE(groups.index(0, 2).data().toString(), QString("12,50 "));
    QCOMPARE(groups.index(0, 0).data().toString(), QString(" KOSMETYKI "));

    ui::BudgetStatusModel status(',');
    QAbstractItemModelTester statusTester(&status,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    // For the day 15-03-2011 the status lines put the expense total in row 1, column 1.
    status.setLines(budgetStatusLines(ComputeBudgetStatus(session_->period(), "15-03-2011"), ','));
    QCOMPARE(status.index(1, 1).data().toString(), QString("12,50 "));
  }

  // Income 100 and an expense of 250 up to 15-03-2011 give -150,00 in row 2. The expense of
  // 16-03-2011 lies after the day and is left out, so row 1 stays at 250,00 with a count of 1.
  void budgetStatusShowsTheDayWithNegativeValuesInRed() {
    add(LedgerKind::Przychod, "01-03-2011", 100.0);
    add(LedgerKind::Rozchod, "15-03-2011", 250.0, 1);
    add(LedgerKind::Rozchod, "16-03-2011", 5.0, 1);
    ui::BudgetStatusTab tab(*session_, fixed_.formats, messages_);
    AnalysisGrid* grid = tab.grid();
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    tab.recompute();
    // The owner and period fields show the names set in init().
    QCOMPARE(tab.findChild<QLineEdit*>("stanuzytkownik")->text(), QString("Jan Kowalski"));
    QCOMPARE(tab.findChild<QLineEdit*>("stanokres")->text(), QString("Rok 2011"));
    QVERIFY(cell(grid, 0, 0).startsWith(" A. Przychód "));
    QCOMPARE(cell(grid, 1, 1), QString("250,00 "));
    QCOMPARE(cell(grid, 1, 2), QString("1 "));
    QCOMPARE(cell(grid, 2, 1), QString("-150,00 "));
    // Only the negative value is flagged: the income value in row 0 and the count in column 2 of
    // the same row are not.
    QVERIFY(drawnAsWarning(grid, 2, 1));
    QVERIFY(!drawnAsWarning(grid, 0, 1));
    QVERIFY(!drawnAsWarning(grid, 2, 2));
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QString("ilość elementów"));

    tab.dayField()->setText("");  // blanks left in the field: nothing counts
    // "odswiez" recomputes with the blank day, so every value drops to 0,00 and every count to 0,
    // and no message box is shown for it.
    tab.findChild<QPushButton*>("odswiez")->click();
    QCOMPARE(cell(grid, 1, 1), QString("0,00 "));
    QCOMPARE(cell(grid, 1, 2), QString("0 "));
    QVERIFY(messages_.shown().empty());
  }

  // The grid paints the texts itself: a selected row shows its texts in the
  // highlight's text colour, except a negative value, which stays red (dark
  // enough to read on the highlight).
  void selectedRowKeepsItsRedValueRed() {
    add(LedgerKind::Przychod, "01-03-2011", 100.0);
    add(LedgerKind::Rozchod, "15-03-2011", 250.0, 1);
    ui::BudgetStatusTab tab(*session_, fixed_.formats, messages_);
    tab.resize(700, 400);
    tab.show();
    tab.recompute();
    AnalysisGrid* grid = tab.grid();
    // Row 2 is the row holding -150,00.
    grid->selectRow(2);
    // Grabbing the viewport renders what the grid paints itself, so the colours checked are the
    // ones actually drawn.
    const QImage image = grid->viewport()->grab().toImage();
    // Counts the pixels of row 2's cell in the given column that match a predicate, over the
    // cell's visual rectangle in the grab.
    const auto countPixels = [&](int column, auto&& matches) {
      const QRect rect = grid->visualRect(grid->model()->index(2, column));
      int count = 0;
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) count += matches(image.pixelColor(x, y));
      }
      return count;
    };
    // A pixel counts as red when its red channel exceeds both green and blue by more than 40,
    // which also accepts the blended edges of text.
    const auto red = [](const QColor& c) {
      return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
    };
    const QColor highlightText = grid->palette().color(QPalette::HighlightedText);
    const auto highlighted = [&](const QColor& c) { return c == highlightText; };
    QCOMPARE(cell(grid, 2, 1), QString("-150,00 "));
    // The value cell needs more than five red pixels; the label cell must have none and must
    // instead show more than five pixels in the exact highlighted-text colour.
    QVERIFY(countPixels(1, red) > 5);
    QCOMPARE(countPixels(0, red), 0);
    QVERIFY(countPixels(0, highlighted) > 5);
  }

  // Enter recomputes even when the day is incomplete (the mask then keeps
  // the edit from reporting it); focus moving to and from the calendar
  // drop-down neither enters nor leaves the field, so a picked day waits.
  void dayFieldRecomputesOnEnterButNotOnACalendarPick() {
    add(LedgerKind::Przychod, "01-03-2011", 100.0);
    ui::BudgetStatusTab tab(*session_, fixed_.formats, messages_);
    tab.recompute();
    QLineEdit* day = tab.dayField()->edit();
    QCOMPARE(cell(tab.grid(), 0, 1), QString("100,00 "));

    // 28-02-2011 lies before the income of 01-03-2011, so any recompute for this day would show
    // 0,00.
    day->setText("28-02-2011");
    // Focus changes with Qt::PopupFocusReason, in both directions, leave the grid at 100,00.
    QFocusEvent toCalendar(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(day, &toCalendar);
    QFocusEvent backFromCalendar(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(day, &backFromCalendar);
    QCOMPARE(cell(tab.grid(), 0, 1), QString("100,00 "));
    // Leaving with Qt::TabFocusReason recomputes for the typed day.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(day, &left);
    QCOMPARE(cell(tab.grid(), 0, 1), QString("0,00 "));

    day->setText("15-03-2011");
    QTest::keyClick(day, Qt::Key_Return);
    QCOMPARE(cell(tab.grid(), 0, 1), QString("100,00 "));
    // An incomplete day still recomputes on Enter and counts nothing, just like a blank field.
    day->setText("15-03-");
    QTest::keyClick(day, Qt::Key_Return);
    QCOMPARE(cell(tab.grid(), 0, 1), QString("0,00 "));
    QCOMPARE(cell(tab.grid(), 0, 2), QString("0 "));
  }

  // A day picked while the grid had the focus only fills the field (which
  // takes the focus); leaving the field recomputes.
  void calendarPickFromTheGridWaitsForTheFieldToBeLeft() {
    add(LedgerKind::Przychod, "01-03-2011", 100.0);
    ui::BudgetStatusTab tab(*session_, fixed_.formats, messages_);
    tab.show();
    // An active window is needed so the focus moves checked below really take place.
    QVERIFY(QTest::qWaitForWindowActive(&tab));
    tab.recompute();
    tab.focusGrid();
    tab.findChild<QToolButton*>("DateTimePicker1")->click();
    auto* calendar = tab.dayField()->findChild<QCalendarWidget*>();
    QTRY_VERIFY(calendar && calendar->isVisible());
    // Emitting clicked picks 28 February 2011 without any mouse events.
    emit calendar->clicked(QDate(2011, 2, 28));
    QCOMPARE(tab.dayField()->text(), QString("28-02-2011"));
    QCOMPARE(cell(tab.grid(), 0, 1), QString("100,00 "));
    // QTRY_COMPARE polls until the field's edit holds the focus.
    QTRY_COMPARE(QApplication::focusWidget(), tab.dayField()->edit());
    // Moving the focus back to the grid leaves the field, and that recomputes for 28-02-2011.
    tab.focusGrid();
    QCOMPARE(cell(tab.grid(), 0, 1), QString("0,00 "));
  }

  // With no rows, "calkowity" shows one "Informacja" message and keeps the day at 15-03-2011. With
  // rows, the day becomes the latest date of any kind, here the Planowanie row of 20-12-2011,
  // whose 40,00 appears in row 5, and no second message follows.
  void totalStatusTakesTheLatestDateOrReportsNoData() {
    ui::BudgetStatusTab tab(*session_, fixed_.formats, messages_);
    QPushButton* total = tab.findChild<QPushButton*>("calkowity");
    total->click();
    QCOMPARE(messages_.texts(), std::vector<std::string>{"Brak danych w okresie"});
    QCOMPARE(messages_.shown().front().title, std::string("Informacja"));
    QCOMPARE(tab.dayField()->text(), QString("15-03-2011"));

    add(LedgerKind::Rozchod, "01-02-2011", 10.0, 1);
    add(LedgerKind::Planowanie, "20-12-2011", 40.0, 2);
    total->click();
    QCOMPARE(tab.dayField()->text(), QString("20-12-2011"));
    QCOMPARE(cell(tab.grid(), 5, 1), QString("40,00 "));
    QCOMPARE(messages_.shown().size(), std::size_t{1});
  }

  void copyTakesTheSelectedRowsAndSelectAllTakesEvery() {
    add(LedgerKind::Rozchod, "01-03-2011", 12.5, 1);
    ui::BudgetStatusTab status(*session_, fixed_.formats, messages_);
    status.recompute();
    status.copySelection();  // the first row is selected from the start
    QCOMPARE(clipboardLines().size(), 1);
    // After selectAll every grid row is copied, 34 lines of three columns each.
    status.selectAll();
    status.copySelection();
    const QStringList lines = clipboardLines();
    QCOMPARE(lines.size(), 34);
    for (const QString& line : lines) QCOMPARE(line.count('\t'), 2);
    // The copy drops the blank the grid shows before a label and the blank after a number, as
    // "\t12,50\t1" shows.
    QVERIFY(lines[1].startsWith("B. Rozchód"));
    QVERIFY(lines[1].endsWith("\t12,50\t1"));

    ui::BalanceTab balance(*session_, fixed_.formats);
    balance.recompute();
    balance.selectAll();
    balance.copySelection();
    // Balance copies one line per group, 60 in all. Its first line drops the leading blank of "
    // ŻYWNOŚĆ   " but keeps the trailing padding, and the one expense makes 100,00 of the total.
    QCOMPARE(clipboardLines().size(), 60);
    QCOMPARE(clipboardLines().front(), QString("ŻYWNOŚĆ   \t1\t12,50\t100,00"));
  }

  void balanceFollowsTheRadioButtonsAndShowsTheTotals() {
    add(LedgerKind::Rozchod, "01-03-2011", 10.0, 1);
    add(LedgerKind::Rozchod, "05-03-2011", 30.0, 2);
    add(LedgerKind::Przychod, "05-03-2011", 99.0);
    ui::BalanceTab balance(*session_, fixed_.formats);
    balance.recompute();
    AnalysisGrid* grid = balance.grid();
    // The expense total sums 10 and 30. "bdata" spans the earliest to the latest row date,
    // 01-03-2011 to 05-03-2011.
    QCOMPARE(balance.findChild<QLineEdit*>("brozchod")->text(), QString("40,00"));
    QCOMPARE(balance.findChild<QLineEdit*>("bprzychod")->text(), QString("99,00"));
    QCOMPARE(balance.findChild<QLineEdit*>("btoday")->text(), QString("15-03-2011"));
    QCOMPARE(balance.findChild<QLineEdit*>("bokres")->text(), QString("Rok 2011"));
    QCOMPARE(balance.findChild<QLineEdit*>("bdata")->text(),
             QString("Od 01-03-2011 do 05-03-2011"));
    // Without a chosen order, ŻYWNOŚĆ comes first.
    QCOMPARE(cell(grid, 0, 0), QString(" ŻYWNOŚĆ   "));
    // Rosnaco puts the largest group first: ODZIEŻ, with 30 of the 40 spent, shows 75,00 in column
    // 3.
    balance.findChild<QRadioButton*>("Rosnaco")->click();
    QCOMPARE(cell(grid, 0, 0), QString(" ODZIEŻ    "));
    QCOMPARE(cell(grid, 0, 3), QString("75,00 "));
    // Malejaco moves ODZIEŻ to row 59, the last of the 60 rows.
    balance.findChild<QRadioButton*>("Malejaco")->click();
    QCOMPARE(cell(grid, 0, 0), QString(" KOSMETYKI "));
    QCOMPARE(cell(grid, 59, 0), QString(" ODZIEŻ    "));

    // With no Planowanie rows, the forecast total reads 0,00, "pdata" reads "b.d.", and the value
    // cells hold an empty string rather than 0,00.
    ui::ForecastTab forecast(*session_, fixed_.formats);
    forecast.recompute();
    QCOMPARE(forecast.findChild<QLineEdit*>("prozchod")->text(), QString("0,00"));
    QCOMPARE(forecast.findChild<QLineEdit*>("pdata")->text(), QString("b.d."));
    QCOMPARE(cell(forecast.grid(), 0, 0), QString("ŻYWNOŚĆ   "));  // no leading blank
    QCOMPARE(cell(forecast.grid(), 0, 1), QString());
  }

  // Ctrl+Tab and Ctrl+Shift+Tab turn the page the grid sits on; plain Tab
  // still moves the grid's current row.
  void ctrlTabOnTheGridTurnsThePage() {
    add(LedgerKind::Rozchod, "01-03-2011", 10.0, 1);
    QTabWidget pages;
    auto* balance = new ui::BalanceTab(*session_, fixed_.formats);
    pages.addTab(balance, "Bilans");
    pages.addTab(new QWidget, "Prognoza");
    balance->recompute();
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    AnalysisGrid* grid = balance->grid();
    grid->setFocus();
    const int row = grid->currentIndex().row();

    // Keys go to the grid itself, so the grid has to pass Ctrl+Tab on to the QTabWidget.
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages.currentIndex(), 1);
    pages.setCurrentIndex(0);
    // With two pages, going back from page 0 wraps round to page 1.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages.currentIndex(), 1);
    pages.setCurrentIndex(0);
    // Turning pages leaves the grid's current row where it was.
    QCOMPARE(grid->currentIndex().row(), row);

    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(pages.currentIndex(), 0);
  }

  // Two widths in turn check that the columns are laid out again on resize, not only at the first
  // show.
  void columnsShareTheGridWidth() {
    ui::BalanceTab balance(*session_, fixed_.formats);
    ui::BudgetStatusTab status(*session_, fixed_.formats, messages_);
    for (const int width : {900, 700}) {
      balance.resize(width, 600);
      status.resize(width, 600);
      balance.show();
      status.show();
      QVERIFY(QTest::qWaitForWindowExposed(&balance));
      QVERIFY(QTest::qWaitForWindowExposed(&status));
      checkWidths(balance.grid(), kGroupGridFactors);
      checkWidths(status.grid(), kStatusGridFactors);
    }
  }

  // Each tab is built at its first entry, at its holder's first show or
  // while idle, inside its holder, and forwards its buttons from then on.
  void tabsAreBuiltInTheirHoldersAtEntryShowOrIdle() {
    add(LedgerKind::Rozchod, "01-03-2011", 10.0, 1);
    ui::AnalysisTabs tabs(*session_, fixed_.formats, messages_);
    // Every holder page exists from construction, but no tab inside one is built yet.
    for (const int tab : ui::AnalysisTabs::kTabs) {
      QVERIFY(tabs.tabPage(tab));
      QVERIFY(!tabs.builtTab(tab));
    }
    // Entering Balance builds and computes its tab at once, so "brozchod" already shows the 10,00
    // expense.
    tabs.enter(TabView::Balance);
    QCOMPARE(tabs.tabPage(kBalanceTab)->findChild<QLineEdit*>("brozchod")->text(),
             QString("10,00"));

    QWidget* statusHolder = tabs.tabPage(kBudgetStatusTab);
    // Showing the status holder builds its tab inside it, visible along with the holder.
    statusHolder->show();
    QVERIFY(QTest::qWaitForWindowExposed(statusHolder));
    QVERIFY(statusHolder->findChild<ui::BudgetStatusTab*>()->isVisible());
    statusHolder->hide();

    // The idle build completes later; QTRY_VERIFY waits for the charts tab, after which the
    // forecast and charts tabs are both found in their holders.
    tabs.buildTabsWhenIdle();
    QTRY_VERIFY(tabs.builtTab(kChartsTab));
    QVERIFY(tabs.tabPage(kForecastTab)->findChild<ui::ForecastTab*>());
    QVERIFY(tabs.tabPage(kChartsTab)->findChild<QRadioButton*>("rok"));

    // Signals are counted only from here, after every tab is built; printRequested carries the
    // tab's index, here kForecastTab.
    QSignalSpy print(&tabs, &ui::AnalysisTabs::printRequested);
    QSignalSpy help(&tabs, &ui::AnalysisTabs::helpRequested);
    tabs.forecast().findChild<QPushButton*>("drukuj")->click();
    tabs.charts().findChild<QPushButton*>("pomoc")->click();
    QCOMPARE(print.size(), 1);
    QCOMPARE(print[0][0].toInt(), kForecastTab);
    QCOMPARE(help.size(), 1);
    // "Porównanie okresów" is on "Bilans" alone.
    QSignalSpy comparison(&tabs, &ui::AnalysisTabs::periodComparisonRequested);
    QVERIFY(!tabs.forecast().findChild<QPushButton*>("porownanie"));
    tabs.balance().findChild<QPushButton*>("porownanie")->click();
    QCOMPARE(comparison.size(), 1);
  }

 private:
  template <std::size_t N>
  void checkWidths(AnalysisGrid* grid, const std::array<double, N>& factors) {
    // The expected widths are recomputed from the grid's current width, so each pass of the loop
    // checks its own width.
    const std::vector<int> expected = proportionalColumnWidths(grid->width(), factors);
    for (std::size_t c = 0; c < N; ++c) {
      QCOMPARE(grid->columnWidth(static_cast<int>(c)), expected[c]);
    }
  }

  // The code defaults to 0, which the income rows use; rows go into the session's current period.
  void add(LedgerKind kind, const char* date, double amount, int code = 0) {
    testing_support::appendRow(session_->period(), kind, date, amount, code);
  }

  const GroupNames& names() const { return session_->db().groupNames; }

  // Every tab receives the formats of this fixture.
  testing_support::FixedFormats fixed_;
  // Records the message boxes so tests can read their texts and titles.
  testing_support::ScriptedMessages messages_;
  // Replaced by init() before each test.
  std::unique_ptr<Session> session_;
};

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need.
QTEST_MAIN(AnalysisTabsTest)
#include "analysis_tabs_test.moc"

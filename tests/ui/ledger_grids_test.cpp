// The ledger grids and tabs over a scripted set of dialogs: cell texts and
// alignment, the visibility of an empty ledger, scrolling after an
// addition, editing by Enter and double click, the context menu, the
// column widths, the account strip and the undo signals.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "budget/ledgers/ui/ledger_model.h"
#include "budget/ledgers/ui/ledger_tabs.h"
#include "common/cp1250.h"
#include "common/ui/grid_wheel.h"
#include "tests/core/ledgers/scripted_ledger_interaction.h"
#include "tests/support/fixed_clock.h"
#include "tests/ui/ledger_grid_helpers.h"

using budget::LedgerEntry;
using budget::LedgerKind;
using budget::ui::LedgerButton;
using budget::ui::LedgerPage;
using budget::ui::LedgerTabs;

namespace {

using ledger_grid_testing::alignment;
using ledger_grid_testing::cell;
using ledger_grid_testing::row;

}  // namespace

// init gives each slot a fresh session, tabs and scripted interaction, which hands out the queued
// dialog answers in order and records the entries shown.
class LedgerGridsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    session_ = std::make_unique<budget::Session>();
    session_->databaseOpen = true;
    budget::resetGroupNames(session_->db().groupNames);
    ui_ = std::make_unique<ledger_testing::ScriptedLedgerInteraction>();
    tabs_ = std::make_unique<LedgerTabs>(*session_, fixed_.formats, *ui_);
  }

  // Reset in the reverse order of init, the tabs first, as they were built over the other two.
  void cleanup() {
    tabs_.reset();
    ui_.reset();
    session_.reset();
  }

  // Worked case: 1234.5 shows as "1234,50 " right-aligned, code 1 as the group name ŻYWNOŚĆ padded
  // with spaces, dates centred and texts left; the income ledger has no group, so its header reads
  // n.d. and its cell is blank.
  void modelShowsTheCellTextsWithTheirAlignment() {
    auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    expenses.append(row("01-03-2011", 1234.5, 1, "chleb"));
    auto& income = session_->period().ledger(LedgerKind::Przychod);
    income.append(row("02-03-2011", 0, 0, "pensja"));
    tabs_->refreshAll();

    const auto* model = tabs_->model(LedgerKind::Rozchod);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->columnCount(), 4);
    QCOMPARE(cell(model, 0, 0), QString("01-03-2011"));
    QCOMPARE(cell(model, 0, 1), QString("1234,50 "));
    QCOMPARE(cell(model, 0, 2), QString(" ŻYWNOŚĆ   "));
    QCOMPARE(cell(model, 0, 3), QString("chleb"));
    QCOMPARE(alignment(model, 0, 0) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(alignment(model, 0, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(alignment(model, 0, 2) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(alignment(model, 0, 3) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Wartość w PLN"));

    const auto* incomeModel = tabs_->model(LedgerKind::Przychod);
    QCOMPARE(incomeModel->headerData(2, Qt::Horizontal).toString(), QString("n.d."));
    QCOMPARE(cell(incomeModel, 0, 1), QString("0,00 "));
    QCOMPARE(cell(incomeModel, 0, 2).trimmed(), QString());
  }

  // A flow may take rows out and ask a question before the grid is
  // refreshed: the grid still shows the old row count, and the model must
  // not read past the ledger's rows (a ledger given an empty one may have
  // no room at all).
  void modelNeverReadsPastTheRowsOfTheLedger() {
    auto& planned = session_->period().ledger(LedgerKind::Planowanie);
    planned.append(row("01-03-2011", 5, 3, "buty"));
    planned.append(row("02-03-2011", 6, 3, "kurtka"));
    tabs_->refreshAll();
    const auto* model = tabs_->model(LedgerKind::Planowanie);
    // Assigning a default Ledger drops the rows while the model still holds its old count; only
    // refreshAll below brings rowCount to 0.
    planned = budget::Ledger();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(cell(model, 1, 3), QString());
    tabs_->refreshAll();
    QCOMPARE(model->rowCount(), 0);
  }

  // The tester checks the model on every change signal through an addition, an edit and a
  // deletion.
  void modelPassesTheTesterThroughAdditionsEditsAndRebuilds() {
    auto* model = tabs_->model(LedgerKind::Ror1);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Answers are taken in order: the first by addRow, the second, with kind 1, by editRow, which
    // the grid then shows as OBCIĄŻENIE.
    ui_->bankAnswers = {
        budget::BankEntryForm{ledger_testing::typed("01-03-2011", "5"), false, 0},
        budget::BankEntryForm{ledger_testing::typed("02-03-2011", "7", 1), false, 0}};
    tabs_->addRow(LedgerKind::Ror1);
    tabs_->editRow(LedgerKind::Ror1);
    QCOMPARE(cell(model, 0, 2), QString(" OBCIĄŻENIE"));
    // The added row is the selected one, so the deletion empties the ledger.
    tabs_->deleteRows(LedgerKind::Ror1);
    QCOMPARE(model->rowCount(), 0);
  }

  // The grid stays hidden while the ledger is empty, shows after the first addition and hides
  // again once the deletion empties it; ilosc_l follows the count.
  void emptyLedgerHidesItsGridUntilARowIsAdded() {
    LedgerPage* page = tabs_->page(LedgerKind::Planowanie);
    page->resize(700, 500);
    page->show();
    auto* count = page->findChild<QLineEdit*>("ilosc_l");
    QVERIFY(count);
    QCOMPARE(count->text(), QString("0"));
    QVERIFY(!page->grid()->isVisible());
    QCOMPARE(page->grid()->objectName(), QString("ltab"));

    ui_->entryAnswers = {ledger_testing::typed("01-03-2011", "5")};
    tabs_->addRow(LedgerKind::Planowanie);
    QVERIFY(page->grid()->isVisible());
    QCOMPARE(count->text(), QString("1"));
    tabs_->deleteRows(LedgerKind::Planowanie);
    QVERIFY(!page->grid()->isVisible());
    QCOMPARE(count->text(), QString("0"));
  }

  // 21 rows start one short of the 22 that fit, so the first addition still fits and the second
  // scrolls by one row and selects row 22.
  void theTwentyThirdAddedRowScrollsTheGrid() {
    auto& planned = session_->period().ledger(LedgerKind::Dlugi);
    for (int i = 0; i < 21; ++i) planned.append(row("01-03-2011", i, 1, "x"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Dlugi);
    page->resize(700, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The grid of the main window shows 22 whole rows at its usual size.
    const int rowHeight = page->grid()->verticalHeader()->defaultSectionSize();
    // Grows the page by what the viewport lacks: with 20-pixel rows and a 500-pixel viewport at
    // 600, the page becomes 540 tall, leaving 440 pixels, room for 22 rows.
    page->resize(700, 600 + 22 * rowHeight - page->grid()->viewport()->height());
    QCoreApplication::processEvents();

    const budget::DebtEntryForm single{ledger_testing::typed("01-03-2011", "5", 2), false, "", ""};
    // Each answer must add exactly one row, as the scroll checks count on rows 22 and 23.
    ui_->debtAnswers = {single, single};
    tabs_->addRow(LedgerKind::Dlugi);  // row 22: everything still fits
    QCOMPARE(page->grid()->verticalScrollBar()->value(), 0);
    tabs_->addRow(LedgerKind::Dlugi);  // row 23: the second row comes to the top
    QCOMPARE(page->grid()->verticalScrollBar()->value(), 1);
    QCOMPARE(page->grid()->rowAt(0), 1);
    QCOMPARE(page->selectedRows().top, 22);
    QCOMPARE(page->selectedRows().bottom, 22);
    // Rows there at the start and rows added alike take the grid's own
    // height, lower than Qt's rows.
    QVERIFY(rowHeight < QTableView().verticalHeader()->defaultSectionSize());
    for (const int r : {0, 20, 22}) QCOMPARE(page->grid()->rowHeight(r), rowHeight);
  }

  // One notch, 120 units of angle delta, moves one row; smaller deltas add up until they make a
  // notch, and the value is held between 0 and the bar's maximum.
  void wheelScrollsOneRowPerNotch() {
    auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    for (int i = 0; i < 30; ++i) expenses.append(row("01-03-2011", i, 1, "x"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Rozchod);
    page->resize(700, 400);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QScrollBar* bar = page->grid()->verticalScrollBar();
    QWidget* viewport = page->grid()->viewport();
    const auto turn = [&](int travel) {
      const QPointF inside(20, 20);
      // Only a vertical angle delta, negative for down, sent straight to the viewport.
      QWheelEvent wheel(inside, viewport->mapToGlobal(inside), QPoint(), QPoint(0, travel),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &wheel);
    };
    turn(-120);
    QCOMPARE(bar->value(), 1);
    turn(-60);  // half a notch waits for the other half
    QCOMPARE(bar->value(), 1);
    turn(-60);
    QCOMPARE(bar->value(), 2);
    turn(120 * 5);  // never above the first row
    QCOMPARE(bar->value(), 0);
    turn(-120 * 100);  // never past the last row
    QCOMPARE(bar->value(), bar->maximum());
    // With 30 rows a maximum under 30 shows the bar counts rows, not pixels.
    QVERIFY(bar->maximum() < 30);
    QCOMPARE(bar->value(), bar->maximum());
  }

  // Sideways movement (a tilted wheel, a touchpad) goes on to the grid's
  // horizontal scroll bar; the rows stay.
  void wheelPassesSidewaysMovementOn() {
    // Three 600-pixel columns in a 400-pixel grid leave room to scroll sideways, which the check
    // below requires before the event is sent.
    QTableWidget grid(50, 3);
    for (int column = 0; column < 3; ++column) grid.setColumnWidth(column, 600);
    common::ui::handleGridWheel(&grid);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(grid.horizontalScrollBar()->maximum() > 0);
    const QPointF inside(20, 20);
    QWheelEvent sideways(inside, grid.viewport()->mapToGlobal(inside), QPoint(), QPoint(-120, 0),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &sideways);
    QVERIFY(grid.horizontalScrollBar()->value() > 0);
    QCOMPARE(grid.verticalScrollBar()->value(), 0);
  }

  // Entering a ledger tab gives its grid the keyboard with a current row;
  // the first row added to an empty ledger does the same.
  void enteredTabPutsTheKeyboardInTheGrid() {
    auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    for (int i = 0; i < 3; ++i) expenses.append(row("01-03-2011", i, 1, "x"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Rozchod);
    page->resize(700, 400);
    page->show();
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Entering the tab gives the grid focus with row 0 current and selected, so Return edits row 0
    // and the answer's amount 7 replaces its own.
    tabs_->enterTab(LedgerKind::Rozchod);
    QVERIFY(page->grid()->hasFocus());
    QCOMPARE(page->grid()->currentIndex().row(), 0);
    QVERIFY(page->grid()->selectionModel()->isRowSelected(0, {}));
    ui_->entryAnswers = {ledger_testing::typed("01-03-2011", "7")};
    QTest::keyClick(page->grid(), Qt::Key_Return);
    QCOMPARE(expenses.row(0).amount, 7.0);

    LedgerPage* empty = tabs_->page(LedgerKind::Przychod);
    empty->resize(700, 400);
    empty->show();
    QVERIFY(QTest::qWaitForWindowActive(empty));
    tabs_->enterTab(LedgerKind::Przychod);
    ui_->entryAnswers = {ledger_testing::typed("01-03-2011", "5")};
    // With no rows, the grid takes the focus only once the first row is added.
    tabs_->addRow(LedgerKind::Przychod);
    QVERIFY(empty->grid()->hasFocus());
  }

  void doubleClickBelowTheLastRowDoesNothing() {
    auto& income = session_->period().ledger(LedgerKind::Przychod);
    income.append(row("01-03-2011", 1, 0, "a"));
    income.append(row("02-03-2011", 2, 0, "b"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Przychod);
    page->resize(700, 400);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QWidget* viewport = page->grid()->viewport();

    const int rowHeight = page->grid()->rowHeight(0);
    // Five row heights down is below both rows, so no entry is shown for editing.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(50, rowHeight * 5));
    QVERIFY(ui_->shownEntries.empty());

    // Both answers cancel the dialog, so the edits change nothing but are still recorded in
    // shownEntries.
    ui_->entryAnswers = {std::nullopt, std::nullopt};
    // The click selects row 1, in the middle of its height, so the double click and the later
    // Return both open row b.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(50, rowHeight + rowHeight / 2));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(50, rowHeight + rowHeight / 2));
    QCOMPARE(ui_->shownEntries.size(), std::size_t{1});
    QCOMPARE(ui_->shownEntries[0].value.description, std::string("b"));

    QTest::keyClick(page->grid(), Qt::Key_Return);  // Enter edits the selected row too
    QCOMPARE(ui_->shownEntries.size(), std::size_t{2});
  }

  // Edytuj and Usuń act on the selected rows, so a rebuilt grid must show
  // which rows those are: its first row after loading, the same places
  // (cut to the rows left) after a deletion.
  void rebuiltGridKeepsItsSelectionInPlace() {
    auto& income = session_->period().ledger(LedgerKind::Przychod);
    for (int i = 1; i <= 6; ++i) income.append(row("01-03-2011", i, 0, "x"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Przychod);
    const auto* model = tabs_->model(LedgerKind::Przychod);
    const auto highlighted = [&] {
      QList<int> rows;
      for (const QModelIndex& index : page->grid()->selectionModel()->selectedRows()) {
        rows << index.row();
      }
      std::sort(rows.begin(), rows.end());
      return rows;
    };
    QCOMPARE(highlighted(), (QList<int>{0}));

    // Selects rows 1 and 2, amounts 2 and 3; after deletion the rows hold 1, 4, 5 and 6, and the
    // same places 1 and 2 stay selected, now 4 and 5.
    page->grid()->selectionModel()->select(
        QItemSelection(model->index(1, 0), model->index(2, 3)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tabs_->deleteRows(LedgerKind::Przychod);
    QCOMPARE(income.count(), 4);
    QCOMPARE(highlighted(), (QList<int>{1, 2}));
    QCOMPARE(cell(model, 1, 1), QString("4,00 "));

    tabs_->deleteRows(LedgerKind::Przychod);  // the highlighted rows 4 and 5 go
    QCOMPARE(income.count(), 2);
    QCOMPARE(income.row(1).amount, 6.0);
    // With only two rows left place 2 is gone, so the selection is cut to row 1.
    QCOMPARE(highlighted(), (QList<int>{1}));
  }

  void contextMenuCopiesTheSelectedRows() {
    auto& income = session_->period().ledger(LedgerKind::Przychod);
    income.append(row("01-03-2011", 1, 0, "a"));
    income.append(row("02-03-2011", 2.5, 0, "b"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Przychod);
    page->show();
    tabs_->selectAll(LedgerKind::Przychod);

    QStringList captions;
    // The menu runs its own loop inside the emit below, so this timer finds it as the active
    // popup, triggers the second action, &Kopiuj, and closes it.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? "-" : action->text());
      menu->actions().at(1)->trigger();
      menu->close();
    });
    emit page->grid()->customContextMenuRequested(QPoint(10, 10));
    QCOMPARE(captions, (QStringList{"Wy&tnij", "&Kopiuj", "&Usuń", "-", "Zaznacz &Wszystko"}));
    // The copy is tab-separated, amounts without their trailing space, an empty group column for
    // income, and rows joined by a newline with none at the end.
    QCOMPARE(QApplication::clipboard()->text(),
             QString("01-03-2011\t1,00\t\ta\n02-03-2011\t2,50\t\tb"));
  }

  void columnsTakeTheirShareOfTheGridWidth() {
    session_->period().ledger(LedgerKind::Rozchod).append(row("01-03-2011", 1, 1, "a"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Rozchod);
    page->show();
    // At 625 pixels the date column takes 90; when both header hints fit within their minimums,
    // the other three take 102, 90 and 318.
    page->grid()->resize(625, 300);
    QCOMPARE(page->grid()->columnWidth(0), 90);
    // "Wartość w PLN" and "Grupa wydatków" keep their whole titles, taking the
    // room from the description.
    const QHeaderView* titles = page->grid()->horizontalHeader();
    const int amount = std::max(102, titles->sectionSizeHint(1));
    const int group = std::max(90, titles->sectionSizeHint(2));
    QCOMPARE(page->grid()->columnWidth(1), amount);
    QCOMPARE(page->grid()->columnWidth(2), group);
    QCOMPARE(page->grid()->columnWidth(3), 318 - (amount - 102) - (group - 90));
  }

  void bankTabsShowTheAccountStripAndTheirButtons() {
    // bankAccounts[2] backs Ror3, whose strip labels carry the suffix 3.
    session_->db().bankAccounts[2].name = "Konto";
    session_->db().bankAccounts[2].holder = "Jan";
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Ror3);
    QCOMPARE(page->findChild<QLabel*>("nazwaROR3")->text(), QString("Konto"));
    QCOMPARE(page->findChild<QLabel*>("wlascicielROR3")->text(), QString("Jan"));
    QCOMPARE(page->findChild<QLabel*>("dataROR3")->text(), QString());
    QVERIFY(page->findChild<QLabel*>("nrROR3"));

    QStringList captions;
    for (auto* button : page->findChildren<QPushButton*>()) captions << button->text();
    // Eleven buttons in the order findChildren returns them, the account description carrying the
    // account number.
    QCOMPARE(captions, (QStringList{"Edytuj", "Dopisz", "Dopisz ekstra", "Usuń", "Transfer",
                                    "Szukaj", "Sortuj", "Drukuj", "Opis konta 3",
                                    "Import wyciągu", "Pomoc"}));
    // The import lives in its own subsystem: off until the main window wires it.
    QVERIFY(!page->button(LedgerButton::ImportStatement)->isEnabled());
    QCOMPARE(page->button(LedgerButton::Add)->toolTip(),
             QString("Dopisuje nową pozycję do Rachunek Bankowy 3 bankowe (INS)"));
    QVERIFY(page->button(LedgerButton::Sort)->isEnabled());
    QVERIFY(!page->button(LedgerButton::Print)->isEnabled());  // printing is not wired here

    // Only the Planowanie page's CopyPlanned button is clicked; the tabs pass it on as one
    // copyPlannedRequested.
    QSignalSpy copyPlanned(tabs_.get(), &LedgerTabs::copyPlannedRequested);
    tabs_->page(LedgerKind::Planowanie)->button(LedgerButton::CopyPlanned)->click();
    QCOMPARE(copyPlanned.count(), 1);
  }

  // A page built late, when its tab is first shown or while the program is
  // idle, stands as a page built before the period was loaded does: rows,
  // selection, buttons, in its tab.
  void pageBuiltLateStandsAsOneBuiltAtOpening_data() {
    // Runs the slot once with the page built by showing its tab and once by idle building.
    QTest::addColumn<bool>("whenIdle");
    QTest::newRow("tab shown") << false;
    QTest::newRow("idle") << true;
  }

  void pageBuiltLateStandsAsOneBuiltAtOpening() {
    QFETCH(bool, whenIdle);
    for (const LedgerKind kind : {LedgerKind::Rozchod, LedgerKind::Dlugi}) {
      for (int i = 0; i < 3; ++i)
        session_->period().ledger(kind).append(row("01-03-2011", i, 1, "x"));
    }
    // The Dlugi page is built now, before the period loads, as the reference; Sort is turned off
    // before the Rozchod page exists, and the late page must show it disabled too.
    LedgerPage* early = tabs_->page(LedgerKind::Dlugi);
    tabs_->setButtonEnabled(LedgerButton::Sort, false);
    tabs_->periodLoaded();

    QWidget* tab = tabs_->tabPage(LedgerKind::Rozchod);
    // After periodLoaded the Rozchod tab still holds no grid: its page waits for the tab to show
    // or for idle time.
    QVERIFY(!tab->findChild<QTableView*>());
    if (whenIdle) {
      tabs_->buildPagesWhenIdle();
      QTRY_VERIFY(tab->findChild<LedgerPage*>());
      // Idle building makes the page without showing its tab.
      QVERIFY(tab->isHidden());
    } else {
      tab->show();
    }
    LedgerPage* late = tab->findChild<LedgerPage*>();
    QVERIFY(late);
    // Shown in both rows of data, so the late page's visibility is checked either way.
    tab->show();
    QVERIFY(late->isVisible());
    QCOMPARE(tabs_->page(LedgerKind::Rozchod), late);
    QCOMPARE(late->grid()->model()->rowCount(), 3);
    // The late page selects the same rows as the early one.
    QCOMPARE(late->selectedRows().top, early->selectedRows().top);
    QCOMPARE(late->selectedRows().bottom, early->selectedRows().bottom);
    QVERIFY(!late->button(LedgerButton::Sort)->isEnabled());
    QVERIFY(!early->button(LedgerButton::Sort)->isEnabled());
  }

  // Idle building goes on until every page exists, and another period
  // stops it until the window asks again.
  void idleBuildingMakesEveryPageAndStopsOnAnotherPeriod() {
    // Names the account behind Ror2, checked on its page once idle building has made it.
    session_->db().bankAccounts[1].name = "Konto";
    std::vector<QWidget*> tabs;
    for (const LedgerKind kind : budget::kAllLedgers) tabs.push_back(tabs_->tabPage(kind));
    const auto builtCount = [&] {
      return std::ranges::count_if(tabs, [](QWidget* tab) { return tab->findChild<LedgerPage*>(); });
    };
    tabs_->buildPagesWhenIdle();
    // periodLoaded right after the request stops the idle building, so after 20 ms of events no
    // page exists.
    tabs_->periodLoaded();
    QTest::qWait(20);
    QCOMPARE(builtCount(), 0);

    tabs_->buildPagesWhenIdle();
    // Asked again, idle building goes on until every ledger has its page, each the one page()
    // returns.
    QTRY_COMPARE(builtCount(), std::ptrdiff_t{budget::kLedgerCount});
    for (const LedgerKind kind : budget::kAllLedgers)
      QCOMPARE(tabs_->tabPage(kind)->findChild<LedgerPage*>(), tabs_->page(kind));
    QCOMPARE(tabs_->page(LedgerKind::Ror2)->findChild<QLabel*>("nazwaROR2")->text(),
             QString("Konto"));
  }

  // An addition enables undo and marks the period modified once; undoToggle reverts it, names the
  // action &Ponów, asks once for the ledger to be shown and leaves the emptied grid hidden.
  void undoReportsItsStateAndTheLedgerToShow() {
    QSignalSpy undoState(tabs_.get(), &LedgerTabs::undoStateChanged);
    QSignalSpy modified(tabs_.get(), &LedgerTabs::periodModifiedChanged);
    QSignalSpy showLedger(tabs_.get(), &LedgerTabs::showLedgerRequested);
    ui_->entryAnswers = {ledger_testing::typed("01-03-2011", "5")};
    tabs_->addRow(LedgerKind::Rozchod);
    QVERIFY(tabs_->undoEnabled());
    QCOMPARE(modified.count(), 1);
    tabs_->undoToggle();
    QCOMPARE(tabs_->undoCaption(), QString("&Ponów"));
    // undoStateChanged carries whether undo is on at 0 and the caption at 1.
    QCOMPARE(undoState.last().at(1).toString(), QString("&Ponów"));
    QCOMPARE(showLedger.count(), 1);
    QVERIFY(tabs_->page(LedgerKind::Rozchod)->grid()->isHidden());

    // A newly loaded period turns undo off.
    tabs_->periodLoaded();
    QVERIFY(!tabs_->undoEnabled());
    QCOMPARE(undoState.last().at(0).toBool(), false);
  }

 private:
  testing_support::FixedFormats fixed_;
  std::unique_ptr<budget::Session> session_;
  std::unique_ptr<ledger_testing::ScriptedLedgerInteraction> ui_;
  std::unique_ptr<LedgerTabs> tabs_;
};

QTEST_MAIN(LedgerGridsTest)
#include "ledger_grids_test.moc"

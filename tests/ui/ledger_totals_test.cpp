// The figures under the ledger grids over a scripted set of dialogs: the
// totals line following changes and the selection, the bank grids' "Saldo"
// column, and sorting by a click on a column title with its undo.

#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "budget/ledgers/ui/ledger_model.h"
#include "budget/ledgers/ui/ledger_tabs.h"
#include "common/cp1250.h"
#include "tests/core/ledgers/scripted_ledger_interaction.h"
#include "tests/support/fixed_clock.h"
#include "tests/ui/ledger_grid_helpers.h"

using budget::LedgerEntry;
using budget::LedgerKind;
using budget::ui::LedgerPage;
using budget::ui::LedgerTabs;

namespace {

using ledger_grid_testing::alignment;
using ledger_grid_testing::cell;
using ledger_grid_testing::row;

}  // namespace

class LedgerTotalsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    session_ = std::make_unique<budget::Session>();
    session_->databaseOpen = true;
    budget::resetGroupNames(session_->db().groupNames);
    ui_ = std::make_unique<ledger_testing::ScriptedLedgerInteraction>();
    tabs_ = std::make_unique<LedgerTabs>(*session_, fixed_.formats, *ui_);
  }

  void cleanup() {
    tabs_.reset();
    ui_.reset();
    session_.reset();
  }

  // The line under the grid follows every kind of change and the selection;
  // on a bank tab the grid shows the balance after each row and the line
  // the account's balance on today.
  void totalsLineFollowsTheRowsAndTheSelection() {
    auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    expenses.append(row("01-03-2011", 10, 1, "a"));
    expenses.append(row("02-03-2011", 20.5, 1, "b"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Rozchod);
    page->show();  // a page off screen leaves its line until it is shown
    auto* line = page->findChild<QLabel*>("suma_Rtab");
    QVERIFY(line);
    QCOMPARE(line->text(), QString("Suma: 30,50"));

    ui_->entryAnswers = {ledger_testing::typed("03-03-2011", "1 000,25")};
    tabs_->addRow(LedgerKind::Rozchod);  // the new row alone is selected
    QCOMPARE(line->text(), QString("Suma: 1030,75"));
    page->selectRows({0, 2});
    QCOMPARE(line->text(), QString("Suma: 1030,75     Zaznaczone (3): 1030,75"));
    page->selectRows({1, 2});
    QCOMPARE(line->text(), QString("Suma: 1030,75     Zaznaczone (2): 1020,75"));
    ui_->entryAnswers = {ledger_testing::typed("02-03-2011", "0,5")};
    tabs_->editRow(LedgerKind::Rozchod);  // row 1, the top of the selection
    QCOMPARE(line->text(), QString("Suma: 1010,75     Zaznaczone (2): 1000,75"));
    tabs_->undoToggle();
    QVERIFY(line->text().startsWith("Suma: 1030,75"));
  }

  void bankGridShowsTheBalanceAfterEachRow() {
    auto& account = session_->period().ledger(LedgerKind::Ror1);
    account.append(row("01-03-2011", 1000, 1, "pensja"));
    account.append(row("02-03-2011", 250, 2, "czynsz"));
    account.append(row("20-03-2011", 100, 2, "później"));
    tabs_->refreshAll();
    const auto* model = tabs_->model(LedgerKind::Ror1);
    QCOMPARE(model->columnCount(), 5);
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QString("Saldo"));
    QCOMPARE(cell(model, 0, 4), QString("1000,00 "));
    QCOMPARE(cell(model, 1, 4), QString("750,00 "));
    QCOMPARE(cell(model, 2, 4), QString("650,00 "));
    QCOMPARE(alignment(model, 2, 4) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    LedgerPage* page = tabs_->page(LedgerKind::Ror1);
    page->show();
    QCOMPARE(page->findChild<QLabel*>("suma_ktab")->text(),
             QString("Suma: 650,00     Saldo rachunku na dziś: 750,00"));

    // A row changed in place moves the balance of every later row.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    ui_->bankAnswers = {budget::BankEntryForm{ledger_testing::typed("01-03-2011", "900"), false, 0}};
    page->selectRows({0, 0});
    tabs_->editRow(LedgerKind::Ror1);
    QCOMPARE(cell(model, 2, 4), QString("550,00 "));
    QVERIFY(std::any_of(changed.begin(), changed.end(), [](const QList<QVariant>& args) {
      return args.at(1).toModelIndex().row() == 2 && args.at(1).toModelIndex().column() == 4;
    }));
    // The balance column shares the width: all five fit the grid.
    page->grid()->resize(725, 300);
    int width = 0;
    for (int column = 0; column < 5; ++column) width += page->grid()->columnWidth(column);
    QVERIFY2(width <= 725 - 25, qPrintable(QString::number(width)));
    QVERIFY(page->grid()->columnWidth(4) >= page->grid()->horizontalHeader()->sectionSizeHint(4));
  }

  // A click on a title sorts ascending, a second click descending; one
  // undo brings back the order before the click. The description's title
  // does not sort.
  void clickingAColumnTitleSortsTheLedger() {
    auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    expenses.append(row("02-03-2011", 5, 1, "b"));
    expenses.append(row("01-03-2011", 7, 1, "a"));
    expenses.append(row("03-03-2011", 6, 1, "c"));
    tabs_->refreshAll();
    LedgerPage* page = tabs_->page(LedgerKind::Rozchod);
    page->show();
    QHeaderView* titles = page->grid()->horizontalHeader();
    const auto descriptions = [&] {
      QString order;
      for (const LedgerEntry& entry : expenses) order += QString::fromLatin1(entry.description.str());
      return order;
    };
    const auto click = [&](int column) {
      QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                        QPoint(titles->sectionViewportPosition(column) + 5, titles->height() / 2));
    };
    click(0);
    QCOMPARE(descriptions(), QString("abc"));
    QVERIFY(session_->periodModified);
    click(0);
    QCOMPARE(descriptions(), QString("cba"));
    click(1);
    QCOMPARE(descriptions(), QString("bca"));
    click(3);
    QCOMPARE(descriptions(), QString("bca"));
    tabs_->undoToggle();
    QCOMPARE(descriptions(), QString("cba"));
    QCOMPARE(page->findChild<QLabel*>("suma_Rtab")->text(), QString("Suma: 18,00"));
  }

 private:
  testing_support::FixedFormats fixed_;  // today 15-03-2011
  std::unique_ptr<budget::Session> session_;
  std::unique_ptr<ledger_testing::ScriptedLedgerInteraction> ui_;
  std::unique_ptr<LedgerTabs> tabs_;
};

QTEST_MAIN(LedgerTotalsTest)
#include "ledger_totals_test.moc"

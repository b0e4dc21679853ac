// The "Porównanie okresów" window over a database of fourteen periods on
// disk: the loaded period's column at once and the others from the worker,
// the span and group choice, the totals line, a damaged period named, the
// clipboard text, the CSV export and the printout (into a PDF file).

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/session.h"
#include "budget/trends/ui/porownanie_okresow.h"
#include "budget/trends/ui/trend_commands.h"
#include "budget/trends/ui/trend_model.h"
#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"

using namespace budget;
using budget::ui::TporownanieOkresow;
using budget::ui::TrendCommands;

namespace {

// The period held in memory is the last one, period 14.
constexpr int kPeriods = 14;
constexpr int kLoaded = 14;

// Period k spends 10·k on food (group 1) and 100 on rent (group 4).
void fillPeriod(PeriodData& period, int k) {
  period.ledger(LedgerKind::Rozchod)
      .append(LedgerEntry(DateText("05-01-2026"), 10.0 * k, 1, Description("chleb")));
  period.ledger(LedgerKind::Rozchod)
      .append(LedgerEntry(DateText("10-01-2026"), 100.0, 4, Description("czynsz")));
  period.ledger(LedgerKind::Przychod)
      .append(LedgerEntry(DateText("01-01-2026"), 2000.0, 0, Description("pensja")));
}

}  // namespace

class TrendsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test slot. It writes all fourteen periods to disk, then adds an unsaved 50
  // rent row to the in-memory period 14. Period 14 therefore totals 290 in memory against 240 on
  // disk, which shows which copy the window used.
  void init() {
    dir_ = std::make_unique<testing_support::TempDir>();
    session_ = std::make_unique<Session>();
    session_->path = {dir_->dir(), "dom", ".gwb"};
    BudgetDatabase& db = session_->db();
    resetGroupNames(db.groupNames);
    db.periodCount = kPeriods;
    for (int k = 1; k <= kPeriods; ++k) {
      db.periodEntry(k).name = common::cp("okres ") + std::to_string(k);
      PeriodData period;
      fillPeriod(period, k);
      writePeriodFile(periodFilePath(session_->path, k), period);
    }
    fillPeriod(session_->period(), kLoaded);
    // An unsaved change of the loaded period: a second rent row.
    session_->period()
        .ledger(LedgerKind::Rozchod)
        .append(LedgerEntry(DateText("11-01-2026"), 50.0, 4, Description("dopłata")));
    session_->periodModified = true;
    session_->currentPeriod = kLoaded;
    session_->databaseOpen = true;
    commands_ = std::make_unique<TrendCommands>(*session_, formats_.formats, messages_,
                                                std::filesystem::path(), nullptr);
  }

  void cleanup() {
    commands_.reset();
    session_.reset();
    dir_.reset();
  }

  void loadedPeriodAtOnceThenTheOthers() {
    commands_->showComparison();
    TporownanieOkresow& window = commands_->window();
    // The tester checks the model's signals and indices for consistency while columns are added
    // and removed.
    QAbstractItemModelTester tester(window.model());
    // Span: the last twelve periods; the loaded one is known before the
    // worker has read any file.
    auto* from = window.findChild<QComboBox*>("okresOd");
    auto* to = window.findChild<QComboBox*>("okresDo");
    // The default span is indices 2..13, periods 3..14. The columns are the group label, twelve
    // periods and the average: 12 + 2.
    QCOMPARE(from->currentIndex(), kPeriods - 12);
    QCOMPARE(to->currentIndex(), kPeriods - 1);
    QCOMPARE(window.model()->columnCount(), 12 + 2);
    // Column 12 is period 14, read from the session before any file load finishes.
    const QModelIndex loadedTotal = totalsCell(window, 12);
    QCOMPARE(loadedTotal.data().toString(), QStringLiteral("290,00"));  // 140 + 100 + 50 unsaved
    waitForSummary(window);
    // Period 3: food 30 + rent 100 = 130.
    QCOMPARE(totalsCell(window, 1).data().toString(), QStringLiteral("130,00"));  // period 3
    // The average of periods 3..14: food 85, rent 100 (+50 / 12 in period 14).
    QCOMPARE(totalsCell(window, 13).data().toString(), QStringLiteral("189,17"));
    QVERIFY(window.findChild<QLabel*>("nieodczytane")->text().isEmpty());
  }

  void spanAndGroupChoice() {
    commands_->showComparison();
    TporownanieOkresow& window = commands_->window();
    waitForSummary(window);
    auto* from = window.findChild<QComboBox*>("okresOd");
    auto* to = window.findChild<QComboBox*>("okresDo");
    // Indices 0..1 give periods 1 and 2, so there are 2 + 2 columns.
    from->setCurrentIndex(0);
    to->setCurrentIndex(1);
    QCOMPARE(window.model()->columnCount(), 2 + 2);
    QCOMPARE(window.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("okres 1"));
    // Moving the start past the end takes the end along.
    from->setCurrentIndex(5);
    QCOMPARE(to->currentIndex(), 5);
    QCOMPARE(window.model()->columnCount(), 1 + 2);
    // Without "CZYNSZ" the totals line holds food alone.
    auto* groups = window.findChild<QListWidget*>("grupy");
    // Item 3 is group 4, the rent group. With it unticked, the totals for period 6 are food alone,
    // 60.
    groups->item(3)->setCheckState(Qt::Unchecked);
    QCOMPARE(rowLabels(window),
             (QStringList{QString::fromUtf8("ŻYWNOŚĆ"), "RAZEM", QString::fromUtf8("Przychód"),
                          "Wydatki planowane", "Saldo ROR 1", "Saldo ROR 2", "Saldo ROR 3"}));
    QCOMPARE(totalsCell(window, 1).data().toString(), QStringLiteral("60,00"));
  }

  void damagedPeriodIsNamedAndLeftOut() {
    // Cutting period 7's file to 10 bytes makes it unreadable; the label names it by number and
    // name.
    std::filesystem::resize_file(periodFilePath(session_->path, 7), 10);
    commands_->showComparison();
    TporownanieOkresow& window = commands_->window();
    waitForSummary(window);
    QCOMPARE(window.findChild<QLabel*>("nieodczytane")->text(),
             QString::fromUtf8("Nie można odczytać okresów: 7 (okres 7)"));
    // Columns show periods 3..14.
    QVERIFY(totalsCell(window, 5).data().toString().isEmpty());  // period 7
    QCOMPARE(totalsCell(window, 6).data().toString(), QStringLiteral("180,00"));
  }

  void clipboardHoldsTheTableAsTabSeparatedText() {
    commands_->showComparison();
    TporownanieOkresow& window = commands_->window();
    waitForSummary(window);
    // Index 12 starts the span at period 13, leaving periods 13, 14 and the average.
    window.findChild<QComboBox*>("okresOd")->setCurrentIndex(kPeriods - 2);
    window.findChild<QPushButton*>("kopiuj")->click();
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines[0], QString::fromUtf8("Grupa\tokres 13\tokres 14\tŚrednia"));
    QCOMPARE(lines[1], QString::fromUtf8("ŻYWNOŚĆ\t130,00\t140,00\t135,00"));
    // Rent for period 14 is 150 because of the unsaved 50 row. Its average is (100 + 150) / 2 =
    // 125.
    QCOMPARE(lines[2], QStringLiteral("CZYNSZ\t100,00\t150,00\t125,00"));
    QCOMPARE(lines[3], QStringLiteral("RAZEM\t230,00\t290,00\t260,00"));
  }

  void csvExportGoesWhereTheUserChose() {
    const auto target = dir_->path() / "wyniki" / "porownanie.csv";
    std::filesystem::create_directory(target.parent_path());
    std::string startedIn;
    // The chooser stub records the folder it was opened in and always answers with the target
    // file.
    commands_->setCsvFileChooser([&](const std::string& start) {
      startedIn = start;
      return std::optional<std::string>(target.string());
    });
    commands_->showComparison();
    TporownanieOkresow& window = commands_->window();
    waitForSummary(window);
    window.findChild<QPushButton*>("eksport")->click();
    QCOMPARE(startedIn, dir_->dir());
    const auto bytes = testing_support::readBytes(target);
    QVERIFY(bytes.size() > 3);
    // The file starts with the UTF-8 byte order mark.
    QCOMPARE(std::string(bytes.begin(), bytes.begin() + 3), std::string("\xEF\xBB\xBF"));
    // messages_ is shared across slots and never cleared, so only the last message is checked.
    QCOMPARE(messages_.shown().back().text,
             "Zapisano porównanie okresów w pliku: " + target.string());
    // The next export starts where this one went.
    window.findChild<QPushButton*>("eksport")->click();
    // The second export opens in the folder of the file just written, not the database folder.
    QCOMPARE(startedIn, target.parent_path().string());
  }

  void printoutHoldsTheTable() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      QSKIP("pdftotext is not installed (package poppler-utils): the PDF test needs it");
    }
    // A separate TrendCommands is built with the build root as its path argument, and the test
    // requires a printer from it.
    TrendCommands commands(*session_, formats_.formats, messages_, GROSIWO_BUILD_ROOT, nullptr);
    const QString pdf = QString::fromStdString((dir_->path() / "wydruk.pdf").string());
    QVERIFY(commands.printer());
    // PDF output sends the printout to a file, which pdftotext can read back.
    commands.printer()->setOutputFormat(QPrinter::PdfFormat);
    commands.printer()->setOutputFileName(pdf);
    commands.showComparison();
    TporownanieOkresow& window = commands.window();
    waitForSummary(window);
    window.findChild<QComboBox*>("okresOd")->setCurrentIndex(kPeriods - 2);
    const std::size_t shownBefore = messages_.shown().size();
    window.findChild<QPushButton*>("drukuj")->click();
    // Comparing counts rather than checking for empty works even though messages_ keeps messages
    // from earlier slots.
    QCOMPARE(messages_.shown().size(), shownBefore);  // no printer problem
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    // simplified() folds the layout spacing to single spaces, so the table rows match plain
    // strings.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(printed.contains(QString::fromUtf8("PORÓWNANIE OKRESÓW okres 13 - okres 14")),
             qPrintable(printed));
    QVERIFY(printed.contains(QString::fromUtf8("Grupa okres 13 okres 14 Średnia")));
    QVERIFY(printed.contains(QStringLiteral("RAZEM 230,00 290,00 260,00")));
  }

 private:
  // The hidden progress bar is the sign that the worker has filled every column.
  static void waitForSummary(TporownanieOkresow& window) {
    auto* progress = window.findChild<QProgressBar*>("postep");
    QTRY_VERIFY_WITH_TIMEOUT(progress->isHidden(), 20000);
  }

  // The row is found by its "RAZEM" label. If there is none, -1 yields an invalid index whose
  // data() reads as an empty string.
  static int totalsRow(TporownanieOkresow& window) {
    for (int r = 0; r < window.model()->rowCount(); ++r) {
      if (window.model()->index(r, 0).data().toString() == "RAZEM") return r;
    }
    return -1;
  }

  static QModelIndex totalsCell(TporownanieOkresow& window, int column) {
    return window.model()->index(totalsRow(window), column);
  }

  static QStringList rowLabels(TporownanieOkresow& window) {
    QStringList labels;
    for (int r = 0; r < window.model()->rowCount(); ++r) {
      labels << window.model()->index(r, 0).data().toString();
    }
    return labels;
  }

  testing_support::FixedFormats formats_;
  testing_support::ScriptedMessages messages_;
  std::unique_ptr<testing_support::TempDir> dir_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<TrendCommands> commands_;
};

QTEST_MAIN(TrendsTest)
#include "trends_test.moc"

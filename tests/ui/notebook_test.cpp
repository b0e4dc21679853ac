// The notebook's windows on screen: the reminder's five buttons and Escape,
// the viewer that stays on top, the editor grid storing each keystroke, the
// notes window storing the note it leaves, and a database whose due note
// and due planned expense are shown when it opens, each centred on the main
// window with its place among them in the caption.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "budget/data/header_file.h"
#include "common/atomic_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/side_files.h"
#include "budget/mainwin/ui/mainwin.h"
#include "budget/notebook/ui/checkp.h"
#include "budget/notebook/ui/listazakupow.h"
#include "budget/notebook/ui/notatnik.h"
#include "budget/notebook/ui/shopping_models.h"
#include "budget/notebook/ui/showlistazakupow.h"
#include "budget/notebook/ui/shownotatka.h"
#include "common/ui/date_field.h"
#include "common/ui/qtext.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;
using budget::ui::Tterminplan;

// Presses the named button of each modal dialog in turn and records the
// dialogs' object names and captions.
void pressInTurn(QStringList buttons, QStringList* dialogs, QStringList* captions) {
  // An empty list ends the chain, so no timer is left pending after the last button.
  if (buttons.isEmpty()) return;
  // The press has to come from a timer because the modal dialog runs its own event loop and the
  // caller is blocked inside it. The list is captured by value and made mutable, so each step
  // takes from its own copy.
  QTimer::singleShot(10, [buttons, dialogs, captions]() mutable {
    QWidget* dialog = QApplication::activeModalWidget();
    // When no modal dialog is up yet, for example between one closing and the next opening, the
    // step is retried 10 ms later with the list unchanged.
    if (!dialog) {
      pressInTurn(buttons, dialogs, captions);
      return;
    }
    *dialogs << dialog->objectName();
    *captions << dialog->windowTitle();
    // The next step is armed before the click because clicking may end this dialog and open the
    // next modal one, which that timer will then find. A name with no matching button is dropped
    // without a click.
    const QString button = buttons.takeFirst();
    pressInTurn(buttons, dialogs, captions);
    if (auto* press = dialog->findChild<QPushButton*>(button)) press->click();
  });
}

}  // namespace

class NotebookWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // One Tterminplan is reused for every showing, and each of the five buttons must make ask return
  // its own ReminderChoice.
  void reminderButtonsGiveTheirChoice() {
    Tterminplan dialog;
    const ReminderRow row{"14-03-2011", "80,00", "JEDZENIE  ", "chleb"};
    const std::pair<const char*, ReminderChoice> buttons[] = {
        {"dopisz", ReminderChoice::Transfer}, {"usun", ReminderChoice::Delete},
        {"edytuj", ReminderChoice::Edit},     {"pozostaw", ReminderChoice::Leave},
        {"przerwij", ReminderChoice::Stop},
    };
    for (const auto& [name, expected] : buttons) {
      ReminderChoice choice = ReminderChoice::Leave;
      testing_support::answerModalDialog(
          "Tterminplan",
          [name = name](QDialog* shown) { shown->findChild<QPushButton*>(name)->click(); },
          [&] { choice = dialog.ask(row); });
      QCOMPARE(choice, expected);
    }
    // Escape and the close box end differently: Escape gives Stop, while closing the window gives
    // Leave.
    ReminderChoice choice = ReminderChoice::Leave;
    testing_support::answerModalDialog(
        "Tterminplan", [](QDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); },
        [&] { choice = dialog.ask(row); });
    QCOMPARE(choice, ReminderChoice::Stop);
    testing_support::answerModalDialog(
        "Tterminplan", [](QDialog* shown) { shown->close(); }, [&] { choice = dialog.ask(row); });
    QCOMPARE(choice, ReminderChoice::Leave);  // the close box leaves the row

    // The grid holds just the one row passed to ask. Column 1 shows the amount as given, and
    // column 3, headed "Opis", shows the description.
    auto* grid = dialog.findChild<QTableView*>("StringGrid1");
    QAbstractItemModel* model = grid->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Opis"));
    QCOMPARE(model->index(0, 1).data().toString(), QString("80,00"));
    QCOMPARE(model->index(0, 3).data().toString(), QString("chleb"));

    // Group names are shown whole; the description gives up the room.
    const QString longGroup = QString::fromUtf8("WYPOSAŻENIE MIESZKANIA");
    // The group name is converted from QString into the form ReminderRow stores, so a name with
    // non-ASCII letters can be passed.
    const ReminderRow longRow{"14-03-2011", "80,00", common::ui::fromQt(longGroup), "chleb"};
    testing_support::answerModalDialog(
        "Tterminplan", [](QDialog* shown) { shown->close(); }, [&] { dialog.ask(longRow); });
    // The group column must be wider than the name's advance in the grid's own font, so the name
    // is never clipped.
    QVERIFY(grid->columnWidth(2) > grid->fontMetrics().horizontalAdvance(longGroup));
    // Columns 2 and 3 keep a fixed total of 475 pixels, so whatever the group column gains is
    // taken from the description.
    QCOMPARE(grid->columnWidth(2) + grid->columnWidth(3), 64 + 411);
  }

  // Tshowlistazakupow is a non-modal window that stays above others, so showList returns at once
  // with the window visible.
  void viewerStaysOnTopAndShowsTheItemsFromTheTop() {
    budget::ui::Tshowlistazakupow viewer;
    QVERIFY(viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!viewer.isModal());
    ShoppingList list;
    // The items sit at indices 4 and 8 with gaps around them. showList must pack the non-empty
    // items into the top rows in their order, while the grid still has 100 rows.
    list.items[4] = "chleb";
    list.items[8] = "mleko";
    viewer.showList(list);
    QVERIFY(viewer.isVisible());
    QAbstractItemModel* model = viewer.grid()->model();
    QCOMPARE(model->rowCount(), 100);
    QCOMPARE(model->index(0, 0).data().toString(), QString("chleb"));
    QCOMPARE(model->index(1, 0).data().toString(), QString("mleko"));
    QCOMPARE(model->index(2, 0).data().toString(), QString());
    viewer.resize(300, 200);
    // The single column follows the window's width: at 300 pixels wide it is 280 pixels.
    QCOMPARE(viewer.grid()->columnWidth(0), 280);
    // The grid's first action copies the non-empty items to the clipboard, joined by newlines with
    // no trailing newline.
    viewer.grid()->actions().first()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("chleb\nmleko"));
    viewer.close();
  }

  // Tlistazakupow edits the ShoppingList it is given by reference. The checks run inside run's
  // modal loop through answerModalDialog.
  void editorGridStoresEveryKeystroke() {
    ShoppingList list;
    list.items[0] = "chleb";
    testing_support::ScriptedMessages messages;
    budget::ui::Tlistazakupow editor(list, messages);
    // QAbstractItemModelTester checks the model's signals and consistency during every edit below.
    QAbstractItemModelTester tester(editor.grid()->model());
    testing_support::answerModalDialog(
        "Tlistazakupow",
        [&](QDialog*) {
          QTableView* grid = editor.grid();
          // Column 0 holds the row number with a dot and a space; column 1 holds the item.
          QCOMPARE(grid->model()->index(0, 0).data().toString(), QString("1. "));
          QCOMPARE(grid->model()->index(0, 1).data().toString(), QString("chleb"));
          const QModelIndex third = grid->model()->index(2, 1);
          // Making the third item cell current must open a QLineEdit inside the grid, which
          // findChild then finds.
          grid->setCurrentIndex(third);
          auto* cell = grid->findChild<QLineEdit*>();
          QVERIFY(cell != nullptr);
          QTest::keyClicks(cell, "  mleko ");
          // Each keystroke is already stored in list.items[2], trimmed, before Enter commits the
          // edit.
          QCOMPARE(list.items[2].str(), std::string("mleko"));  // before Enter
          QTest::keyClick(cell, Qt::Key_Return);
          // After Enter the cell still shows the text exactly as typed, while the list holds it
          // trimmed.
          QCOMPARE(grid->model()->index(2, 1).data().toString(), QString("  mleko "));
          // "porzadkuj" closes the gap at index 1, so "mleko" moves from index 2 up to just after
          // "chleb".
          editor.findChild<QPushButton*>("porzadkuj")->click();
          QCOMPARE(list.items[1].str(), std::string("mleko"));
        },
        [&] { editor.run(); });
  }

  void notesWindowStoresTheNoteItLeaves() {
    testing_support::FixedFormats fixed;  // today 15-03-2011
    testing_support::ScriptedMessages messages;
    Notes notes;
    // Only slot 29 is filled, so pressing "prev" on the first note must wrap round to note 30.
    notes[29] = {"ostatnia", "01-01-2011"};
    budget::ui::Tnotatnik window(notes, fixed.formats, messages);
    testing_support::answerModalDialog(
        "Tnotatnik",
        [&](QDialog* shown) {
          auto* number = shown->findChild<QLineEdit*>("ilosc_n");
          auto* text = shown->findChild<QPlainTextEdit*>("notatka");
          // ilosc_n shows the 1-based number of the note on show.
          QCOMPARE(number->text(), QString("1"));
          text->setPlainText("chleb\nmasło");
          // Leaving note 1 stores its text in slot 0 before slot 29 is shown.
          shown->findChild<QPushButton*>("prev")->click();
          QCOMPARE(number->text(), QString("30"));
          QCOMPARE(text->toPlainText(), QString("ostatnia"));
          // The editor cuts text to 255 characters, so 300 characters become 255.
          text->setPlainText(QString(300, 'x'));  // more than a note holds
          QCOMPARE(text->toPlainText().size(), 255);
          // Escape ends run while note 30 is on show, so slot 29 is stored with its text at the
          // 255-character limit.
          QTest::keyClick(text, Qt::Key_Escape);
        },
        [&] { window.run(); });
    // The stored text of slot 0 has CRLF line ends, and its date is the fixed today that
    // FixedFormats gives.
    QCOMPARE(notes[0].text.str(), std::string("chleb\r\nmas\xb3o"));
    QCOMPARE(notes[0].date.str(), std::string("15-03-2011"));
    QCOMPARE(notes[29].text.size(), std::size_t{255});
  }

  // However the user moved the last one, every reminder comes up centred
  // on the main window.
  void remindersComeUpCentredOnTheMainWindow() {
    // The main window is placed away from the origin with a known size, so its centre differs from
    // the screen's.
    QWidget mainWindow;
    mainWindow.setGeometry(150, 120, 900, 640);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    testing_support::FixedFormats fixed;
    budget::ui::Tshownotatka note(fixed.formats, &mainWindow);
    Tterminplan reminder(&mainWindow);
    const ReminderRow row{"10-03-2011", "50,00", "ODZIEZ", "buty"};
    QList<QPoint> centres;
    // Each showing's centre is recorded, and the dialog is then moved to 0,0 before it closes. A
    // later showing that reused the old position would then fail the check.
    const auto moveAwayAndClose = [&centres](QDialog* shown) {
      centres << shown->frameGeometry().center();
      shown->move(0, 0);
      shown->close();
    };
    // Two rounds show each dialog twice, so the second showing of each comes after it was moved
    // away.
    for (int round = 0; round < 2; ++round) {
      testing_support::answerModalDialog("Tshownotatka", moveAwayAndClose,
                                         [&] { note.showNote(1, {"czynsz", "10-03-2011"}); });
      // The pair {2, 3} puts the reminder's place among the due items into its caption, as the
      // check below shows.
      testing_support::answerModalDialog("Tterminplan", moveAwayAndClose,
                                         [&] { reminder.ask(row, {2, 3}); });
    }
    QCOMPARE(reminder.windowTitle(), QString("Przypomnienie (2 z 3)"));
    // Four centres are expected: two dialogs, each shown twice.
    QCOMPARE(centres.size(), 4);
    // A Manhattan distance of 4 allows a pixel of rounding on each axis for both centres.
    for (const QPoint& centre : centres) {
      // QRect::center() rounds both ways by a pixel.
      QVERIFY2((centre - mainWindow.frameGeometry().center()).manhattanLength() <= 4,
               qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
    }
  }

  // Opening this database must show three items in turn: one note, then the two planned expenses
  // dated before the fixed today.
  void openingShowsTheDueNoteThenTheDuePlannedExpense() {
    testing_support::TempDir dir;
    testing_support::FixedClock clock;  // 15-03-2011
    const std::string header = dir.dir() + "dom.gwb";
    const DatabasePath path = splitDatabasePath(header);
    auto db = std::make_unique<BudgetDatabase>();
    db->periodCount = 1;
    resetGroupNames(db->groupNames);
    db->periodEntry(1).dates = "01-01-2011brak";
    auto period = std::make_unique<PeriodData>();
    period->ledger(LedgerKind::Planowanie).append({"10-03-2011", 50, 2, "buty"});
    period->ledger(LedgerKind::Planowanie).append({"11-03-2011", 60, 2, "kurtka"});
    writePeriodFile(periodFilePath(path, 1), *period);
    writeHeader(header, *db);
    Notes notes;
    // The note's date is the empty date mask, and opening is still expected to show the note.
    notes[1] = {"zapłacić czynsz", "  -  -    "};
    // The notes go into the database's .snt side file, encoded with encodeNotes and written
    // atomically.
    common::writeFileAtomically(path.file(".snt"), encodeNotes(notes));

    budget::ui::TmainSetup setup;
    // All four program folders are the temporary directory, so nothing outside it is read or
    // written.
    setup.folders = {dir.path(), dir.path(), dir.path(), dir.path()};
    setup.clock = &clock;
    budget::ui::Tmain window(setup);
    QStringList dialogs;
    QStringList captions;
    // The presses are armed before open because open blocks in each modal dialog in turn.
    pressInTurn({"usun", "usun", "przerwij"}, &dialogs, &captions);
    window.lifecycle().open(header);
    // The note comes first, then the planned rows in ledger order. Each caption counts its place
    // among all three items.
    QCOMPARE(dialogs, (QStringList{"Tshownotatka", "Tterminplan", "Tterminplan"}));
    QCOMPARE(captions,
             (QStringList{"Notatka (1 z 3)", "Przypomnienie (2 z 3)", "Przypomnienie (3 z 3)"}));
    // "usun" on the note empties notes[1]'s text.
    QVERIFY(window.session().notes[1].text.empty());
    const Ledger& planned = window.session().period().ledger(LedgerKind::Planowanie);
    // "usun" removed "buty"; "przerwij" then stopped at "kurtka", so that row is kept.
    QCOMPARE(planned.count(), 1);
    QCOMPARE(planned.row(0).description.str(), std::string("kurtka"));
    // Removing a ledger row marks the period as modified.
    QVERIFY(window.session().periodModified);
  }
};

QTEST_MAIN(NotebookWindowsTest)
#include "notebook_test.moc"

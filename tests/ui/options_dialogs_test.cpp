// Smoke tests of the database options dialogs under the offscreen platform:
// each dialog is filled from the database, edited like a user would and
// closed, and the database shows the result.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "budget/assistants/dictionary_editing.h"
#include "budget/assistants/ui/opis_edycja.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/crypto/container.h"
#include "budget/mainwin/database_options.h"
#include "budget/mainwin/ui/qt_options_interaction.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/ui/message_dialogs.h"
#include "tests/core/crypto/crypto_fakes.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;

// A button of the dialog itself, not of one of its sub-dialogs.
QPushButton* button(QWidget* dialog, const char* name) {
  // findChildren also returns buttons inside sub-dialogs parented to this one, such as the new
  // period dialog's own "ok". Each such dialog is its own window, so comparing window() keeps only
  // the dialog's own button. It returns null when none matches, and callers click the result
  // straight away.
  for (QPushButton* candidate : dialog->findChildren<QPushButton*>(name)) {
    if (candidate->window() == dialog) return candidate;
  }
  return nullptr;
}

// Returns the first descendant of that type and name, searching sub-dialogs too. Callers use the
// result unchecked, so a wrong name ends the test with a null dereference.
template <typename Widget>
Widget* field(QWidget* dialog, const char* name) {
  return dialog->findChild<Widget*>(name);
}

// Runs the check on the modal dialog once it is shown.
void onModal(std::function<void(QWidget*)> check) {
  // A zero timer fires only once an event loop runs, and the dialog's exec() is that loop. So this
  // must be queued before the blocking call that shows the dialog; the check then sees that dialog
  // as the active modal widget. Checks that open a sub-dialog queue their own onModal first for
  // the same reason.
  QTimer::singleShot(0, [check] { check(QApplication::activeModalWidget()); });
}

void acceptModal() {
  // The cast yields null if the active modal widget is not a QDialog, and the call then crashes.
  onModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
}

// A database of two periods on disk with period 2 loaded.
struct Database {
  // Each test builds its own instance, so every test starts from the same two periods whatever
  // earlier tests changed.
  Database() {
    session.path = splitDatabasePath(dir.dir() + "dom.gwb");
    BudgetDatabase& db = session.db();
    db.ownerName = "Jan";
    db.createdDate = "01-01-2011";
    db.periodCount = 2;
    resetGroupNames(db.groupNames);
    // One empty period object is written to both period files.
    const auto empty = std::make_unique<PeriodData>();
    for (int p = 1; p <= 2; ++p) {
      db.periodEntry(p).dates = "01-01-2011brak";
      db.periodEntry(p).name = "okres " + std::to_string(p);
      writePeriodFile(periodFilePath(session.path, p), *empty);
    }
    // The header is written after both period entries are filled, so onDisk() sees both names.
    writeHeader(session.path.file(".gwb"), db);
    // Period 2 is the loaded one, which is why the period list opens on "okres 2".
    session.currentPeriod = 2;
    session.databaseOpen = true;
  }

  std::unique_ptr<BudgetDatabase> onDisk() const {
    auto db = std::make_unique<BudgetDatabase>();
    // Reads the header into a fresh object, so checks see what reached the file and not the
    // session's in-memory copy.
    readHeader(session.path.file(".gwb"), *db);
    return db;
  }

  // The temporary directory is declared first, so it is destroyed last, after the session whose
  // path points into it.
  testing_support::TempDir dir;
  testing_support::FixedFormats clock;
  Session session;
};

}  // namespace

class OptionsDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void optionsDialogShowsTheDatabaseAndStoresOnOk() {
    Database base;
    common::ui::QtMessageDialogs messages(nullptr);
    ui::QtOptionsInteraction interaction(nullptr, messages, [] {});
    // Queued before runDatabaseOptions, which blocks in the dialog until a button closes it.
    onModal([](QWidget* dialog) {
      QCOMPARE(dialog->objectName(), QString("Topcjebazy"));
      QCOMPARE(dialog->windowTitle(), QString("Opcje bazy danych"));
      QCOMPARE(field<QLineEdit>(dialog, "uzytkownik")->text(), QString("Jan"));
      QCOMPARE(field<QLineEdit>(dialog, "iloscokresow")->text(), QString("2"));
      auto* periods = field<QComboBox>(dialog, "biezacyokres");
      QCOMPARE(periods->count(), 2);
      QCOMPARE(periods->currentText(), QString("okres 2"));
      field<QLineEdit>(dialog, "uzytkownik")->setText("Zażółć");
      field<QCheckBox>(dialog, "czypytac")->setChecked(true);
      button(dialog, "ok")->click();
    });
    QCOMPARE(runDatabaseOptions(base.session, base.clock.formats, interaction, false),
             OptionsOutcome::Ok);
    const auto disk = base.onDisk();
    // The owner is kept in CP1250; converting it back shows that Polish letters typed as UTF-8
    // survive the write and the read.
    QCOMPARE(QString::fromStdString(common::cp1250ToUtf8(disk->ownerName)), QString("Zażółć"));
    QVERIFY(disk->askBeforeDelete);
  }

  void addPeriodRefillsTheListAndCancelKeepsTheOwner() {
    Database base;
    common::ui::QtMessageDialogs messages(nullptr);
    ui::QtOptionsInteraction interaction(nullptr, messages, [] {});
    // Names are held in CP1250, so the literal goes through common::cp. The new period dialog then
    // proposes "styczeń 2011" and quotes this name in its group box.
    base.session.db().periodEntry(2).name = common::cp("grudzień 2010");
    onModal([](QWidget* dialog) {
      field<QLineEdit>(dialog, "uzytkownik")->setText("Inny");
      // The new period's dialog proposes the next month and every box
      // ticked; "&OK" waits for a name.
      onModal([](QWidget* newPeriod) {
        QCOMPARE(newPeriod->objectName(), QString("Tnowyokres"));
        auto* name = field<QLineEdit>(newPeriod, "nazwa");
        QCOMPARE(name->text(), QString("styczeń 2011"));
        QCOMPARE(name->maxLength(), 40);
        for (const char* box : {"salda", "dlugi", "plany"}) {
          QVERIFY(field<QCheckBox>(newPeriod, box)->isChecked());
        }
        QVERIFY(newPeriod->findChild<QGroupBox*>()->title().contains("grudzień 2010"));
        // A name of blanks only counts as no name, so OK stays disabled until real text is typed.
        name->setText("  ");
        QVERIFY(!button(newPeriod, "ok")->isEnabled());
        name->setText("Styczeń w nowym domu");
        field<QCheckBox>(newPeriod, "plany")->setChecked(false);
        // Queued before OK, since the click leads to this message box, whose own event loop then
        // runs the queued accept.
        acceptModal();  // "Dodano nowy okres"
        button(newPeriod, "ok")->click();
      });
      // click() returns only after the new period dialog and its message close. So the list
      // checked below is already refilled: three periods, with the new one at index 2 selected.
      button(dialog, "dodajokres")->click();
      auto* periods = field<QComboBox>(dialog, "biezacyokres");
      QCOMPARE(periods->count(), 3);
      QCOMPARE(periods->currentIndex(), 2);
      QCOMPARE(periods->currentText(), QString("Styczeń w nowym domu"));
      QCOMPARE(field<QLineEdit>(dialog, "iloscokresow")->text(), QString("3"));
      button(dialog, "anuluj")->click();
    });
    // Cancel gives Cancelled and leaves the owner "Jan" in memory, yet the period count is 3 in
    // memory and on disk: adding a period is stored at once and Cancel does not undo it.
    QCOMPARE(runDatabaseOptions(base.session, base.clock.formats, interaction, false),
             OptionsOutcome::Cancelled);
    QCOMPARE(int(base.session.db().periodCount), 3);
    QCOMPARE(base.session.db().ownerName.str(), std::string("Jan"));
    QCOMPARE(int(base.onDisk()->periodCount), 3);
  }

  void renamedPeriodStaysSelectedForTheNextButton() {
    Database base;
    common::ui::QtMessageDialogs messages(nullptr);
    ui::QtOptionsInteraction interaction(nullptr, messages, [] {});
    onModal([](QWidget* dialog) {
      auto* periods = field<QComboBox>(dialog, "biezacyokres");
      periods->setCurrentIndex(0);
      // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so the
      // test emits it to make the dialog act on the first period.
      emit periods->activated(0);
      onModal([](QWidget* name) {
        QCOMPARE(name->objectName(), QString("Tnazwaokresu"));
        field<QLineEdit>(name, "nazwa")->setText("styczeń");
        qobject_cast<QDialog*>(name)->accept();
      });
      // After the rename the combo stays on index 0 and shows the new name, so the delete below
      // removes the renamed period.
      button(dialog, "zmiennazwe")->click();
      QCOMPARE(periods->currentIndex(), 0);
      QCOMPARE(periods->currentText(), QString("styczeń"));
      // "Usunąć okres ?" and "Czy zapisać zmiany ..." both answered "Tak".
      onModal([](QWidget* question) {
        // The save question appears only after the first "tak" is clicked, so its answer is queued
        // inside the first check, before that click.
        onModal([](QWidget* save) { save->findChild<QPushButton*>("tak")->click(); });
        question->findChild<QPushButton*>("tak")->click();
      });
      button(dialog, "usunokres")->click();
      QCOMPARE(periods->count(), 1);
      QCOMPARE(periods->itemText(0), QString("okres 2"));
      button(dialog, "anuluj")->click();
    });
    // The outcome is not checked; the deletion is already written. One period is left, now number
    // 1 and still named "okres 2".
    runDatabaseOptions(base.session, base.clock.formats, interaction, false);
    QCOMPARE(int(base.onDisk()->periodCount), 1);
    QCOMPARE(base.onDisk()->periodEntry(1).name.str(), std::string("okres 2"));
  }

  void renameAloneIsKeptAfterAnuluj() {
    Database base;
    common::ui::QtMessageDialogs messages(nullptr);
    ui::QtOptionsInteraction interaction(nullptr, messages, [] {});
    onModal([](QWidget* dialog) {
      onModal([](QWidget* name) {
        field<QLineEdit>(name, "nazwa")->setText("luty");
        qobject_cast<QDialog*>(name)->accept();
      });
      button(dialog, "zmiennazwe")->click();
      button(dialog, "anuluj")->click();
    });
    // Cleared first, so a true value afterwards can only come from the rename.
    base.session.periodModified = false;
    runDatabaseOptions(base.session, base.clock.formats, interaction, false);
    // The rename of the loaded period 2 survives Anuluj, while the owner field in the earlier test
    // did not.
    QCOMPARE(base.session.db().periodEntry(2).name.str(), std::string("luty"));
    QVERIFY(base.session.periodModified);
  }

  void groupEditorEditsInPlaceAndStoresPaddedNames() {
    Database base;
    common::ui::QtMessageDialogs messages(nullptr);
    ui::QtOptionsInteraction interaction(nullptr, messages, [] {});
    onModal([](QWidget* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Grupy wydatków"));
      auto* grid = field<QTableWidget>(dialog, "grupy");
      // Sixty rows; row 30 shows number 31 and the name "INNE16".
      QCOMPARE(grid->rowCount(), 60);
      QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Nr"));
      QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Nazwa"));
      QCOMPARE(grid->item(30, 0)->text(), QString("31"));
      QCOMPARE(grid->item(30, 1)->text(), QString("INNE16"));
      grid->setCurrentCell(1, 1);
      grid->editItem(grid->item(1, 1));
      // editItem opens the delegate's line editor as a child of the grid, which is found here by
      // type.
      auto* editor = grid->findChild<QLineEdit*>();
      QVERIFY(editor);
      editor->selectAll();
      QTest::keyClicks(editor, "KOTY");
      // Return ends the edit without closing the dialog.
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();  // the delegate commits the edit queued
      QCOMPARE(grid->item(1, 1)->text(), QString("KOTY"));
      QVERIFY(dialog->isVisible());
      // Setting the item's text bypasses the editor; this name is longer than a stored name may
      // be.
      grid->item(59, 1)->setText("ZWIERZĘTA DOMOWE");
      button(dialog, "ok")->click();
    });
    QVERIFY(runGroupEditor(base.session, interaction));
    const GroupNames& names = base.session.db().groupNames;
    // Stored names are ten characters wide: "KOTY" gains six blanks, and "ZWIERZĘTA DOMOWE" is cut
    // to "ZWIERZĘTA " (nine letters and a blank). Grid rows 1 and 59 land in names[2] and
    // names[61].
    QCOMPARE(names[2].str(), std::string("KOTY      "));
    QCOMPARE(common::cp1250ToUtf8(names[61]), std::string("ZWIERZĘTA "));
    QVERIFY(base.session.periodModified);
  }

  void passwordNeedsAMatchingConfirmation() {
    common::ui::QtMessageDialogs messages(nullptr);
    ui::QtOptionsInteraction interaction(nullptr, messages, [] {});
    int mismatches = 0;
    // The mismatch box is answered by this timer polling every 10 ms. The password dialog itself
    // fails the QMessageBox cast and is left alone. The timer stops when it goes out of scope at
    // the end of the test.
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&mismatches] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++mismatches;
        QCOMPARE(box->text(), QString("   Potwierdzenie nie zgadza się z podanym hasłem   "));
        box->accept();
      }
    });
    closer.start();
    onModal([](QWidget* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Podanie hasła dostępu do danych"));
      // The caption is measured in bold, and the dialog must be wider than that by more than 100
      // pixels.
      QFont title = dialog->font();
      title.setBold(true);
      QVERIFY2(dialog->width() > QFontMetrics(title).horizontalAdvance(dialog->windowTitle()) + 100,
               "the title bar has room for the whole caption");
      auto* confirmation = field<QLineEdit>(dialog, "potwierdzenie");
      field<QLineEdit>(dialog, "haslo")->setText("abc");
      confirmation->setText("abd");
      // With "abd" against "abc", Return shows the mismatch box and keeps the dialog open. The
      // second Return, with matching text, closes it.
      QTest::keyClick(confirmation, Qt::Key_Return);
      QVERIFY(dialog->isVisible());
      confirmation->setText("abc");
      QTest::keyClick(confirmation, Qt::Key_Return);
    });
    const auto typed = interaction.askNewPassword(common::cp("Podanie hasła dostępu do danych"));
    // Exactly one mismatch box came up, and the password returned is the one typed twice.
    QCOMPARE(mismatches, 1);
    QVERIFY(typed.has_value());
    QCOMPARE(*typed, std::string("abc"));
  }

  // "Szyfruj bazę hasłem" waits for a password; ticked, it asks the password
  // again (up to 64 characters) and leaves every file sealed.
  void encryptionOptionAsksThePasswordAgain() {
    Database base;
    common::ui::QtMessageDialogs messages(nullptr);
    ui::QtOptionsInteraction interaction(nullptr, messages, [] {});
    crypto::DatabaseEncryption encryption(base.session, interaction, messages,
                                          testing_support::kCheapKdf);
    onModal([](QWidget* dialog) {
      QVERIFY(!field<QCheckBox>(dialog, "szyfruj")->isEnabled());
      QVERIFY(field<QLabel>(dialog, "szyfrujHint")->text().contains("nie da się odzyskać"));
      button(dialog, "anuluj")->click();
    });
    // With no password in the database the option is disabled, and only the hint tells of it.
    runDatabaseOptions(base.session, base.clock.formats, interaction, false, &encryption);

    // The password is set in memory only; the next run offers encryption with it.
    base.session.db().password = "tajne";
    // The closing message comes after the rewrite's own event loops: it is
    // answered whenever it is up.
    QStringList messagesShown;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&messagesShown] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal->objectName() == "Tdinformacja") {
        // The label text is collected so the test can check afterwards that exactly one message,
        // about encryption, came up.
        messagesShown << modal->findChild<QLabel*>("komunikat")->text();
        qobject_cast<QDialog*>(modal)->accept();
      }
    });
    closer.start();
    onModal([](QWidget* dialog) {
      auto* option = field<QCheckBox>(dialog, "szyfruj");
      QVERIFY(option->isEnabled());
      QVERIFY(!option->isChecked());
      onModal([](QWidget* prompt) {
        QCOMPARE(prompt->objectName(), QString("Tpodajhaslo"));
        auto* typed = field<QLineEdit>(prompt, "haslo1");
        QCOMPARE(typed->maxLength(), 64);
        typed->setText("tajne");
        qobject_cast<QDialog*>(prompt)->accept();
      });
      // click() blocks in the password prompt queued above and returns with the box ticked once
      // the prompt is accepted.
      option->click();
      QVERIFY(option->isChecked());
      button(dialog, "anuluj")->click();
    });
    // Anuluj closes the dialog, but the encryption is already done: the session holds a key and
    // each file named below reads as sealed.
    runDatabaseOptions(base.session, base.clock.formats, interaction, false, &encryption);
    QCOMPARE(messagesShown.size(), 1);
    QVERIFY(messagesShown.front().contains("zaszyfrowana"));
    QVERIFY(base.session.key());
    for (const char* extension : {".gwb", ".0", ".1"}) {
      QVERIFY(crypto::looksSealed(common::readWholeFile(base.session.path.file(extension))));
    }
  }

  void copyTargetIsChosenBeforeCopying() {
    common::ui::QtMessageDialogs messages(nullptr);
    ui::QtOptionsInteraction interaction(nullptr, messages, [] {});
    onModal([](QWidget* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Kopiuj wydatki planowane do wskazanego okresu"));
      QVERIFY(field<QCheckBox>(dialog, "przeniesc")->isChecked());
      // The copy button waits for a period to be picked, and moving is ticked by default.
      QVERIFY(!button(dialog, "kopiuj")->isEnabled());
      // Row 1 of the two names passed in is "okres 3"; the choice reports position 1, the row, not
      // the 3 in the name.
      field<QListWidget>(dialog, "okresy")->setCurrentRow(1);
      field<QCheckBox>(dialog, "przeniesc")->setChecked(false);
      button(dialog, "kopiuj")->click();
    });
    const auto choice = interaction.choosePlannedCopyTarget({"okres 1", "okres 3"});
    QVERIFY(choice.has_value());
    QCOMPARE(choice->position, 1);
    QVERIFY(!choice->removeFromCurrent);
  }

  void dictionaryEditorAddsAndWritesOnOk() {
    Database base;
    // Two words, plain ASCII, so they need no CP1250 conversion.
    base.session.dictionary = {"chleb", "mleko"};
    common::ui::QtMessageDialogs messages(nullptr);
    ui::TopisEdycja editor(messages);
    onModal([](QWidget* dialog) {
      auto* list = field<QListWidget>(dialog, "opisDict");
      QCOMPARE(list->count(), 2);
      list->setCurrentRow(1);
      // The click on the item's centre copies its text into "opis".
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(1)).center());
      QCOMPARE(field<QLineEdit>(dialog, "opis")->text(), QString("mleko"));
      field<QLineEdit>(dialog, "opis")->setText("masło");
      // "wstaw" inserts the edited text at the selected row, pushing "mleko" down.
      button(dialog, "wstaw")->click();
      QCOMPARE(list->item(1)->text(), QString("masło"));
      button(dialog, "ok")->click();
    });
    // The dictionary changes only through OK; it then holds three words, with the new one at index
    // 1 in CP1250.
    QVERIFY(editDescriptionDictionary(base.session, editor));
    QCOMPARE(base.session.dictionary.size(), std::size_t(3));
    QCOMPARE(base.session.dictionary[1], common::cp("masło"));
  }
};

QTEST_MAIN(OptionsDialogsTest)
#include "options_dialogs_test.moc"

// The entry dialogs on screen, driven through the ledger tabs: what each
// shows when opened, that Enter confirms and Esc cancels, the debt dialog's
// date check and return line, the mirror box, the transfer's close box and
// the account description.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "budget/ledgers/ui/ledger_tabs.h"
#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/scripted_messages.h"

using budget::LedgerKind;
using budget::ui::LedgerTabs;

namespace {

// Forwards unchanged to testing_support::answerModalDialog: the dialog's name, the answer to run
// on it, and the action that opens it.
void answerDialog(const QString& dialogName, const std::function<void(QDialog*)>& answer,
                  const std::function<void()>& action) {
  testing_support::answerModalDialog(dialogName, answer, action);
}

// findChild returns null when no child has the name, which blankDateFieldBecomesToday uses to show
// the income dialog has no group combo.
QLineEdit* edit(QDialog* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name); }
QComboBox* combo(QDialog* dialog, const char* name) { return dialog->findChild<QComboBox*>(name); }

// Replaces a field's text by typing it key by key, so masks and validators judge it as they would
// a user's keys; the cursor goes to the start first so a masked field fills from its first place.
void typeInto(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Home);
  field->clear();
  QTest::keyClicks(field, text);
}

}  // namespace

class LedgerDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each slot gets a fresh session, messages and tabs, so ledgers and the date a dialog remembers
  // never carry over; the dictionary gives the description combo its two entries.
  void init() {
    session_ = std::make_unique<budget::Session>();
    session_->databaseOpen = true;
    budget::resetGroupNames(session_->db().groupNames);
    session_->dictionary = {common::cp("zakupy"), common::cp("czynsz")};
    messages_ = std::make_unique<testing_support::ScriptedMessages>();
    tabs_ = std::make_unique<LedgerTabs>(*session_, fixed_.formats, *messages_, nullptr);
  }

  void cleanup() {
    // The tabs go first, as they were built over the session and the messages: the reverse of the
    // order in init.
    tabs_.reset();
    messages_.reset();
    session_.reset();
  }

  // Under fixed_ today is 15-03-2011, which the date field offers; the expense dialog lists 60
  // groups with the first chosen.
  void expenseDialogOffersTodayAndReadsTheAmountBack() {
    answerDialog(
        "Tedycjarozchod",
        [](QDialog* dialog) {
          QCOMPARE(dialog->windowTitle(), QString("Rozchód"));
          QCOMPARE(edit(dialog, "data")->displayText(), QString("15-03-2011"));
          QCOMPARE(edit(dialog, "wartosc")->text(), QString());
          QCOMPARE(combo(dialog, "grupa")->count(), 60);
          QCOMPARE(combo(dialog, "grupa")->currentIndex(), 0);
          QCOMPARE(combo(dialog, "opis")->count(), 2);
          // The eight digits fill the mask's places, giving 02-03-2011.
          typeInto(edit(dialog, "data"), "02032011");
          // The test expects 12.34 stored, so the third decimal counts for nothing.
          typeInto(edit(dialog, "wartosc"), "12,345");
          // Group index 30 is stored as code 32; the mirror combo in the bank dialog keeps the
          // same offset of two.
          combo(dialog, "grupa")->setCurrentIndex(30);
          // A 45-character description is stored cut to 40 characters.
          combo(dialog, "opis")->setEditText(QString(45, 'x'));
          // Return in the amount field confirms as OK would.
          QTest::keyClick(edit(dialog, "wartosc"), Qt::Key_Return);
        },
        [&] { tabs_->addRow(LedgerKind::Rozchod); });

    const auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    QCOMPARE(expenses.count(), 1);
    QCOMPARE(expenses.row(0).date.str(), std::string("02-03-2011"));
    QCOMPARE(expenses.row(0).amount, 12.34);
    QCOMPARE(int(expenses.row(0).code), 32);
    QCOMPARE(expenses.row(0).description.str(), std::string(40, 'x'));
    QVERIFY(session_->periodModified);

    // The next addition offers the date the dialog was closed with; Esc cancels.
    answerDialog(
        "Tedycjarozchod",
        [](QDialog* dialog) {
          QCOMPARE(edit(dialog, "data")->displayText(), QString("02-03-2011"));
          QTest::keyClick(edit(dialog, "wartosc"), Qt::Key_Escape);
        },
        [&] { tabs_->addRow(LedgerKind::Rozchod); });
    QCOMPARE(expenses.count(), 1);
  }

  // The refusal comes as a nested modal Tdinformacja, answered inside the outer answer while the
  // entry dialog waits in its own loop.
  void unreadableAmountKeepsTheDialogOpen() {
    bool refused = false;
    answerDialog(
        "Tedycjaprzychod",
        [&](QDialog* dialog) {
          typeInto(edit(dialog, "wartosc"), "12 zl");
          testing_support::answerModalDialog(
              "Tdinformacja",
              [&](QDialog* info) {
                // The text is only recorded here: a QVERIFY in this lambda would merely return
                // from it, so the check is made once the outer call is over.
                refused = info->findChild<QLabel*>("komunikat")->text() == "Niepoprawna kwota";
                info->accept();
              },
              [&] { QTest::keyClick(edit(dialog, "wartosc"), Qt::Key_Return); });
          QVERIFY(dialog->isVisible());
          // After the message the focus is back in the amount, ready for the correction.
          QCOMPARE(dialog->focusWidget(), edit(dialog, "wartosc"));
          // Spaces between digit groups are accepted: "1 234,50" is stored as 1234.5.
          typeInto(edit(dialog, "wartosc"), "1 234,50");
          QTest::keyClick(edit(dialog, "wartosc"), Qt::Key_Return);
        },
        [&] { tabs_->addRow(LedgerKind::Przychod); });
    QVERIFY(refused);
    const auto& income = session_->period().ledger(LedgerKind::Przychod);
    QCOMPARE(income.count(), 1);
    QCOMPARE(income.row(0).amount, 1234.5);
  }

  // A date the calendar has not, or one typed only in part, is refused
  // like an unreadable amount: nothing is stored until it is mended.
  void impossibleOrHalfTypedDateKeepsTheDialogOpen() {
    QStringList refusals;
    answerDialog(
        "Tedycjarozchod",
        [&](QDialog* dialog) {
          typeInto(edit(dialog, "wartosc"), "12,50");
          // 31 Feb 2011 does not exist and "1503" leaves the year blank; each is refused with the
          // same message and the focus put on the date, though Return was pressed in the amount.
          for (const char* typed : {"31022011", "1503"}) {
            edit(dialog, "data")->clear();
            typeInto(edit(dialog, "data"), typed);
            testing_support::answerModalDialog(
                "Tdinformacja",
                [&](QDialog* info) {
                  refusals << info->findChild<QLabel*>("komunikat")->text();
                  info->accept();
                },
                [&] { QTest::keyClick(edit(dialog, "wartosc"), Qt::Key_Return); });
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->focusWidget(), edit(dialog, "data"));
          }
          edit(dialog, "data")->clear();
          typeInto(edit(dialog, "data"), "28022011");
          QTest::keyClick(edit(dialog, "wartosc"), Qt::Key_Return);
        },
        [&] { tabs_->addRow(LedgerKind::Rozchod); });
    // Exactly two refusals, one per bad date, come before the mended date is stored.
    QCOMPARE(refusals, QStringList({"Niepoprawna data", "Niepoprawna data"}));
    const auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    QCOMPARE(expenses.count(), 1);
    QCOMPARE(expenses.row(0).date.str(), std::string("28-02-2011"));
  }

  void blankDateFieldBecomesToday() {
    answerDialog(
        "Tedycjaprzychod",
        [](QDialog* dialog) {
          QVERIFY(!combo(dialog, "grupa"));
          edit(dialog, "data")->clear();
          // A cleared mask shows its blank character in every digit place; confirming it blank
          // stores today's date.
          QCOMPARE(edit(dialog, "data")->displayText(), QString("__-__-____"));
          // Return in the description combo's own line edit confirms as well.
          QTest::keyClick(combo(dialog, "opis")->lineEdit(), Qt::Key_Return);
        },
        [&] { tabs_->addRow(LedgerKind::Przychod); });
    QCOMPARE(session_->period().ledger(LedgerKind::Przychod).row(0).date.str(),
             std::string("15-03-2011"));
  }

  // Both dates start at today, which the dialog refuses; once the return date is later, two rows
  // are stored: the operation, then as row 1 its return with code 4, the return date and the
  // second description.
  void debtDialogKeepsItselfOpenUntilTheReturnDateIsLater() {
    answerDialog(
        "Tedycjadlugidopisz",
        [&](QDialog* dialog) {
          QCOMPARE(edit(dialog, "termin")->displayText(), QString("15-03-2011"));
          QCOMPARE(edit(dialog, "typ2")->text(), QString("ODDANY"));
          QVERIFY(dialog->findChild<QCheckBox*>("active")->isChecked());
          combo(dialog, "grupa")->setCurrentIndex(1);
          // Group index 1 turns the return line's kind to ODEBRANA, shown padded with spaces.
          QCOMPARE(edit(dialog, "typ2")->text(), QString("ODEBRANA  "));
          typeInto(edit(dialog, "wartosc"), "200");
          QTest::keyClick(edit(dialog, "wartosc"), Qt::Key_Return);  // both dates today
          QVERIFY(dialog->isVisible());
          // This refusal is recorded by the scripted messages, where the amount refusal came as a
          // Tdinformacja dialog.
          QCOMPARE(messages_->texts().size(), std::size_t{1});
          typeInto(edit(dialog, "termin"), "01062011");
          combo(dialog, "opis2")->setEditText("zwrot");
          // Return in the return date field confirms too.
          QTest::keyClick(edit(dialog, "termin"), Qt::Key_Return);
        },
        [&] { tabs_->addRow(LedgerKind::Dlugi); });
    QCOMPARE(QString::fromStdString(messages_->shown()[0].text),
             QString("Termin zwrotu jest młodszy od daty dokonania operacji. Popraw daty!"));
    const auto& debts = session_->period().ledger(LedgerKind::Dlugi);
    QCOMPARE(debts.count(), 2);
    QCOMPARE(int(debts.row(1).code), 4);
    QCOMPARE(debts.row(1).date.str(), std::string("01-06-2011"));
    QCOMPARE(debts.row(1).description.str(), std::string("zwrot"));
  }

  // Tab goes along the layout: the operation line, the return line, then
  // the buttons; the same in the bank dialog with its mirror controls.
  void tabFollowsTheLayout() {
    // Records the focused widget's name, then presses Tab, eight times over; an inactive dialog
    // gives an empty list, which the comparison then reports.
    const auto tabWalk = [](QDialog* dialog) {
      QStringList names;
      if (!QTest::qWaitForWindowActive(dialog)) return names;
      for (int step = 0; step < 8; ++step) {
        QWidget* focused = QApplication::focusWidget();
        names << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
      }
      return names;
    };
    QStringList debt;
    answerDialog(
        "Tedycjadlugidopisz", [&](QDialog* dialog) { debt = tabWalk(dialog); },
        [&] { tabs_->addRow(LedgerKind::Dlugi); });
    QCOMPARE(debt, (QStringList{"data", "wartosc", "grupa", "opis", "active", "termin", "opis2",
                                "ok"}));
    QStringList bank;
    answerDialog(
        "Tedycjakonto",
        [&](QDialog* dialog) {
          combo(dialog, "grupa")->setCurrentIndex(1);  // an operation that chooses a group
          bank = tabWalk(dialog);
        },
        [&] { tabs_->addRow(LedgerKind::Ror1); });
    // mid(3) drops the first three of the eight names, so only the order from the description to
    // Anuluj is fixed here.
    QCOMPARE(bank.mid(3), (QStringList{"opis", "dodajAuto", "dodajAutoCombo", "ok", "anuluj"}));
  }

  // Group index 2 has no return: the line reads nie dot., its box and date are off, and OK stores
  // one row with no message although both dates are today.
  void returnKindDisablesTheReturnLine() {
    answerDialog(
        "Tedycjadlugidopisz",
        [&](QDialog* dialog) {
          combo(dialog, "grupa")->setCurrentIndex(2);
          QCOMPARE(edit(dialog, "typ2")->text(), QString("nie dot."));
          QVERIFY(!dialog->findChild<QCheckBox*>("active")->isEnabled());
          QVERIFY(!edit(dialog, "termin")->isEnabled());
          dialog->findChild<QPushButton*>("ok")->click();
        },
        [&] { tabs_->addRow(LedgerKind::Dlugi); });
    QCOMPARE(session_->period().ledger(LedgerKind::Dlugi).count(), 1);
    QVERIFY(messages_->shown().empty());
  }

  // The mirror box names the ledger the copy goes to, and its group combo shows only for the kind
  // at index 3; the copy's group index 31 is stored as code 33 in the expenses.
  void bankDialogResetsItsMirrorBoxAndFollowsTheKind() {
    answerDialog(
        "Tedycjakonto",
        [](QDialog* dialog) {
          auto* mirror = dialog->findChild<QCheckBox*>("dodajAuto");
          QCOMPARE(mirror->text(), QString("Dopisz wprowadzone informacje również do Przychodów"));
          QVERIFY(combo(dialog, "dodajAutoCombo")->isHidden());
          combo(dialog, "grupa")->setCurrentIndex(3);
          QCOMPARE(mirror->text(), QString("Dopisz wprowadzone informacje również do Rozchodów"));
          QVERIFY(!combo(dialog, "dodajAutoCombo")->isHidden());
          mirror->setChecked(true);
          combo(dialog, "dodajAutoCombo")->setCurrentIndex(31);
          typeInto(edit(dialog, "wartosc"), "3");
          dialog->findChild<QPushButton*>("ok")->click();
        },
        [&] { tabs_->addRow(LedgerKind::Ror1); });
    QCOMPARE(int(session_->period().ledger(LedgerKind::Rozchod).row(0).code), 33);

    // Editing the row just added brings its kind back, but the mirror box and its combo start
    // again unchecked and at 0.
    answerDialog(
        "Tedycjakonto",
        [](QDialog* dialog) {
          QVERIFY(!dialog->findChild<QCheckBox*>("dodajAuto")->isChecked());
          QCOMPARE(combo(dialog, "dodajAutoCombo")->currentIndex(), 0);
          QCOMPARE(combo(dialog, "grupa")->currentIndex(), 3);  // the row being edited
        },
        [&] { tabs_->editRow(LedgerKind::Ror1); });
  }

  // The scripted messages answer the close-box question with false; the question comes once and
  // the Ror2 ledger stays empty, while Anuluj below asks nothing.
  void transferClosedByItsCloseBoxStillAsks() {
    messages_->answer({false});
    answerDialog(
        "Ttransfer",
        [](QDialog* dialog) {
          // From Ror2 the target list holds only the other two accounts.
          QCOMPARE(combo(dialog, "grupa")->count(), 2);
          QCOMPARE(combo(dialog, "grupa")->itemText(0), QString("ROR 1"));
          QCOMPARE(combo(dialog, "grupa")->itemText(1), QString("ROR 3"));
          typeInto(edit(dialog, "wartosc"), "50");
          dialog->close();
        },
        [&] { tabs_->transfer(LedgerKind::Ror2); });
    QCOMPARE(messages_->shown().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(messages_->shown()[0].title), QString("Tranfer gotówki"));
    QVERIFY(session_->period().ledger(LedgerKind::Ror2).empty());

    answerDialog(
        "Ttransfer", [](QDialog* dialog) { dialog->findChild<QPushButton*>("anuluj")->click(); },
        [&] { tabs_->transfer(LedgerKind::Ror2); });
    QCOMPARE(messages_->shown().size(), std::size_t{1});
  }

  // The stored name is shown trimmed; the typed number and holder fill the page's strip labels,
  // the date label stays empty, and the period is marked modified.
  void accountDescriptionFillsTheStrip() {
    session_->db().bankAccounts[0].name = "  Konto  ";
    answerDialog(
        "TRORedit",
        [](QDialog* dialog) {
          // The title ends with the account's number, 1 for Ror1.
          QCOMPARE(dialog->windowTitle(), QString("Informacje o Rachunku Bankowym 1"));
          QCOMPARE(edit(dialog, "nazwa")->text(), QString("Konto"));
          typeInto(edit(dialog, "numer"), "12 3456");
          edit(dialog, "wlasciciel")->setText("Jan Łoś");
          QTest::keyClick(edit(dialog, "wlasciciel"), Qt::Key_Return);
        },
        [&] { tabs_->editAccountInfo(LedgerKind::Ror1); });
    auto* page = tabs_->page(LedgerKind::Ror1);
    QCOMPARE(page->findChild<QLabel*>("nrROR")->text(), QString("12 3456"));
    QCOMPARE(page->findChild<QLabel*>("wlascicielROR")->text(), QString("Jan Łoś"));
    QCOMPARE(page->findChild<QLabel*>("dataROR")->text(), QString());
    QVERIFY(session_->periodModified);
  }

 private:
  testing_support::FixedFormats fixed_;
  std::unique_ptr<budget::Session> session_;
  std::unique_ptr<testing_support::ScriptedMessages> messages_;
  std::unique_ptr<LedgerTabs> tabs_;
};

QTEST_MAIN(LedgerDialogsTest)
#include "ledger_dialogs_test.moc"

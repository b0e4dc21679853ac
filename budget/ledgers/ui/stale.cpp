/*
 * Builds the two fixed-items dialogs on one base. The base is a grid of kFixedSlotCount lines,
 * each with a check box, an amount field and an editable description, beside a column of closing
 * buttons. edit() fills every line from the initial form, runs the dialog modally through show(),
 * then reads every line back together with the choice of the closing button. Every way out, Esc
 * included, goes through close(), which lets the dialog close only when all amounts are accepted.
 * The income dialog adds a hidden day field per line, and the expense dialog adds a group combo
 * and its own tab order.
 */
#include "budget/ledgers/ui/stale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "budget/ledgers/ui/entry_dialog.h"
#include "common/ui/field_checks.h"
#include "common/ui/list_popup.h"
#include "common/ui/qtext.h"

namespace budget::ui {

namespace {

// Object names count from one: numbered("opis", 0) gives "opis1", so slot k carries the number k +
// 1.
QString numbered(const char* name, int k) { return QString(name) + QString::number(k + 1); }

}  // namespace

FixedItemsDialog::FixedItemsDialog(const QString& caption, const QString& band,
                                   const char* objectName, common::MessageDialogs& messages,
                                   QWidget* parent)
    : QDialog(parent), lines_(new QGridLayout), messages_(messages), buttons_(new QVBoxLayout) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(true);
  lines_->setHorizontalSpacing(8);
  buttons_->setSpacing(4);
  auto* row = new QHBoxLayout;
  row->addLayout(lines_, 1);
  row->addSpacing(10);
  row->addLayout(buttons_);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 8);
  body->addLayout(row);
  frameDialog(this, band, body);
}

// Buttons stack in the order they are added. The Close button gets a stretch above it, which
// pushes it to the bottom, and it becomes the default for Enter, so it has to be added last.
QPushButton* FixedItemsDialog::addButton(const QString& caption, const QString& hint,
                                         const char* objectName, FixedItemsChoice choice) {
  auto* button = new QPushButton(caption);
  button->setObjectName(objectName);
  button->setToolTip(hint);
  // Each button goes through close(), so a bad amount keeps the dialog open whichever button was
  // pressed.
  connect(button, &QPushButton::clicked, this, [this, choice] { close(choice); });
  if (choice == FixedItemsChoice::Close) {
    buttons_->addStretch(1);
    button->setDefault(true);
  }
  buttons_->addWidget(button);
  return button;
}

void FixedItemsDialog::buildLine(int k, const QString& checkHint, const QString& amountHint,
                                 const QString& descriptionHint, int firstColumn) {
  auto* check = new QCheckBox;
  check->setObjectName(numbered("a", k));
  check->setToolTip(checkHint);
  auto* amount = new QLineEdit;
  amount->setObjectName(numbered("wartosc", k));
  amount->setToolTip(amountHint);
  amount->setFixedWidth(90);
  amount->installEventFilter(this);
  QComboBox* description =
      descriptionCombo(numbered("opis", k).toLatin1().constData(), descriptionHint);
  common::ui::restrictToCp1250(description);
  // Row 0 holds the column labels, so slot k sits at row k + 1. firstColumn is 1 for incomes and 2
  // for expenses, because the expense group combo takes column 1.
  lines_->addWidget(check, k + 1, 0, Qt::AlignCenter);
  lines_->addWidget(amount, k + 1, firstColumn);
  lines_->addWidget(description, k + 1, firstColumn + 1);
  active_[static_cast<std::size_t>(k)] = check;
  amount_[static_cast<std::size_t>(k)] = amount;
  description_[static_cast<std::size_t>(k)] = description;
}

void FixedItemsDialog::fillLine(int k, bool active, const std::string& amount,
                                const std::string& description, const QStringList& dictionary) {
  const auto slot = static_cast<std::size_t>(k);
  active_[slot]->setChecked(active);
  amount_[slot]->setText(common::ui::toQt(amount));
  // The combo is cleared first so that refilling a reused dialog does not pile up copies of the
  // dictionary. The edit text is set afterwards and need not match any item.
  description_[slot]->clear();
  description_[slot]->addItems(dictionary);
  description_[slot]->setEditText(common::ui::toQt(description));
}

FixedItemsChoice FixedItemsDialog::show() {
  // Reset here so one showing never reports the previous showing's choice.
  choice_ = FixedItemsChoice::Close;
  active_[0]->setFocus();
  exec();
  return choice_;
}

// Every way out saves the lines, so every way out checks the amounts.
void FixedItemsDialog::close(FixedItemsChoice choice) {
  for (QLineEdit* amount : amount_) {
    // The first amount that acceptAmountField refuses stops the loop and leaves the dialog open,
    // and later amounts are not checked.
    if (!common::ui::acceptAmountField(amount, messages_)) return;
  }
  choice_ = choice;
  accept();
}

// Esc and the close box close the dialog too; the lines are saved all the same.
void FixedItemsDialog::reject() { close(FixedItemsChoice::Close); }

// Selecting all is deferred to the event loop so it runs after the focus change is fully handled.
// Otherwise a mouse click that places the cursor would undo the selection.
bool FixedItemsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

Tfstalyp::Tfstalyp(common::MessageDialogs& messages, QWidget* parent)
    : FixedItemsDialog("Stałe przychody (np. comiesięczna pensja)",
                       "Wprowadź informacje o stałych przychodach", "Tfstalyp", messages, parent) {
  lines_->addWidget(new QLabel("zaznacz:"), 0, 0);
  lines_->addWidget(new QLabel("wartość"), 0, 1);
  lines_->addWidget(new QLabel("opis"), 0, 2);
  for (int k = 0; k < kFixedSlotCount; ++k) {
    buildLine(k, "Uwzględnij wskazaną pozycję przy dodawaniu do przychodów", "Kwota w złotych",
              "Opis przychodu", 1);
    // The day of the month is kept with the slot but not shown.
    auto* day = new QLineEdit(this);
    day->setObjectName(numbered("data", k));
    // The mask takes two digits, with _ as the blank. The field belongs to the dialog but is never
    // put in the grid, so it only carries line.day through edit().
    day->setInputMask("99;_");
    day->hide();
    day_[static_cast<std::size_t>(k)] = day;
  }
  addButton("Dodaj zaznaczone pozycje do tabeli przychody",
            "Dodaje zaznaczone pozycje do tablicy przychodów z datą dzisiejszą", "dodajPrzychody",
            FixedItemsChoice::AddToLedger);
  addButton("&OK", {}, "ok", FixedItemsChoice::Close);
}

// Lines are filled before show() and read back after it whatever the choice, because every way out
// keeps them.
FixedIncomesForm Tfstalyp::edit(const FixedIncomesForm& initial, const QStringList& dictionary) {
  for (int k = 0; k < kFixedSlotCount; ++k) {
    const FixedIncomeLine& line = initial.lines[static_cast<std::size_t>(k)];
    fillLine(k, line.active, line.amount, line.description, dictionary);
    day_[static_cast<std::size_t>(k)]->setText(common::ui::toQt(line.day));
  }
  FixedIncomesForm form;
  form.choice = show();
  for (int k = 0; k < kFixedSlotCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    // The day comes back as the hidden field's text, and the amount goes through typedAmount.
    form.lines[slot] = {active_[slot]->isChecked(), common::ui::fromQt(day_[slot]->text()),
                        common::ui::typedAmount(amount_[slot]),
                        common::ui::fromQt(description_[slot]->currentText())};
  }
  return form;
}

Tfstalyr::Tfstalyr(common::MessageDialogs& messages, QWidget* parent)
    : FixedItemsDialog("Stałe wydatki (np. czynsz)", "Wprowadź informacje o stałych wydatkach",
                       "Tfstalyr", messages, parent) {
  lines_->addWidget(new QLabel("zaznacz"), 0, 0);
  lines_->addWidget(new QLabel("grupa"), 0, 1);
  lines_->addWidget(new QLabel("wartość"), 0, 2);
  lines_->addWidget(new QLabel("opis"), 0, 3);
  // The group combo is created before the line's other widgets, so creation order alone would not
  // give the tab order set below.
  for (int k = 0; k < kFixedSlotCount; ++k) {
    auto* group = new QComboBox;
    group->setObjectName(numbered("grupa", k));
    group->setToolTip("Wybiera grupę wydatku");
    common::ui::limitVisibleItems(group, 20);
    lines_->addWidget(group, k + 1, 1);
    group_[static_cast<std::size_t>(k)] = group;
    buildLine(k, "Uwzględnij wskazaną pozycję przy dodawaniu do tablicy wydatków",
              "Kwota wydatku w złotych", "Opis wydatku", 2);
  }
  // Tab goes along each line as it reads: tick, group, amount, description.
  QWidget* previous = nullptr;
  // The chain runs across lines: the last description of slot k leads on to the check box of slot
  // k + 1.
  for (std::size_t k = 0; k < kFixedSlotCount; ++k) {
    for (QWidget* field :
         {static_cast<QWidget*>(active_[k]), static_cast<QWidget*>(group_[k]),
          static_cast<QWidget*>(amount_[k]), static_cast<QWidget*>(description_[k])}) {
      if (previous) setTabOrder(previous, field);
      previous = field;
    }
  }
  addButton("Dodaj zaznaczone do tabeli planowanie",
            "Dodaje zaznaczone (aktywne) pozycje do tablicy planowania z datą dzisiejszą",
            "dodajPlanowanie", FixedItemsChoice::AddToPlanned);
  addButton("Dodaj zaznaczone do tabeli rozchód",
            "Dodaje zaznaczone (aktywne) pozycje do tablicy wydatków z datą dzisiejszą",
            "dodajRozchod", FixedItemsChoice::AddToLedger);
  addButton("&OK", {}, "ok", FixedItemsChoice::Close);
}

FixedExpensesForm Tfstalyr::edit(const FixedExpensesForm& initial, const QStringList& groups,
                                 const QStringList& dictionary) {
  for (int k = 0; k < kFixedSlotCount; ++k) {
    const FixedExpenseLine& line = initial.lines[static_cast<std::size_t>(k)];
    fillLine(k, line.active, line.amount, line.description, dictionary);
    QComboBox* group = group_[static_cast<std::size_t>(k)];
    group->clear();
    group->addItems(groups);
    // groupPosition is an index into groups, the same list that the index is read back from.
    group->setCurrentIndex(line.groupPosition);
  }
  FixedExpensesForm form;
  form.choice = show();
  for (int k = 0; k < kFixedSlotCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    // The group comes back as the combo's current index, not as its text.
    form.lines[slot] = {active_[slot]->isChecked(), group_[slot]->currentIndex(),
                        common::ui::typedAmount(amount_[slot]),
                        common::ui::fromQt(description_[slot]->currentText())};
  }
  return form;
}

}  // namespace budget::ui

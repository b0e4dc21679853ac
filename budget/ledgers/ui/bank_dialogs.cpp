/*
 * Builds three Qt dialogs for the bank accounts. Tedycjakonto edits one bank operation on top of
 * EntryDialog and adds a check box with a group list. Ttransfer reuses EntryDialog to ask for a
 * transfer to another account. TRORedit edits an account's opening date, name, number and holder.
 * Each is filled by its public method, run with exec(), and read back into a form struct only when
 * accepted; otherwise the result is std::nullopt. Ttransfer also takes a close by the window's
 * close box as acceptance, and TRORedit accepts on Return or Enter in its fields.
 */
#include "budget/ledgers/ui/bank_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "budget/ledgers/bank_accounts.h"
#include "common/ui/date_field.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/list_popup.h"
#include "common/ui/message_dialogs.h"
#include "common/ui/qtext.h"

namespace budget::ui {

Tedycjakonto::Tedycjakonto(const common::Formats& formats, QWidget* parent)
    : EntryDialog(formats,
                  {.caption = "Rachunek Bankowy",
                   .dateHint = "Data operacji bankowej w formacie DD-MM-RRRR",
                   .listLabel = "Rodzaj operacji",
                   .listHint = "Rodzaj operacji bankowej",
                   .descriptionLabel = "Opis",
                   .descriptionHint = "Opis operacji bankowej"},
                  "Tedycjakonto", parent),
      mirror_(new QCheckBox),
      groupLabel_(new QLabel("Do jakiej grupy przypisać informacje?")),
      groups_(new QComboBox) {
  // The check box and group row go into EntryDialog's extra area and are handed to watchField and
  // tabThroughExtras. Each change of the operation kind in list_ retitles the check box and shows
  // the group row only for kinds that mirrorChoosesGroup accepts.
  mirror_->setObjectName("dodajAuto");
  groups_->setObjectName("dodajAutoCombo");
  groups_->setToolTip("Wskazuje grupę wydatku");
  common::ui::limitVisibleItems(groups_, 20);
  auto* groupRow = new QHBoxLayout;
  groupRow->addWidget(groupLabel_);
  groupRow->addWidget(groups_);
  groupRow->addStretch(1);
  extraArea()->addWidget(mirror_);
  extraArea()->addLayout(groupRow);
  watchField(mirror_);
  watchField(groups_);
  tabThroughExtras({mirror_, groups_});
  connect(list_, &QComboBox::currentIndexChanged, this, &Tedycjakonto::followKind);
}

void Tedycjakonto::followKind(int position) {
  mirror_->setText(common::ui::toQt(mirrorCaption(position)));
  const bool expenses = mirrorChoosesGroup(position);
  groupLabel_->setVisible(expenses);
  groups_->setVisible(expenses);
}

std::optional<BankEntryForm> Tedycjakonto::editOperation(const EntryExchange& value,
                                                         const QStringList& kinds,
                                                         const QStringList& dictionary,
                                                         const QStringList& userGroups) {
  // The check box is cleared and the group list refilled on every call, so nothing from an earlier
  // call carries over; the first group is selected.
  mirror_->setChecked(false);
  groups_->clear();
  groups_->addItems(userGroups);
  groups_->setCurrentIndex(0);
  fill(value, kinds, dictionary);
  // Called directly because filling may leave the list's index unchanged, and Qt emits
  // currentIndexChanged only on a change.
  followKind(list_->currentIndex());
  if (exec() != QDialog::Accepted) return std::nullopt;
  // An empty group list has current index -1, which is returned as 0.
  return BankEntryForm{read(), mirror_->isChecked(), std::max(groups_->currentIndex(), 0)};
}

Ttransfer::Ttransfer(const common::Formats& formats, QWidget* parent)
    : EntryDialog(formats,
                  {.caption = "Transfer gotówki na wskazany Rachunek Bankowy",
                   .dateHint = "Data operacji bankowej w formacie DD-MM-RRRR",
                   .listLabel = "Transfer do",
                   .listHint = "Rachunek Bankowy, do którego zostaną przekazane pieniądze",
                   .descriptionLabel = "Opis",
                   .descriptionHint = "Opis operacji bankowej"},
                  "Ttransfer", parent) {}

// The amount always starts as kNewRowAmount; only the date and description come from initial.
std::optional<TransferForm> Ttransfer::ask(const TransferForm& initial, const QStringList& targets,
                                           const QStringList& dictionary) {
  EntryExchange value;
  value.date = DateText(initial.date);
  value.amount = kNewRowAmount;
  value.description = Description(initial.description);
  fill(value, targets, dictionary);
  closedByBox_ = false;
  // A close by the window's close box makes exec report rejection, but closedByBox_, reset just
  // before and set in closeEvent, lets the texts through as for OK.
  if (exec() != QDialog::Accepted && !closedByBox_) return std::nullopt;
  const EntryForm form = read();
  return TransferForm{form.date, form.amount, form.position, form.description};
}

void Ttransfer::closeEvent(QCloseEvent* event) {
  // The close box carries the texts out as "&OK" does, so it is refused the same way.
  if (!fieldsReadable()) {
    event->ignore();
    return;
  }
  // Set before the base class handles the close, so ask sees it once exec returns.
  closedByBox_ = true;
  EntryDialog::closeEvent(event);
}

TRORedit::TRORedit(const common::Formats& formats, QWidget* parent)
    : QDialog(parent),
      termin_(new common::ui::DateField(formats, "termin")),
      nazwa_(new QLineEdit),
      numer_(new QLineEdit),
      wlasciciel_(new QLineEdit) {
  // The text fields are limited to 30, 40 and 200 characters and to characters of Windows-1250.
  // Return and Enter in any field, including the date field's inner edit, are caught by
  // eventFilter.
  setObjectName("TRORedit");
  setModal(true);
  termin_->setToolTip("Data otwarcia rachunku bankowego");
  nazwa_->setObjectName("nazwa");
  nazwa_->setMaxLength(30);
  nazwa_->setToolTip("Nazwa Rachunku Bankowego");
  numer_->setObjectName("numer");
  numer_->setMaxLength(40);
  numer_->setToolTip("Numer Rachunku Bankowego");
  wlasciciel_->setObjectName("wlasciciel");
  wlasciciel_->setMaxLength(200);
  wlasciciel_->setToolTip("Właściciel rachunku");
  wlasciciel_->setMinimumWidth(320);
  for (QLineEdit* text : {nazwa_, numer_, wlasciciel_}) common::ui::restrictToCp1250(text);

  auto* fields = new QGridLayout;
  const auto row = [fields](int at, const QString& label, QWidget* field) {
    fields->addWidget(new QLabel(label), at, 0);
    fields->addWidget(field, at, 1);
  };
  row(0, "Data otwarcia rachunku:", termin_);
  row(1, "Nazwa rachunku:", nazwa_);
  row(2, "Numer rachunku:", numer_);
  row(3, "Właściciel rachunku:", wlasciciel_);
  auto* ok = new QPushButton("&OK");
  // A pointer to the virtual QDialog::accept dispatches to TRORedit::accept, so the date check
  // runs for the OK button too.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QHBoxLayout* buttons = okCancelRow(this, ok, "Anuluj");

  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 8);
  body->addLayout(fields);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(common::ui::dialogBand("Wprowadź informacje o Rachunku Bankowym"));
  layout->addLayout(body);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  for (QWidget* field : {static_cast<QWidget*>(termin_->edit()), static_cast<QWidget*>(nazwa_),
                         static_cast<QWidget*>(numer_), static_cast<QWidget*>(wlasciciel_)}) {
    field->installEventFilter(this);
  }
}

// The dialog closes only when acceptDateField accepts the date text and otherwise stays open.
// refusals is parented to this dialog for any message it shows.
void TRORedit::accept() {
  common::ui::QtMessageDialogs refusals(this);
  if (common::ui::acceptDateField(termin_, refusals)) QDialog::accept();
}

bool TRORedit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter are consumed here and try to accept rather than reaching the field; every
    // other event goes on to QDialog.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<AccountForm> TRORedit::edit(const QString& caption, const AccountForm& initial) {
  setWindowTitle(caption);
  termin_->setDateText(initial.openedDate);
  nazwa_->setText(common::ui::toQt(initial.name));
  numer_->setText(common::ui::toQt(initial.number));
  wlasciciel_->setText(common::ui::toQt(initial.holder));
  // Focus starts in the date field each time. Texts pass from Windows-1250 to Qt strings on the
  // way in and back on the way out.
  termin_->edit()->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return AccountForm{termin_->dateText(), common::ui::fromQt(nazwa_->text()),
                     common::ui::fromQt(numer_->text()), common::ui::fromQt(wlasciciel_->text())};
}

}  // namespace budget::ui

/*
 * Extends the shared entry dialog with a companion row below a rule: a check box, a return date, a
 * read-only kind text and a second description. followKind enables the whole row for the list
 * positions that debtHasCompanion allows and shows companionKindText for that position. add loads
 * the base fields and the row, keeps the flow's check during exec, and returns the debt form only
 * on accept. canClose, called from the base confirm once the date and the amount are readable,
 * also requires a readable return date when the box is ticked, then asks the kept check.
 */
#include "budget/ledgers/ui/edycjadludopisz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "budget/ledgers/debt_entry.h"
#include "common/ui/date_field.h"
#include "common/ui/qtext.h"

namespace budget::ui {

Tedycjadlugidopisz::Tedycjadlugidopisz(const common::Formats& formats, QWidget* parent)
    : EntryDialog(formats,
                  {.caption = "Długi / Pożyczki",
                   .band = "Dodaj nowe informacje",
                   .dateHint = "Data w formacie DD-MM-RRRR",
                   .listLabel = "Typ zobowiązania",
                   .listHint = "Wskazuje rodzaj zobowiązania",
                   .descriptionLabel = "Opis zobowiązania",
                   .descriptionHint = "Opis zobowiązania"},
                  "Tedycjadlugidopisz", parent),
      active_(new QCheckBox),
      termin_(new common::ui::DateField(formats, "termin")),
      typ2_(new QLineEdit),
      opis2_(descriptionCombo("opis2", "Opis zobowiązania")) {
  active_->setObjectName("active");
  active_->setToolTip("Dołącz do tabeli długów / pożyczek dodatkowe podane informacje");
  termin_->setToolTip("Termin zwrotu długu / pożyczki w formacie DD-MM-RRRR");
  typ2_->setObjectName("typ2");
  typ2_->setReadOnly(true);
  // Read-only and unfocusable, so tabbing skips it; it only shows text.
  typ2_->setFocusPolicy(Qt::NoFocus);
  typ2_->setFixedWidth(90);
  typ2_->setStyleSheet("QLineEdit { background-color: palette(tool-tip-base); }");

  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  auto* returnLabel = new QLabel("Termin zwrotu");
  auto* kindLabel = new QLabel("Właściwość");
  auto* descriptionLabel = new QLabel("Opis zobowiązania");
  auto* companion = new QGridLayout;
  companion->setHorizontalSpacing(8);
  companion->addWidget(returnLabel, 0, 1);
  companion->addWidget(kindLabel, 0, 2);
  companion->addWidget(descriptionLabel, 0, 3);
  companion->addWidget(active_, 1, 0);
  companion->addWidget(termin_, 1, 1);
  companion->addWidget(typ2_, 1, 2);
  companion->addWidget(opis2_, 1, 3);
  companion->setColumnStretch(4, 1);
  extraArea()->addWidget(dialogNote(
      "Dług - gdy pożyczamy pieniądze od kogoś Pożyczka - gdy pożyczamy pieniądze komuś"));
  extraArea()->addWidget(rule);
  extraArea()->addLayout(companion);
  // The labels are in the list as well, so they dim together with their fields.
  companionControls_ = {active_, termin_, typ2_, opis2_, returnLabel, kindLabel, descriptionLabel};

  watchField(active_);
  watchField(termin_->edit());
  watchField(opis2_->lineEdit());
  // Tab moves from the base description through the row's editable controls, then to the buttons.
  tabThroughExtras({active_, termin_->edit(), opis2_});
  connect(list_, &QComboBox::currentIndexChanged, this, &Tedycjadlugidopisz::followKind);
}

void Tedycjadlugidopisz::followKind(int position) {
  for (QWidget* control : companionControls_) control->setEnabled(debtHasCompanion(position));
  typ2_->setText(common::ui::toQt(companionKindText(position)));
}

std::optional<DebtEntryForm> Tedycjadlugidopisz::add(const DebtEntryForm& initial,
                                                     const QStringList& kinds,
                                                     const QStringList& dictionary,
                                                     const DebtFormCheck& canClose) {
  EntryExchange value;
  value.date = DateText(initial.debt.date);
  value.amount = kNewRowAmount;
  value.position = initial.debt.position;
  fill(value, kinds, dictionary);
  // Called directly because fill may leave the list index unchanged, in which case no
  // currentIndexChanged fires and the row would keep its previous state.
  followKind(list_->currentIndex());
  // Runs after followKind, so on each showing this text replaces the kind text until the list
  // position changes.
  typ2_->setText("ODDANY");
  termin_->setDateText(initial.returnDate);
  active_->setChecked(initial.companion);
  opis2_->clear();
  opis2_->addItems(dictionary);
  opis2_->setEditText(common::ui::toQt(initial.returnDescription));
  // The check lives only during exec; afterwards canClose falls back to accepting whenever the
  // return date passes.
  check_ = canClose;
  const bool confirmed = exec() == QDialog::Accepted;
  check_ = nullptr;
  if (!confirmed) return std::nullopt;
  return readDebtForm();
}

DebtEntryForm Tedycjadlugidopisz::readDebtForm() const {
  return DebtEntryForm{read(), active_->isChecked(), termin_->dateText(),
                       common::ui::fromQt(opis2_->currentText())};
}

bool Tedycjadlugidopisz::canClose() {
  // An unticked row is not date-checked, so a bad return date there does not block "&OK".
  if (active_->isChecked() && !dateReadable(termin_)) return false;
  return !check_ || check_(readDebtForm());
}

}  // namespace budget::ui

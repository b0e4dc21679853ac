/*
 * Builds the reading editor: a kind list, a date field with a calendar button and a counter-state
 * field, with OK and Cancel. editReading refills the list and the fields on every call and runs
 * the dialog modally. accept runs checkReading on the typed reading and closes only when it
 * passes; otherwise it shows the refusal and returns the focus to the refused field. A confirmed
 * reading has therefore already passed the check.
 */
#include "verozize/ui/uedycja.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/date_field.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/message_dialogs.h"

namespace verozize::ui {

Tedycja::Tedycja(const MeterRegister& data, const common::Formats& formats,
                 common::MessageDialogs& messages, QWidget* parent)
    : QDialog(parent),
      data_(data),
      messages_(messages),
      rodzaj_(new QComboBox),
      data_field_(new common::ui::DateField(formats, "data")),
      wartosc_(new QLineEdit) {
  setObjectName("Tedycja");
  setWindowTitle("Verozize");
  rodzaj_->setObjectName("rodzaj");
  rodzaj_->setToolTip("Wskaż rodzaj licznika");
  rodzaj_->setMinimumWidth(240);
  data_field_->edit()->setToolTip("Data w formacie DD-MM-RRRR");
  // Alt+Down clicks the calendar button, and only while the date edit itself has focus.
  auto* calendar = new QShortcut(QKeySequence("Alt+Down"), data_field_->edit(), nullptr, nullptr,
                                 Qt::WidgetShortcut);
  connect(calendar, &QShortcut::activated, data_field_->calendarButton(), &QToolButton::click);
  wartosc_->setObjectName("wartosc");
  wartosc_->setToolTip("Wprowadź stan licznika");

  auto* ok = common::ui::dialogButton("&OK", "ok");
  // As the default button, OK receives Enter pressed in the fields.
  ok->setDefault(true);
  auto* cancel = common::ui::dialogButton("&Anuluj", "anuluj");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow("Rodzaj licznika", rodzaj_);
  form->addRow("Data", data_field_);
  form->addRow("Wartość", wartosc_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  layout->addWidget(common::ui::dialogBand("Edycja stanu licznika"));
  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 8, 12, 0);
  body->addLayout(form);
  body->addLayout(buttons);
  layout->addLayout(body);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(rodzaj_, data_field_->edit());
  setTabOrder(data_field_->edit(), wartosc_);
  setTabOrder(wartosc_, ok);
  setTabOrder(ok, cancel);
}

std::optional<ReadingInput> Tedycja::editReading(const ReadingInput& initial) {
  rodzaj_->clear();
  // The list is refilled on each call, so the kind names the register holds at that moment are
  // shown. Item k - 1 is kind k.
  for (int k = 1; k <= kShownKinds; ++k) rodzaj_->addItem(common::ui::toQt(data_.kind(k).name()));
  // A kind outside the list (only a damaged file holds one) stays unchosen and
  // is kept unless the user picks another.
  initialKind_ = initial.kind;
  const bool listed = initial.kind >= 1 && initial.kind <= kShownKinds;
  // For example, kind 5 selects index 4, while kind 0 or 31 leaves the list at -1 with nothing
  // chosen.
  rodzaj_->setCurrentIndex(listed ? initial.kind - 1 : -1);
  data_field_->setDateText(initial.date);
  wartosc_->setText(common::ui::toQt(initial.valueText));
  rodzaj_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return typedReading();
}

ReadingInput Tedycja::typedReading() const {
  // Index 4 gives kind 5, and index -1 falls back to initialKind_.
  const int kind = rodzaj_->currentIndex() >= 0 ? rodzaj_->currentIndex() + 1 : initialKind_;
  return ReadingInput{kind, data_field_->dateText(), common::ui::typedAmount(wartosc_)};
}

void Tedycja::accept() {
  const auto refusal = checkReading(typedReading());
  // When nothing is refused, the base accept closes the dialog with Accepted.
  if (!refusal) return QDialog::accept();
  messages_.showInfo(refusal->message, "Uwaga");
  // Any refusal that does not point at the date puts the focus on the value field.
  QLineEdit* field = refusal->field == ReadingField::Date ? data_field_->edit() : wartosc_;
  field->setFocus();
  field->selectAll();
}

}  // namespace verozize::ui

/*
 * Builds the balance and forecast span dialogs on one shared frame: a coloured title band, a strip
 * on the left, a column of labelled field rows and a default OK button. Each subclass adds its own
 * rows and fills in prepare and confirmed, and ask calls them in that order around the modal run.
 * The year and month lists copy every index change into a choice object, and prepare writes the
 * remembered choice back into the lists. The range dialog checks both dates on OK, and the six
 * named dialogs only set object names, captions and whether a field's text is selected on entry.
 */
#include "budget/analysis/ui/range_dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/date_field.h"
#include "common/ui/field_checks.h"
#include "common/ui/message_dialogs.h"
#include "common/ui/palette_roles.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

// The caption is bold at 1.2 times the label's font size (10 pt becomes 12 pt), and it takes the
// stretch so the 24-pixel icon stays at the left.
QWidget* titleBand(const QString& caption, QWidget* parent) {
  auto* band = new QFrame(parent);
  band->setObjectName(QStringLiteral("band"));
  common::ui::useBandColours(band);
  auto* picture = new QLabel(band);
  picture->setPixmap(band->style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(24, 24));
  auto* text = new QLabel(caption, band);
  QFont bold = text->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  text->setFont(bold);
  auto* layout = new QHBoxLayout(band);
  layout->addWidget(picture);
  layout->addWidget(text, 1);
  return band;
}

// Each combo index is passed unchanged to a choice object, so the list must keep the order of the
// items it is given.
QComboBox* listOf(const QString& objectName, const auto& items, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(objectName);
  for (const std::string& item : items) list->addItem(toQt(item));
  return list;
}

}  // namespace

// fields_ has no parent at first and becomes owned once body adds it. SetFixedSize keeps the
// dialog at the size of its contents, so it cannot be resized.
RangeDialog::RangeDialog(const common::Formats& formats, const QString& objectName,
                         const QString& windowCaption, const QString& bandCaption, QWidget* parent)
    : QDialog(parent), formats_(formats), fields_(new QVBoxLayout) {
  setObjectName(objectName);
  setWindowTitle(windowCaption);
  auto* strip = new QFrame(this);
  strip->setFixedWidth(14);
  common::ui::useStripColours(strip);
  // OK is the default button, so Enter accepts. Without a Cancel button, Escape or the close box
  // are the only ways to reject.
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 12, 12, 12);
  body->addLayout(fields_);
  body->addSpacing(8);
  body->addLayout(buttons);
  auto* middle = new QHBoxLayout;
  middle->setContentsMargins(0, 0, 0, 0);
  middle->addWidget(strip);
  middle->addLayout(body, 1);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(titleBand(bandCaption, this));
  root->addLayout(middle);
  root->setSizeConstraint(QLayout::SetFixedSize);
}

// prepare runs before exec so the fields show the remembered choice. confirmed is read only after
// an accepted close, which for the range dialog means both dates passed the check in accept.
std::optional<DateRange> RangeDialog::ask() {
  prepare();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return confirmed();
}

void RangeDialog::addFieldRow(const QString& label, QWidget* field, QWidget* second) {
  auto* row = new QHBoxLayout;
  auto* caption = new QLabel(label, this);
  // The buddy lets the label's mnemonic move the focus to the field. The 60-pixel minimum lines up
  // the fields of rows whose labels differ in length, and a second widget, such as the month
  // dialog's year list, sits to the right of the first.
  caption->setBuddy(field);
  caption->setMinimumWidth(60);
  row->addWidget(caption);
  row->addWidget(field);
  if (second != nullptr) row->addWidget(second);
  row->addStretch(1);
  fields_->addLayout(row);
}

YearDialog::YearDialog(const common::Formats& formats, const QString& objectName,
                       const QString& windowCaption, const QString& bandCaption, QWidget* parent)
    : RangeDialog(formats, objectName, windowCaption, bandCaption, parent),
      years_(listOf(QStringLiteral("rokCombo"), yearListItems(), this)) {
  addFieldRow(QStringLiteral("Rok: "), years_);
  // QComboBox reports -1 when it has no current item, and that index must not reach the choice.
  connect(years_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) choice_.select(index);
  });
}

// setCurrentIndex emits no signal when the index does not change, so select is called directly to
// keep the choice in step with the list.
void YearDialog::prepare() {
  const int index = choice_.indexToShow(formats_);
  years_->setCurrentIndex(index);
  choice_.select(index);
  years_->setFocus();
}

DateRange YearDialog::confirmed() const { return choice_.confirmed(formats_); }

MonthDialog::MonthDialog(const common::Formats& formats, const QString& objectName,
                         const QString& windowCaption, const QString& bandCaption, QWidget* parent)
    : RangeDialog(formats, objectName, windowCaption, bandCaption, parent),
      months_(listOf(QStringLiteral("miesiacCombo"), monthListItems(), this)),
      years_(listOf(QStringLiteral("rokCombo"), yearListItems(), this)) {
  addFieldRow(QStringLiteral("Miesiąc:"), months_, years_);
  // The separator is read once here and captured by value for both handlers.
  const char separator = formats.dateSeparator();
  connect(months_, &QComboBox::currentIndexChanged, this, [this, separator](int index) {
    if (index >= 0) choice_.selectMonth(index, separator);
  });
  connect(years_, &QComboBox::currentIndexChanged, this, [this, separator](int index) {
    if (index >= 0) choice_.selectYear(index, separator);
  });
}

// As in the year dialog, both parts are selected directly because setting an unchanged index sends
// no signal.
void MonthDialog::prepare() {
  const MonthChoice::Indexes shown = choice_.indexesToShow(formats_);
  months_->setCurrentIndex(shown.month);
  years_->setCurrentIndex(shown.year);
  choice_.selectMonth(shown.month, formats_.dateSeparator());
  choice_.selectYear(shown.year, formats_.dateSeparator());
  months_->setFocus();
}

DateRange MonthDialog::confirmed() const { return choice_.confirmed(formats_); }

PeriodDialog::PeriodDialog(const common::Formats& formats, const QString& objectName,
                           const QString& windowCaption, const QString& bandCaption,
                           bool selectOnEntry, QWidget* parent)
    : RangeDialog(formats, objectName, windowCaption, bandCaption, parent),
      from_(new common::ui::DateField(formats, QStringLiteral("od"),
                                      QStringLiteral("DateTimePicker1"), this)),
      to_(new common::ui::DateField(formats, QStringLiteral("dod"),
                                    QStringLiteral("DateTimePicker2"), this)),
      selectOnEntry_(selectOnEntry) {
  // The filter sits on the inner line edits, because that is where the focus actually arrives.
  for (common::ui::DateField* field : {from_, to_}) {
    field->edit()->setToolTip(QStringLiteral("Podaj datę w formacie DD-MM-RRRR"));
    field->edit()->installEventFilter(this);
  }
  addFieldRow(QStringLiteral("Od:"), from_);
  addFieldRow(QStringLiteral("do:"), to_);
}

void PeriodDialog::accept() {
  common::ui::QtMessageDialogs refusals(this);
  // The && checks the end date only when the start date passes, so at most one refusal is shown.
  // On a refusal the dialog stays open.
  if (common::ui::acceptDateField(from_, refusals) && common::ui::acceptDateField(to_, refusals)) {
    RangeDialog::accept();
  }
}

void PeriodDialog::prepare() { from_->edit()->setFocus(); }

DateRange PeriodDialog::confirmed() const {
  return confirmedRange(common::ui::fromQt(from_->text()), common::ui::fromQt(to_->text()),
                        formats_);
}

// Only FocusIn is acted on, and the event is always passed on, so the edit still receives the
// focus in the normal way.
bool PeriodDialog::eventFilter(QObject* watched, QEvent* event) {
  if (selectOnEntry_ && event->type() == QEvent::FocusIn) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
      // After the click that gave the focus has placed the cursor.
      QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
  }
  return RangeDialog::eventFilter(watched, event);
}

// The six dialogs differ only in object name, captions and selectOnEntry. It is true for the
// balance range dialog and false for the forecast one.
Tbrokd::Tbrokd(const common::Formats& formats, QWidget* parent)
    : YearDialog(formats, QStringLiteral("Tbrokd"), QStringLiteral("Bilans"),
                 QStringLiteral("Podaj datę bilansu"), parent) {}

Tbmiesiacd::Tbmiesiacd(const common::Formats& formats, QWidget* parent)
    : MonthDialog(formats, QStringLiteral("Tbmiesiacd"), QStringLiteral("Bilans"),
                  QStringLiteral("Podaj datę bilansu"), parent) {}

Tbokresd::Tbokresd(const common::Formats& formats, QWidget* parent)
    : PeriodDialog(formats, QStringLiteral("Tbokresd"), QStringLiteral("Bilans"),
                   QStringLiteral("Podaj datę bilansu"), true, parent) {}

Tprokd::Tprokd(const common::Formats& formats, QWidget* parent)
    : YearDialog(formats, QStringLiteral("Tprokd"), QStringLiteral("Podaj datę prognozy"),
                 QStringLiteral("Podaj datę prognozy"), parent) {}

Tpmiesiacd::Tpmiesiacd(const common::Formats& formats, QWidget* parent)
    : MonthDialog(formats, QStringLiteral("Tpmiesiacd"), QStringLiteral("Prognozowanie wydatków"),
                  QStringLiteral("Podaj datę prognozy"), parent) {}

Tpokresd::Tpokresd(const common::Formats& formats, QWidget* parent)
    : PeriodDialog(formats, QStringLiteral("Tpokresd"), QStringLiteral("Prognozowanie wydatków"),
                   QStringLiteral("Podaj datę prognozy"), false, parent) {}

}  // namespace budget::ui

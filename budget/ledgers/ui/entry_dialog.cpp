/*
 * Supplies the shared frame for the ledger dialogs and the base entry dialog. The free helpers
 * build the band on top, the grey strip on the left, the "&OK"/cancel row, the editable
 * description list and the note label. EntryDialog lays out date, amount, an optional list and the
 * description above an extra area for subclasses. fill loads a value, exec shows it, and confirm
 * accepts only when fieldsReadable and the virtual canClose both agree; read then returns the
 * texts. Enter in any watched field runs confirm. The four small dialogs at the end differ only in
 * texts, apart from the debt dialog's formatting and note.
 */
#include "budget/ledgers/ui/entry_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/date_field.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/list_popup.h"
#include "common/ui/palette_roles.h"
#include "common/ui/qtext.h"

namespace budget::ui {

QFrame* greyStrip() {
  auto* strip = new QFrame;
  strip->setFixedWidth(14);
  common::ui::useStripColours(strip);
  return strip;
}

void frameDialog(QDialog* dialog, const QString& band, QLayout* body) {
  auto* middle = new QHBoxLayout;
  middle->setContentsMargins(0, 0, 0, 0);
  middle->setSpacing(0);
  middle->addWidget(greyStrip());
  middle->addLayout(body, 1);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(common::ui::dialogBand(band));
  layout->addLayout(middle, 1);
  // SetFixedSize makes the dialog take its layout's size and keeps it from being resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QHBoxLayout* okCancelRow(QDialog* dialog, QPushButton* ok, const QString& cancelCaption) {
  ok->setObjectName("ok");
  // The caller wires "&OK"; here it only gets the name "ok" and becomes the default button.
  // tabThroughExtras finds it by that name.
  ok->setDefault(true);
  auto* cancel = new QPushButton(cancelCaption);
  cancel->setObjectName("anuluj");
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

QComboBox* descriptionCombo(const char* objectName, const QString& hint) {
  auto* combo = new QComboBox;
  combo->setObjectName(objectName);
  combo->setEditable(true);
  // Typed text is not added to the list, and it is limited to 40 characters.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->lineEdit()->setMaxLength(40);
  common::ui::restrictToCp1250(combo);
  common::ui::limitVisibleItems(combo, 20);
  combo->setToolTip(hint);
  combo->setMinimumWidth(230);
  return combo;
}

QLabel* dialogNote(const QString& text) {
  auto* note = new QLabel(text);
  note->setWordWrap(true);
  note->setObjectName("objasnienie");
  common::ui::useNoteText(note);
  return note;
}

QStringList toQtList(const std::vector<std::string>& texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) list << common::ui::toQt(text);
  return list;
}

EntryDialog::EntryDialog(const common::Formats& formats, const EntryDialogTexts& texts,
                         const char* objectName, QWidget* parent)
    : QDialog(parent),
      formats_(formats),
      date_(new common::ui::DateField(formats, "data")),
      amount_(new QLineEdit),
      description_(descriptionCombo("opis", texts.descriptionHint)),
      extra_(new QVBoxLayout),
      refusals_(this) {
  setObjectName(objectName);
  setWindowTitle(texts.caption);
  setModal(true);
  date_->setToolTip(texts.dateHint);
  amount_->setObjectName("wartosc");
  amount_->setToolTip("Kwota w złotych");
  // At least 90 px, or wide enough for "9 999 999,99" in the current font plus 12 px, whichever is
  // larger.
  amount_->setFixedWidth(
      std::max(90, amount_->fontMetrics().horizontalAdvance(QStringLiteral("9 999 999,99")) + 12));

  auto* ok = new QPushButton("&OK");
  connect(ok, &QPushButton::clicked, this, &EntryDialog::confirm);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 8);
  body->addLayout(buildFields(texts));
  body->addLayout(extra_);
  body->addLayout(okCancelRow(this, ok, "&Anuluj"));
  frameDialog(this, texts.band, body);

  watchField(date_->edit());
  watchField(amount_);
  // list_ exists only when buildFields created it, which the body layout above has already done.
  if (list_) watchField(list_);
  watchField(description_->lineEdit());
}

QGridLayout* EntryDialog::buildFields(const EntryDialogTexts& texts) {
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  int column = 0;
  const auto place = [&](QLabel* label, QWidget* field) {
    fields->addWidget(label, 0, column);
    fields->addWidget(field, 1, column);
    ++column;
  };
  place(new QLabel(texts.dateLabel), date_);
  place(new QLabel("Wartość"), amount_);
  // A dialog whose texts give no list label, such as Tedycjaprzychod, gets no list at all.
  if (!texts.listLabel.isEmpty()) {
    list_ = new QComboBox;
    list_->setObjectName("grupa");
    list_->setToolTip(texts.listHint);
    common::ui::limitVisibleItems(list_, 20);
    listLabel_ = new QLabel(texts.listLabel);
    place(listLabel_, list_);
  }
  place(new QLabel(texts.descriptionLabel), description_);
  return fields;
}

void EntryDialog::watchField(QWidget* field) { field->installEventFilter(this); }

// Chains the tab order from the description through the extras to "ok" and then "anuluj"; it
// depends on the object names that okCancelRow sets.
void EntryDialog::tabThroughExtras(std::initializer_list<QWidget*> extras) {
  QWidget* previous = description_;
  for (QWidget* extra : extras) {
    setTabOrder(previous, extra);
    previous = extra;
  }
  auto* ok = findChild<QPushButton*>("ok");
  setTabOrder(previous, ok);
  setTabOrder(ok, findChild<QPushButton*>("anuluj"));
}

bool EntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter runs confirm and the key is consumed so it goes no further; otherwise the default
    // button could run confirm a second time.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      confirm();
      return true;
    }
  } else if (event->type() == QEvent::FocusIn) {
    // Selected after the focus change, so that a mouse click does not undo it.
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

void EntryDialog::fill(const EntryExchange& value, const QStringList& codeList,
                       const QStringList& dictionary) {
  if (list_) {
    list_->clear();
    list_->addItems(codeList);
    // The stored position is capped at the last entry: position 5 with three codes selects index
    // 2, and an empty list gives -1, which read clamps to 0.
    list_->setCurrentIndex(std::min(value.position, static_cast<int>(list_->count()) - 1));
  }
  date_->setDateText(value.date.view());
  // With amountAlwaysFormatted_ set, the amount is shown in its formatted form using the locale's
  // decimal separator.
  amount_->setText(common::ui::toQt(
      amountFieldText(value.amount, formats_.decimalSeparator(), amountAlwaysFormatted_)));
  description_->clear();
  description_->addItems(dictionary);
  description_->setEditText(common::ui::toQt(value.description));
  // The date gets the focus with its text selected, so typing replaces it.
  date_->edit()->setFocus();
  date_->edit()->selectAll();
}

EntryForm EntryDialog::read() const {
  EntryForm form;
  form.date = date_->dateText();
  form.amount = common::ui::fromQt(amount_->text());
  form.position = list_ ? std::max(list_->currentIndex(), 0) : 0;
  form.description = common::ui::fromQt(description_->currentText());
  return form;
}

std::optional<EntryForm> EntryDialog::edit(const EntryExchange& value, const QStringList& codeList,
                                           const QStringList& dictionary) {
  fill(value, codeList, dictionary);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return read();
}

std::string EntryDialog::dateText() const { return date_->dateText(); }

// Short-circuit order: the amount is checked only after the date passes, so one refusal shows at a
// time.
bool EntryDialog::fieldsReadable() {
  return dateReadable(date_) && common::ui::acceptAmountField(amount_, refusals_);
}

bool EntryDialog::dateReadable(common::ui::DateField* field) {
  return common::ui::acceptDateField(field, refusals_);
}

void EntryDialog::confirm() {
  // canClose is the subclass hook; it runs only after the date and the amount are readable.
  if (fieldsReadable() && canClose()) accept();
}

Tedycjarozchod::Tedycjarozchod(const common::Formats& formats, QWidget* parent)
    : EntryDialog(formats,
                  {.caption = "Rozchód",
                   .dateHint = "Data wydatku w formacie DD-MM-RRRR",
                   .listLabel = "Grupa wydatków",
                   .listHint = "Wskazuje grupę wydatku",
                   .descriptionLabel = "Opis wydatku",
                   .descriptionHint = "Opis wydatku"},
                  "Tedycjarozchod", parent) {}

Tedycjaprzychod::Tedycjaprzychod(const common::Formats& formats, QWidget* parent)
    : EntryDialog(formats,
                  {.caption = "Przychód",
                   .dateHint = "Data przychodu w formacie DD-MM-RRRR",
                   .descriptionLabel = "Opis przychodu",
                   .descriptionHint = "Opis przychodu"},
                  "Tedycjaprzychod", parent) {}

// The only dialog that renames the date column, to "Termin".
Tedycjaplanowanie::Tedycjaplanowanie(const common::Formats& formats, QWidget* parent)
    : EntryDialog(formats,
                  {.caption = "Wydatki planowane",
                   .dateLabel = "Termin",
                   .dateHint = "Termin planowanego zakupu w formacie DD-MM-RRRR",
                   .listLabel = "Grupa wydatków",
                   .listHint = "Wskazuje grupę wydatku",
                   .descriptionLabel = "Opis wydatku",
                   .descriptionHint = "Opis wydatku"},
                  "Tedycjaplanowanie", parent) {}

Tedycjadlugi::Tedycjadlugi(const common::Formats& formats, QWidget* parent)
    : EntryDialog(formats,
                  {.caption = "Długi / Pożyczki",
                   .dateHint = "Data w formacie DD-MM-RRRR",
                   .listLabel = "Typ zobowiązania",
                   .listHint = "Wskazuje rodzaj zobowiązania",
                   .descriptionLabel = "Opis zobowiązania",
                   .descriptionHint = "Opis zobowiązania"},
                  "Tedycjadlugi", parent) {
  // Debt amounts are always shown formatted when filled.
  setAmountAlwaysFormatted(true);
  extraArea()->addWidget(dialogNote(
      "Dług - gdy pożyczamy pieniądze od kogoś Pożyczka - gdy pożyczamy pieniądze komuś"));
}

}  // namespace budget::ui

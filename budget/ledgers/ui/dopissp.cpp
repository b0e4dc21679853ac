/*
 * Builds the series dialog: an amount, an optional group list, a description with its dictionary,
 * a date range, five pattern radio buttons and two count spin boxes. run loads the fields, keeps
 * the callback and blocks in exec. "&OK" goes to confirm, which checks the dates, the amount and
 * the counts, reads the form and accepts only when the callback returns true. The event filter and
 * the two valueChanged connections tie each count to its pattern. countReverted_ carries a count
 * that the spin box silently reverted from the filter to the next confirm. run sets neither the
 * pattern choice nor the counts, so both keep their last state.
 */
#include "budget/ledgers/ui/dopissp.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "budget/ledgers/ui/entry_dialog.h"
#include "common/cp1250.h"
#include "common/date_text.h"
#include "common/messages.h"
#include "common/ui/date_field.h"
#include "common/ui/field_checks.h"
#include "common/ui/list_popup.h"
#include "common/ui/qtext.h"

namespace budget::ui {

namespace {

// Both counts come from here: limited to kSeriesCountMin..kSeriesCountMax and starting at 1, so a
// fresh dialog always holds a valid count.
QSpinBox* countField(const char* name) {
  auto* spin = new QSpinBox;
  spin->setObjectName(name);
  spin->setRange(kSeriesCountMin, kSeriesCountMax);
  spin->setValue(1);
  spin->setFixedWidth(60);
  return spin;
}

}  // namespace

// withCodes decides whether the group list exists; without it grupa_ stays null, and run and read
// both test for that.
Tdopiszspecjalnie::Tdopiszspecjalnie(const common::Formats& formats,
                                     common::MessageDialogs& messages, QWidget* parent,
                                     bool withCodes)
    : QDialog(parent),
      formats_(formats),
      messages_(messages),
      wartosc_(new QLineEdit),
      opis_(descriptionCombo("opis", "Opis pozycji")),
      dataod_(new common::ui::DateField(formats, "dataod")),
      datado_(new common::ui::DateField(formats, "datado")),
      iledni_(countField("iledni")),
      ilerazy_(countField("ilerazy")) {
  setObjectName("Tdopiszspecjalnie");
  common::ui::restrictToCp1250(opis_);
  setWindowTitle("Dopisz ekstra");
  setModal(true);

  // "&OK" goes to confirm rather than accept, so the dialog can only close after the checks and
  // the callback agree.
  auto* ok = new QPushButton("&OK");
  connect(ok, &QPushButton::clicked, this, &Tdopiszspecjalnie::confirm);
  auto* lower = new QHBoxLayout;
  lower->addWidget(buildDates(withCodes));
  lower->addWidget(buildPatterns(withCodes), 1);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 8);
  body->addWidget(buildData(withCodes));
  body->addLayout(lower);
  body->addLayout(okCancelRow(this, ok, "Anuluj"));
  frameDialog(this, "Dodaj serię danych", body);

  // The spin boxes' inner line edits are filtered too, because the entering test in eventFilter
  // compares against the inner edits while the leaving test compares against the spin boxes
  // themselves.
  for (QWidget* watched : std::initializer_list<QWidget*>{wartosc_, iledni_, ilerazy_,
                                                          iledni_->findChild<QLineEdit*>(),
                                                          ilerazy_->findChild<QLineEdit*>()}) {
    watched->installEventFilter(this);
  }
  // A count that is changed or clicked chooses its pattern.
  connect(iledni_, &QSpinBox::valueChanged, this,
          [this] { patterns_[int(SeriesPattern::EveryNDays)]->setChecked(true); });
  // Same rule for the times count: any step or typed change checks SameDay.
  connect(ilerazy_, &QSpinBox::valueChanged, this,
          [this] { patterns_[int(SeriesPattern::SameDay)]->setChecked(true); });
}

// Each place call puts a label over its field and moves one column right. The last used column,
// always the description, takes the stretch: with codes that is column 2 (amount 0, group 1),
// without codes column 1.
QWidget* Tdopiszspecjalnie::buildData(bool withCodes) {
  auto* box = new QGroupBox(" Dane: ");
  auto* grid = new QGridLayout(box);
  wartosc_->setObjectName("wartosc");
  wartosc_->setToolTip("Kwota w złotych");
  wartosc_->setFixedWidth(90);
  int column = 0;
  const auto place = [&](const QString& label, QWidget* field) {
    grid->addWidget(new QLabel(label), 0, column);
    grid->addWidget(field, 1, column);
    ++column;
  };
  place("Wartość", wartosc_);
  if (withCodes) {
    grupa_ = new QComboBox;
    grupa_->setObjectName("grupa");
    grupa_->setToolTip("Wskazuje grupę");
    common::ui::limitVisibleItems(grupa_, 20);
    place("Grupa", grupa_);
  }
  place("Opis", opis_);
  grid->setColumnStretch(column - 1, 1);
  return box;
}

// withCodes changes only the capitalisation of the two date hints.
QWidget* Tdopiszspecjalnie::buildDates(bool withCodes) {
  auto* box = new QGroupBox(" Dodaj w okresie: ");
  auto* grid = new QGridLayout(box);
  dataod_->setToolTip(withCodes ? "Data od, w formacie DD-MM-RRRR"
                                : "data od, w formacie DD-MM-RRRR");
  datado_->setToolTip(withCodes ? "Data do, w formacie DD-MM-RRRR"
                                : "data do, w formacie DD-MM-RRRR");
  grid->addWidget(new QLabel("od dnia:"), 0, 0);
  grid->addWidget(dataod_, 0, 1);
  grid->addWidget(new QLabel("do dnia:"), 1, 0);
  grid->addWidget(datado_, 1, 1);
  grid->setRowStretch(2, 1);
  return box;
}

// Index k in these arrays is also the SeriesPattern value, since read casts k straight to the
// enum, so the order of captions and names must follow the enum. Hint 3 differs by withCodes.
QWidget* Tdopiszspecjalnie::buildPatterns(bool withCodes) {
  const QString span = withCodes ? " w określonym przedziale czasowym" : "";
  const QString hints[5] = {
      "Dodaje pozycję codziennie" + span, "Dodaje pozycję co tydzień" + span,
      "Dodaje pozycję co miesiąc" + span,
      withCodes ? "Dodaje pozycję co (wskaż ilość) dni w określonym przedziale czasowym"
                : "Dodaje pozycję (wskaż ilość) razy tego samego dnia",
      "Dodaje pozycję (wskaż ilość) razy w dniu podanym w polu \"od dnia\""};
  const char* captions[5] = {"Co dzień", "Co tydzień", "Co miesiąc", "Co", "Tego samego dnia"};
  const char* names[5] = {"codzien", "cotydzien", "comiesiac", "codni", "tegosamego"};
  auto* box = new QGroupBox(" Okres wpisywania: ");
  auto* rows = new QVBoxLayout(box);
  for (int k = 0; k < 5; ++k) {
    patterns_[k] = new QRadioButton(QString::fromUtf8(captions[k]));
    patterns_[k]->setObjectName(names[k]);
    patterns_[k]->setToolTip(hints[k]);
    auto* row = new QHBoxLayout;
    row->addWidget(patterns_[k]);
    // "Co [N] dni" and "Tego samego dnia [K] razy" read as one line each.
    if (k == int(SeriesPattern::EveryNDays) || k == int(SeriesPattern::SameDay)) {
      QSpinBox* count = k == int(SeriesPattern::EveryNDays) ? iledni_ : ilerazy_;
      count->setToolTip(hints[k]);
      row->addWidget(count);
      row->addWidget(new QLabel(k == int(SeriesPattern::EveryNDays) ? "dni" : "razy"));
    }
    row->addStretch(1);
    rows->addLayout(row);
  }
  // Checked only at construction; later showings keep whatever pattern was last chosen.
  patterns_[0]->setChecked(true);
  return box;
}

// onOk_ is held only for the length of exec and cleared afterwards, so confirm does nothing
// outside a showing. The revert flag is reset so that a stale revert from an earlier showing does
// not block the first "&OK".
void Tdopiszspecjalnie::run(const QStringList& codes, const QStringList& dictionary,
                            const SeriesRun& onOk) {
  onOk_ = onOk;
  countReverted_ = false;
  if (grupa_) {
    grupa_->clear();
    grupa_->addItems(codes);
    // With an empty code list the index becomes -1, which read clamps to 0.
    grupa_->setCurrentIndex(0);
  }
  // Both ends of the range start at today's date, formatted by formats_.
  const QString today = common::ui::toQt(common::todayText(formats_).view());
  dataod_->setText(today);
  datado_->setText(today);
  wartosc_->clear();
  opis_->clear();
  opis_->addItems(dictionary);
  // The dictionary is loaded for picking, but the edit text starts empty.
  opis_->setEditText(QString());
  wartosc_->setFocus();
  exec();
  onOk_ = nullptr;
}

// Every event is still passed on to the base filter, so nothing is swallowed here; the filter only
// records reverts, picks patterns and selects the amount text.
bool Tdopiszspecjalnie::eventFilter(QObject* watched, QEvent* event) {
  // The spin box puts a count that is no number back to its last value
  // itself when it is left or Enter is pressed; the next "&OK" then adds
  // nothing and says why.
  const bool leaving = event->type() == QEvent::FocusOut ||
                       (event->type() == QEvent::KeyPress &&
                        (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
  // The spin box reverts bad text on its own at this moment, so the flag is the only trace left
  // for countsAcceptable to report.
  if (leaving && (watched == iledni_ || watched == ilerazy_) &&
      !static_cast<QSpinBox*>(watched)->hasAcceptableInput()) {
    countReverted_ = true;
  }
  const bool entering =
      event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress;
  if (entering && watched == iledni_->findChild<QLineEdit*>()) {
    patterns_[int(SeriesPattern::EveryNDays)]->setChecked(true);
  } else if (entering && watched == ilerazy_->findChild<QLineEdit*>()) {
    patterns_[int(SeriesPattern::SameDay)]->setChecked(true);
  } else if (event->type() == QEvent::FocusIn && watched == wartosc_) {
    // The selection is queued with a zero timer so it runs after the focus change has finished and
    // is not undone by it.
    QTimer::singleShot(0, wartosc_, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

// A count left empty or out of 1..999 goes back to its last valid number and
// the series waits.
bool Tdopiszspecjalnie::countsAcceptable() {
  // interpretText makes the spin box take back its last valid value. Example: "0" typed into
  // iledni_ with 7 before; the first "&OK" restores 7, sets the flag, shows the message and
  // returns false; the flag is then cleared, so a second "&OK" goes through with 7.
  for (QSpinBox* spin : {iledni_, ilerazy_}) {
    if (!spin->hasAcceptableInput()) {
      spin->interpretText();
      countReverted_ = true;
    }
  }
  if (!countReverted_) return true;
  countReverted_ = false;
  messages_.showInfo(common::cp("Podaj liczbę od 1 do 999"), "Grosiwo");
  return false;
}

// The group position clamps -1 to 0, and both counts are read whatever pattern is checked.
SeriesForm Tdopiszspecjalnie::read() const {
  SeriesForm form;
  form.amount = common::ui::typedAmount(wartosc_);
  form.position = grupa_ ? std::max(grupa_->currentIndex(), 0) : 0;
  form.description = common::ui::fromQt(opis_->currentText());
  form.from = dataod_->dateText();
  form.to = datado_->dateText();
  for (int k = 0; k < 5; ++k) {
    if (patterns_[k]->isChecked()) form.pattern = static_cast<SeriesPattern>(k);
  }
  form.everyDays = iledni_->value();
  form.times = ilerazy_->value();
  return form;
}

// The checks run in order (start date, end date, amount, counts), and the first refusal stops the
// rest, so at most one message appears per press.
void Tdopiszspecjalnie::confirm() {
  if (!common::ui::acceptDateField(dataod_, messages_) ||
      !common::ui::acceptDateField(datado_, messages_) ||
      !common::ui::acceptAmountField(wartosc_, messages_)) {
    return;
  }
  if (!countsAcceptable()) return;
  // A false result from the callback leaves the dialog open with its texts for another try.
  if (onOk_ && onOk_(read())) accept();
}

}  // namespace budget::ui

/*
 * Runs the database options dialog over a DatabaseOptions object for as long as run() keeps it
 * open. The fields the user types in are filled once when the dialog opens and read back only by
 * "OK", through fields() and apply(). The side buttons instead call DatabaseOptions at once, and
 * each one redraws the dates and the period list from its view(). options_ is set only during
 * run(), so every button handler first checks it and does nothing outside a run. outcome_ tells
 * the caller whether the dialog ended with "OK", with the database deleted, or was cancelled.
 */
#include "budget/mainwin/ui/opcje.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::fromQt;
using common::ui::toQt;

// Shows a value the dialog only reports, such as a date or the period count; the user cannot edit
// it.
QLineEdit* readOnlyField(const char* name) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  field->setReadOnly(true);
  return field;
}

// The stored text keeps CR LF line breaks; the editor works with LF.
QString storedToEditor(const std::string& text) { return toQt(text).replace("\r\n", "\n"); }

// The editor's text is copied because replace() changes its string in place. For example, "a\nb"
// is stored as "a\r\nb", which storedToEditor turns back into "a\nb".
std::string editorToStored(const QString& text) {
  QString stored = text;
  return fromQt(stored.replace("\n", "\r\n"));
}

}  // namespace

Topcjebazy::Topcjebazy(std::function<void()> openHelp, QWidget* parent)
    : QDialog(parent),
      uzytkownik_(new QLineEdit),
      innedane_(new QPlainTextEdit),
      datautworzenia_(readOnlyField("datautworzenia")),
      ostatnizapis_(readOnlyField("ostatnizapis")),
      iloscokresow_(readOnlyField("iloscokresow")),
      biezacyokres_(new QComboBox),
      ostatniwpis_(readOnlyField("ostatniwpis")),
      pierwszywpis_(readOnlyField("pierwszywpis")),
      czypytac_(new QCheckBox("Pytać o usuwanie danych")),
      szyfruj_(new QCheckBox("Szyfruj bazę hasłem")),
      szyfrujHint_(new QLabel(
          "Zaszyfrowanej bazy nie odczyta nikt bez hasła. Zapomnianego hasła nie da się "
          "odzyskać: zapisz je w bezpiecznym miejscu.")) {
  setObjectName("Topcjebazy");
  setWindowTitle("Opcje bazy danych");
  setModal(true);
  auto* body = new QHBoxLayout;
  // The form and the button column are built in the body, after every member widget exists,
  // because both builders wire up those members. The form takes the spare width (stretch 1).
  body->addWidget(buildFields(), 1);
  body->addWidget(buildButtons(openHelp));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand("Modyfikuj opcje bazy danych"));
  layout->addLayout(body);
  resize(600, 440);
}

QWidget* Topcjebazy::buildFields() {
  uzytkownik_->setObjectName("uzytkownik");
  uzytkownik_->setMaxLength(40);
  common::ui::restrictToCp1250(uzytkownik_);
  common::ui::restrictToCp1250(innedane_);
  innedane_->setObjectName("innedane");
  innedane_->setTabChangesFocus(true);
  biezacyokres_->setObjectName("biezacyokres");
  czypytac_->setObjectName("czypytac");
  szyfruj_->setObjectName("szyfruj");
  szyfruj_->setToolTip("Dostępne, gdy baza ma hasło (przycisk \"Zmiana hasła\")");
  szyfrujHint_->setObjectName("szyfrujHint");
  szyfrujHint_->setWordWrap(true);
  connect(szyfruj_, &QCheckBox::clicked, this, &Topcjebazy::switchEncryption);
  // QComboBox::activated fires only when the user picks an entry, so showView's clear() and
  // setCurrentIndex() never call selectPeriod. The list index is 0-based and the period number
  // 1-based: the third entry (index 2) selects period 3.
  connect(biezacyokres_, &QComboBox::activated, this, [this](int index) {
    if (options_) options_->selectPeriod(index + 1);
  });
  auto* fields = new QWidget;
  auto* form = new QFormLayout(fields);
  form->addRow("Użytkownik: ", uzytkownik_);
  form->addRow("Inne dane: ", innedane_);
  form->addRow("Data utworzenia bazy: ", datautworzenia_);
  form->addRow("Data ostatniego zapisu:", ostatnizapis_);
  form->addRow("Ilość okresów księgowania:", iloscokresow_);
  form->addRow("Wybrany okres księgowania:", biezacyokres_);
  form->addRow("Data modyfikacji okresu:", ostatniwpis_);
  form->addRow("Data utworzenia okresu:", pierwszywpis_);
  form->addRow(czypytac_);
  form->addRow(szyfruj_);
  form->addRow(szyfrujHint_);
  return fields;
}

QWidget* Topcjebazy::buildButtons(const std::function<void()>& openHelp) {
  auto* buttons = new QWidget;
  auto* column = new QVBoxLayout(buttons);
  // Every action button is wired through connectAction, so it runs under the error handler and
  // redraws the view after a failure.
  const auto add = [&](const char* caption, const char* name, void (Topcjebazy::*action)()) {
    QPushButton* button = common::ui::dialogButton(caption, name);
    connectAction(button, action);
    column->addWidget(button);
    return button;
  };
  add("Zmień nazwę okresu ", "zmiennazwe", &Topcjebazy::renamePeriod);
  add("Dodaj nowy okres     ", "dodajokres", &Topcjebazy::addPeriod);
  add("Usuń wybrany okres  ", "usunokres", &Topcjebazy::deletePeriod);
  add(" Zmiana hasła        ", "zmianahasla", &Topcjebazy::changePassword);
  add(" Edycja zbioru grup ", "edycjagrup", &Topcjebazy::editGroups);
  add(" Import zbioru grup   ", "importgrup", &Topcjebazy::importGroups);
  add("Eksport zbioru grup", "eksportgrup", &Topcjebazy::exportGroups);
  add(" Usunięcie bazy       ", "usunbaze", &Topcjebazy::deleteDatabase);
  QPushButton* help = common::ui::dialogButton("        Pomoc             ", "pomoc");
  // Help needs no options_ and is not guarded, so it works the same during and outside a run.
  connect(help, &QPushButton::clicked, this, [openHelp] { openHelp(); });
  column->addWidget(help);
  column->addStretch();
  // A failed store keeps what the user typed in the fields.
  QPushButton* ok = common::ui::dialogButton("    &OK       ", "ok");
  ok->setDefault(true);
  // outcome_ becomes Ok only after apply() returns. If apply() throws, runGuarded stops there, and
  // the dialog stays open with outcome_ unchanged.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (options_) common::ui::runGuarded([this] { storeAndClose(); });
  });
  column->addWidget(ok);
  QPushButton* cancel = common::ui::dialogButton("   Anuluj     ", "anuluj");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  column->addWidget(cancel);
  return buttons;
}

// Each button's work runs under the error handler; whatever happened, the
// dates and the period list show the database afterwards, while the fields
// the user types in keep what was typed until "OK" or "Anuluj". The list keeps the period the user
// chose (or the one the work left selected): never the loaded period by
// default, so that a following button acts on what the user sees.
void Topcjebazy::connectAction(QPushButton* button, void (Topcjebazy::*action)()) {
  connect(button, &QPushButton::clicked, this, [this, action] {
    if (!options_) return;
    if (!common::ui::runGuarded([this, action] { (this->*action)(); })) showView(options_->view());
  });
}

OptionsOutcome Topcjebazy::run(DatabaseOptions& options) {
  // The pointer is valid only while exec() runs. It is cleared afterwards so that a late signal
  // finds options_ null and does nothing.
  options_ = &options;
  // outcome_ is reset on every run, so Escape and "Anuluj", which set nothing, report Cancelled.
  outcome_ = OptionsOutcome::Cancelled;
  const OptionsView view = options.reload();
  showTypedFields(view);
  showView(view);
  uzytkownik_->setFocus();
  exec();
  options_ = nullptr;
  return outcome_;
}

void Topcjebazy::showTypedFields(const OptionsView& view) {
  uzytkownik_->setText(toQt(view.ownerName));
  innedane_->setPlainText(storedToEditor(view.otherData));
  czypytac_->setChecked(view.askBeforeDelete);
}

void Topcjebazy::showView(const OptionsView& view) {
  datautworzenia_->setText(toQt(view.createdDate));
  ostatnizapis_->setText(toQt(view.lastSaveDate));
  iloscokresow_->setText(QString::number(view.periodCount));
  // Clearing and refilling the list drops any renamed or added entries it showed before, so the
  // list always mirrors view().periodNames.
  biezacyokres_->clear();
  for (const std::string& name : view.periodNames) biezacyokres_->addItem(toQt(name));
  // selectedPeriod is 1-based, so period 1 becomes index 0. A selectedPeriod of 0 gives index -1,
  // which leaves the list with no current entry.
  biezacyokres_->setCurrentIndex(view.selectedPeriod - 1);
  pierwszywpis_->setText(toQt(view.periodCreatedDate));
  ostatniwpis_->setText(toQt(view.periodModifiedDate));
  szyfruj_->setEnabled(view.encryptionAvailable);
  szyfruj_->setChecked(view.encrypted);
}

OptionsFields Topcjebazy::fields() const {
  OptionsFields fields;
  fields.ownerName = fromQt(uzytkownik_->text());
  fields.otherData = editorToStored(innedane_->toPlainText());
  // Period names are read back from the list as it was last refilled from the view, in list order.
  for (int i = 0; i < biezacyokres_->count(); ++i) {
    fields.periodNames.push_back(fromQt(biezacyokres_->itemText(i)));
  }
  fields.askBeforeDelete = czypytac_->isChecked();
  return fields;
}

void Topcjebazy::renamePeriod() {
  options_->renamePeriod();
  showView(options_->view());
}

void Topcjebazy::addPeriod() {
  options_->addPeriod();
  showView(options_->view());
}

void Topcjebazy::deletePeriod() {
  options_->deletePeriod();
  showView(options_->view());
}

void Topcjebazy::changePassword() {
  options_->changePassword();
  showView(options_->view());
}

void Topcjebazy::editGroups() {
  options_->editGroups();
  showView(options_->view());
}

void Topcjebazy::importGroups() {
  options_->importGroups();
  showView(options_->view());
}

void Topcjebazy::exportGroups() {
  options_->exportGroups();
  showView(options_->view());
}

void Topcjebazy::deleteDatabase() {
  // A returned outcome means the database is gone. The dialog closes at once with that outcome,
  // and the view is not shown again because there is nothing left to show. An empty optional
  // leaves the dialog open and redraws it.
  if (const auto outcome = options_->deleteDatabase()) {
    outcome_ = *outcome;
    done(QDialog::Rejected);
    return;
  }
  showView(options_->view());
}

// The check is needed because the box is wired directly, not through connectAction.
void Topcjebazy::switchEncryption(bool on) {
  if (!options_) return;
  // showView runs whether or not setEncrypted succeeded. This resets the box to the database's
  // real encryption state, undoing the user's tick after a failure. The box is wired to clicked,
  // which only a user's click emits, so setChecked in showView does not call this again.
  common::ui::runGuarded([this, on] { options_->setEncrypted(on); });
  showView(options_->view());
}

void Topcjebazy::storeAndClose() {
  options_->apply(fields());
  outcome_ = OptionsOutcome::Ok;
  accept();
}

}  // namespace budget::ui

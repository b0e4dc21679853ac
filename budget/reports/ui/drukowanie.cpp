/*
 * Builds the print panel from the kItems table and keeps a pointer to each check box and date
 * field in arrays indexed by print item or date pair, so selection() can read them back into a
 * PrintSelection at any time. The buttons only emit signals; the owner prints, and the panel stays
 * open. Only the first date pair is always visible; the other pairs show only while "jednadata" is
 * unticked.
 */
#include "budget/reports/ui/drukowanie.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/date_field.h"
#include "common/ui/dialog_band.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::DateField;

// One row of the items list: the item it selects, the check box's object name and its caption as a
// UTF-8 literal.
struct ItemSpec {
  PrintItem item;
  const char* name;
  const char* caption;
};

// The check boxes in the order the panel lists them.
constexpr ItemSpec kItems[] = {
    {PrintItem::Rozchod, "rozchod", "Rozchód"},
    {PrintItem::Przychod, "przychod", "Przychód"},
    {PrintItem::Dlugi, "dlugi", "Długi / pożyczki"},
    {PrintItem::Planowanie, "planowanie", "Planowanie"},
    {PrintItem::Ror1, "konto", "ROR 1"},
    {PrintItem::Ror2, "konto2", "ROR 2"},
    {PrintItem::Ror3, "konto3", "ROR 3"},
    {PrintItem::Bilans, "bilans", "Bilans"},
    {PrintItem::Prognoza, "prognoza", "Prognoza"},
    {PrintItem::StanBudzetu, "stankonta", "Stan budżetu na podany dzień"},
    {PrintItem::ListaZakupow, "listazakupow", "Lista zakupów"},
    {PrintItem::Notatnik, "notatnik", "Notatnik"},
};

// Captions are decoded as UTF-8 because they hold Polish letters; the state is set before any
// signal is connected, so no toggled handler runs.
QCheckBox* checkBox(const char* name, const char* caption, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

// Made without a parent; the layout it is added to reparents it. With autoDefault off, a focused
// button does not become the one Enter presses, so Enter stays with "&Drukuj".
QPushButton* button(const char* name, const QString& caption, const QString& hint) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  b->setToolTip(hint);
  b->setStatusTip(hint);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// formats_ is held by reference and must outlive the panel; every date field uses it.
Tdrukuj::Tdrukuj(const common::Formats& formats, QWidget* parent)
    : QDialog(parent), formats_(formats) {
  setObjectName("Tdrukuj");
  setWindowTitle(QStringLiteral("Drukowanie danych"));
  setModal(true);

  auto* itemsGroup = new QGroupBox(QStringLiteral(" Dane drukowane: "), this);
  buildItems(itemsGroup);

  auto* optionsGroup = new QGroupBox(QString::fromUtf8(" Dane dołączane do wydruku: "), this);
  naglowek_ = checkBox("Naglowek", "Nagłówek programu", true, optionsGroup);
  datawydruku_ = checkBox("Datawydruku", "Data wydruku", true, optionsGroup);
  uzytkownik_ = checkBox("uzytkownik", "Nazwa użytkownika", true, optionsGroup);
  nazwaokresu_ = checkBox("nazwaokresu", "Nazwa okresu", true, optionsGroup);
  pustegrupy_ = checkBox("pustegrupy", "Puste grupy w bilansie i prognozie", false, optionsGroup);
  auto* options = new QGridLayout(optionsGroup);
  options->addWidget(naglowek_, 0, 0);
  options->addWidget(datawydruku_, 0, 1);
  options->addWidget(uzytkownik_, 1, 0);
  options->addWidget(nazwaokresu_, 1, 1);
  options->addWidget(pustegrupy_, 2, 0, 1, 2);

  auto* print = button("drukuj", QStringLiteral("&Drukuj"), QStringLiteral("Drukuje dane"));
  print->setDefault(true);
  auto* setup = button("ustawienia", QStringLiteral("Ustawienia drukarki"),
                       QStringLiteral("Konfiguruje ustawienia drukarki"));
  auto* pdf = button("pdf", QStringLiteral("Zapisz jako PDF"),
                     QStringLiteral("Zapisuje wydruk w pliku PDF"));
  auto* cancel = button("anuluj", QStringLiteral("Anuluj"),
                        QStringLiteral("Anuluje wydruk i zamyka panel wydruku"));
  // Print and PDF neither accept nor close the panel, so it stays open after a job; only Anuluj
  // closes it.
  connect(print, &QPushButton::clicked, this, &Tdrukuj::printRequested);
  connect(setup, &QPushButton::clicked, this, &Tdrukuj::printerSetupRequested);
  connect(pdf, &QPushButton::clicked, this, &Tdrukuj::pdfRequested);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(print);
  buttons->addWidget(setup);
  buttons->addWidget(pdf);
  buttons->addWidget(cancel);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 10);
  body->addWidget(itemsGroup);
  body->addWidget(optionsGroup);
  body->addLayout(buttons);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->addWidget(common::ui::dialogBand(QStringLiteral("Wybierz dane do wydrukowania")));
  root->addLayout(body);
  // The size follows the layout, so hiding the own-date widgets shrinks the panel and showing them
  // grows it.
  root->setSizeConstraint(QLayout::SetFixedSize);
  // jednadata starts ticked before its toggled handler is connected, so the matching hidden state
  // is set here by hand.
  showOwnDates(false);
}

void Tdrukuj::buildItems(QWidget* group) {
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(6);
  const QString fromHint = QStringLiteral("Data od, w formacie DD-MM-RRRR");
  const QString toHint = QStringLiteral("Data do, w formacie DD-MM-RRRR");
  int row = 0;
  for (const ItemSpec& spec : kItems) {
    QCheckBox* box = checkBox(spec.name, spec.caption, false, group);
    // items_ is indexed by the PrintItem value, and selection() reads every slot, so kItems must
    // name each item once.
    items_[static_cast<std::size_t>(spec.item)] = box;
    grid->addWidget(box, row, 0);
    // printDatePair numbers pairs from 1: pair 2 gets the fields "od2" and "do2" and lands in
    // from_[1] and to_[1].
    if (const auto pair = printDatePair(spec.item)) {
      const QString n = QString::number(*pair);
      auto* fromLabel = new QLabel(QStringLiteral("od:"), group);
      auto* from = new DateField(formats_, "od" + n, {}, group);
      auto* toLabel = new QLabel(QStringLiteral("do:"), group);
      auto* to = new DateField(formats_, "do" + n, {}, group);
      from->edit()->setToolTip(fromHint);
      to->edit()->setToolTip(toHint);
      from_[static_cast<std::size_t>(*pair - 1)] = from;
      to_[static_cast<std::size_t>(*pair - 1)] = to;
      grid->addWidget(fromLabel, row, 1);
      grid->addWidget(from, row, 2);
      grid->addWidget(toLabel, row, 3);
      grid->addWidget(to, row, 4);
      // Pair 1 is the shared range and stays visible; every other pair's labels and fields join
      // ownDateWidgets_, hidden while the dates are shared.
      if (*pair != 1) ownDateWidgets_.insert(ownDateWidgets_.end(), {fromLabel, from, toLabel, to});
    } else if (spec.item == PrintItem::StanBudzetu) {
      // The budget status takes one day, placed in the "od" field's column with no label.
      standata_ = new DateField(formats_, "standata", {}, group);
      standata_->edit()->setToolTip(QStringLiteral("Stan konta na dzień"));
      grid->addWidget(standata_, row, 2);
    }
    ++row;
  }
  jednadata_ = checkBox("jednadata", "Daty jednakowe dla wszystkich danych", true, group);
  grid->addWidget(jednadata_, row, 0, 1, 5);
  // Ticked means shared dates, so the own dates show on untick.
  connect(jednadata_, &QCheckBox::toggled, this, [this](bool same) { showOwnDates(!same); });
}

void Tdrukuj::showOwnDates(bool shown) {
  for (QWidget* widget : ownDateWidgets_) widget->setVisible(shown);
}

// Every box and field is dereferenced, so buildItems must have filled all arrays; hidden pairs are
// read too, whatever jednadata says.
PrintSelection Tdrukuj::selection() const {
  PrintSelection s;
  for (std::size_t i = 0; i < items_.size(); ++i) s.items[i] = items_[i]->isChecked();
  for (std::size_t i = 0; i < from_.size(); ++i) {
    s.from[i] = from_[i]->dateText();
    s.to[i] = to_[i]->dateText();
  }
  s.statusDay = standata_->dateText();
  s.sameDates = jednadata_->isChecked();
  s.programHeader = naglowek_->isChecked();
  s.printDate = datawydruku_->isChecked();
  s.userName = uzytkownik_->isChecked();
  s.periodName = nazwaokresu_->isChecked();
  s.emptyGroups = pustegrupy_->isChecked();
  return s;
}

// Round-trips through a selection so the rule lives in budget::untickAllButAccounts; only the item
// boxes are written back, and dates and options keep their state.
void Tdrukuj::untickAllButAccounts() {
  PrintSelection s = selection();
  budget::untickAllButAccounts(s);
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setChecked(s.items[i]);
}

void Tdrukuj::tickItem(PrintItem item) { items_[static_cast<std::size_t>(item)]->setChecked(true); }

// Hidden pairs are written as well, so unticking jednadata later shows this range in them.
void Tdrukuj::fillDates(const DateRange& range) {
  for (std::size_t i = 0; i < from_.size(); ++i) {
    from_[i]->setDateText(range.from.view());
    to_[i]->setDateText(range.to.view());
  }
}

}  // namespace budget::ui

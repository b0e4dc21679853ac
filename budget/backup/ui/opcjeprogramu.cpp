/*
 * A modal dialog of three check boxes. Each edit() copies a ProgramOptions into the boxes, runs
 * the dialog, and writes the boxes back only on acceptance. The boxes are built once in the
 * constructor and reused by every edit, so the options passed in always replace whatever the
 * previous showing left.
 */
#include "budget/backup/ui/opcjeprogramu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"

namespace budget::ui {
namespace {

// The caption is taken as UTF-8, and the object name gives the box a name that findChild can look
// up.
QCheckBox* optionBox(const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromUtf8(caption));
  box->setObjectName(name);
  return box;
}

}  // namespace

TopcjeProgramu::TopcjeProgramu(QWidget* parent)
    : QDialog(parent),
      PokazujPoradeDnia_(
          optionBox("PokazujPoradeDnia", "Pokazuj poradę dnia podczas uruchomienia programu")),
      pytajOostatniaBaze_(optionBox(
          "pytajOostatniaBaze", "Podczas startu pytaj o otworzenie ostatnio używanej bazy danych")),
      pytajPrzedZamknieciem_(
          optionBox("pytajPrzedZamknieciem", "Pytaj przed zamknięciem programu Grosiwo")) {
  setObjectName("TopcjeProgramu");
  setWindowTitle("Opcje programu Grosiwo Max");
  setModal(true);
  auto* buttons = common::ui::okCancelRow(this, "    &OK       ", "   Anuluj     ");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand("Opcje programu"));
  layout->addWidget(PokazujPoradeDnia_);
  layout->addWidget(pytajOostatniaBaze_);
  layout->addWidget(pytajPrzedZamknieciem_);
  layout->addLayout(buttons);
  // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TopcjeProgramu::edit(ProgramOptions& options) {
  PokazujPoradeDnia_->setChecked(options.pokazujPoradeDnia);
  pytajOostatniaBaze_->setChecked(options.pytajOostatniaBaze);
  pytajPrzedZamknieciem_->setChecked(options.pytajPrzedZamknieciem);
  // Focus returns to the first box at every showing.
  PokazujPoradeDnia_->setFocus();
  if (exec() != QDialog::Accepted) return false;
  // Brace initialisation assigns by member order, so these three values must follow the order of
  // ProgramOptions' fields.
  options = {PokazujPoradeDnia_->isChecked(), pytajOostatniaBaze_->isChecked(),
             pytajPrzedZamknieciem_->isChecked()};
  return true;
}

}  // namespace budget::ui

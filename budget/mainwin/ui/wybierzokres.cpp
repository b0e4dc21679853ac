#include "budget/mainwin/ui/wybierzokres.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "common/ui/dialog_buttons.h"

namespace budget::ui {

TwybierzOkres::TwybierzOkres(QWidget* parent)
    : QDialog(parent),
      okresy_(new QListWidget),
      przeniesc_(new QCheckBox("Po skopiowaniu skasuj plany w bieżącym okresie")) {
  setObjectName("TwybierzOkres");
  setWindowTitle("Kopiuj wydatki planowane do wskazanego okresu");
  setModal(true);
  okresy_->setObjectName("okresy");
  okresy_->setToolTip("Wybierz okres księgowaina, do którego zostaną skopiowane wydatki planowane");
  przeniesc_->setObjectName("przeniesc");
  auto* copy = kopiuj_ = common::ui::dialogButton("  &Kopiuj     ", "kopiuj");
  copy->setDefault(true);
  auto* cancel = common::ui::dialogButton("  Anuluj   ", "anuluj");
  connect(copy, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(okresy_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  // Copying needs a target: the button waits for an entry to be chosen.
  connect(okresy_, &QListWidget::itemSelectionChanged, copy,
          [this, copy] { copy->setEnabled(!okresy_->selectedItems().isEmpty()); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(okresy_);
  layout->addWidget(przeniesc_);
  layout->addLayout(buttons);
  setFixedSize(460, 300);  // wide enough for the caption in a window frame
}

std::optional<PlannedCopyChoice> TwybierzOkres::choose(const QStringList& periodNames) {
  okresy_->clear();
  okresy_->addItems(periodNames);
  okresy_->clearSelection();
  kopiuj_->setEnabled(false);
  przeniesc_->setChecked(true);
  okresy_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  // Only a visibly chosen entry counts; a focused list has a current row
  // even when nothing is selected.
  const QList<QListWidgetItem*> chosen = okresy_->selectedItems();
  const int position = chosen.isEmpty() ? -1 : okresy_->row(chosen.first());
  return PlannedCopyChoice{position, przeniesc_->isChecked()};
}

}  // namespace budget::ui

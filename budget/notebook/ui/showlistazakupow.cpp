/*
 * Shows a modeless, always-on-top list of the shopping items. The rows are filled from viewerRows
 * each time showList runs and are not updated after that. The single column is stretched to the
 * window width on show and on resize. Ctrl+C or the context menu copies the rows through
 * copyViewerRows.
 */
#include "budget/notebook/ui/showlistazakupow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "budget/notebook/shopping_list.h"
#include "budget/notebook/ui/shopping_models.h"
#include "common/ui/grid_wheel.h"
#include "common/ui/qtext.h"

namespace budget::ui {

Tshowlistazakupow::Tshowlistazakupow(QWidget* parent)
    : QDialog(parent), model_(new ShoppingViewerModel(this)), grid_(new QTableView) {
  setObjectName("Tshowlistazakupow");
  setWindowTitle("Lista zakupów");
  // The window is modeless, so other windows stay usable while the list remains visible on top.
  setModal(false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  resize(260, 320);

  grid_->setObjectName("zakupy");
  grid_->setModel(model_);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->setShowGrid(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The list stands apart from the windows under it in the palette's
  // button colours, light or dark.
  grid_->setStyleSheet("QTableView { background: palette(button); color: palette(button-text); }");
  QFont font = grid_->font();
  font.setPixelSize(16);
  grid_->setFont(font);
  common::ui::handleGridWheel(grid_);
  // The grid's own actions, here only Kopiuj, make up its right-click menu.
  grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copyAction = new QAction("Kopiuj", grid_);
  copyAction->setObjectName("kopiuj");
  copyAction->setShortcut(QKeySequence("Ctrl+C"));
  // Ctrl+C works only while the grid has focus, and showList gives it focus.
  copyAction->setShortcutContext(Qt::WidgetShortcut);
  grid_->addAction(copyAction);
  connect(copyAction, &QAction::triggered, this, &Tshowlistazakupow::copy);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
}

void Tshowlistazakupow::showList(const ShoppingList& list) {
  // The rows are copied into the model here and are not refreshed later.
  model_->setRows(viewerRows(list));
  show();
  // raise brings an already open viewer back to the front.
  raise();
  grid_->setFocus();
}

void Tshowlistazakupow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  fitColumn();
}

void Tshowlistazakupow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  fitColumn();
}

// 20 pixels are left for the vertical scroll bar, which is always shown, and the column is never
// narrower than 20; e.g. a width of 260 gives a column of 240.
void Tshowlistazakupow::fitColumn() { grid_->setColumnWidth(0, std::max(width() - 20, 20)); }

void Tshowlistazakupow::copy() {
  const std::string text = copyViewerRows(model_->rows());
  // An empty text leaves the clipboard as it was.
  if (!text.empty()) QGuiApplication::clipboard()->setText(common::ui::toQt(text));
}

}  // namespace budget::ui

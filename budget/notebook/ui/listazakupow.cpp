/*
 * Builds the shopping list editor dialog: a grid over the editor's cells, side buttons and a
 * context menu. Edits go through ShoppingListEditor, which rewrites the list's slots. The buttons
 * and menu items that change cells reload the model afterwards, so the grid shows the editor's
 * state. Printing, help and adding an item to a ledger are only emitted as signals for the owner
 * to handle. run() re-reads the slots each time the dialog is shown, then runs it modally.
 */
#include "budget/notebook/ui/listazakupow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "budget/notebook/ui/notebook_widgets.h"
#include "budget/notebook/ui/shopping_models.h"
#include "common/ui/dialog_band.h"
#include "common/ui/grid_wheel.h"
#include "common/ui/palette_roles.h"
#include "common/ui/qtext.h"

namespace budget::ui {

Tlistazakupow::Tlistazakupow(ShoppingList& list, common::MessageDialogs& messages,
                             QWidget* parent)
    : QDialog(parent),
      editor_(list),
      messages_(messages),
      model_(new ShoppingEditorModel(editor_, this)),
      grid_(new QTableView),
      menu_(new QMenu(this)) {
  setObjectName("Tlistazakupow");
  buildGrid();
  buildMenu();
  auto* note = new QLabel(
      "Aby edytować listę zakupów kliknij na interesującą Cię pozycję w tabeli po lewo, zmień ją "
      "a następnie zatwierdź zmianę klawiszem <ENTER>");
  // Plain text, so "<ENTER>" in the hint is shown literally and not read as markup.
  note->setTextFormat(Qt::PlainText);
  note->setWordWrap(true);
  common::ui::useNoteText(note);
  note->setFixedWidth(150);
  QPushButton* tidyButton = notebookButton("Porządkuj      ", "porzadkuj",
                                           "Segreguje listę zakupów usuwając puste pozycje");
  QPushButton* clearButton =
      notebookButton("Wyczyść listę ", "wyczysc", "Czyści nieodwracalnie listę zakupów");
  QPushButton* printButton =
      notebookButton("Drukuj            ", "drukuj", "Otwiera panel wydruku wskazanych danych");
  QPushButton* okButton = notebookButton("    &OK          ", "ok");
  QPushButton* helpButton = notebookButton("  Pomoc      ", "pomoc", "Pomoc");
  auto* side = new QVBoxLayout;
  side->addWidget(note);
  side->addSpacing(10);
  for (QPushButton* button : {tidyButton, clearButton, printButton}) side->addWidget(button);
  side->addStretch(1);
  side->addWidget(okButton);
  side->addWidget(helpButton);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(10, 8, 10, 10);
  body->addWidget(grid_);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(common::ui::dialogBand("Edytuj listę zakupów"));
  layout->addLayout(body);
  makeFixedToolWindow(this, "Lista zakupów");

  connect(tidyButton, &QPushButton::clicked, this, &Tlistazakupow::tidy);
  connect(clearButton, &QPushButton::clicked, this, &Tlistazakupow::clearAll);
  connect(printButton, &QPushButton::clicked, this, &Tlistazakupow::printRequested);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(helpButton, &QPushButton::clicked, this, &Tlistazakupow::helpRequested);
}

void Tlistazakupow::buildGrid() {
  grid_->setObjectName("zakupy");
  grid_->setModel(model_);
  grid_->setItemDelegateForColumn(1, new StoringCellDelegate(grid_));
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setColumnWidth(0, 34);
  grid_->setColumnWidth(1, 300);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Any trigger, such as a click, a key or a change of the current cell, opens the cell editor at
  // once.
  grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The width is fixed to both columns, the vertical scroll bar's hinted width and 4 more pixels;
  // the height is fixed at 380.
  grid_->setFixedSize(34 + 300 + grid_->verticalScrollBar()->sizeHint().width() + 4, 380);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  common::ui::handleGridWheel(grid_);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex index = grid_->indexAt(at);
    // A right click on a cell makes column 1 of its row current, so the menu acts on that row. A
    // click outside the cells keeps the previous current row.
    if (index.isValid()) grid_->setCurrentIndex(model_->index(index.row(), 1));
    menu_->popup(grid_->viewport()->mapToGlobal(at));
  });
}

QAction* Tlistazakupow::menuAction(const QString& caption, const char* name) {
  QAction* action = menu_->addAction(caption);
  action->setObjectName(name);
  return action;
}

void Tlistazakupow::buildMenu() {
  connect(menuAction("Dodaj jako rozchód", "jakoRozchod"), &QAction::triggered, this,
          [this] { emit addRequested(selectedRow(), LedgerKind::Rozchod); });
  connect(menuAction("Dodaj jako wydatek planowany", "jakoPlanowany"), &QAction::triggered, this,
          [this] { emit addRequested(selectedRow(), LedgerKind::Planowanie); });
  connect(menuAction("Wyczyść pozycję", "wyczyscPozycje"), &QAction::triggered, this,
          &Tlistazakupow::clearItem);
  connect(menuAction("Porządkuj (Usuń puste pozycje)", "porzadkujMenu"), &QAction::triggered, this,
          &Tlistazakupow::tidy);
  menu_->addSeparator();
  QAction* copyAction = menuAction("Kopiuj", "kopiuj");
  copyAction->setShortcut(QKeySequence("Ctrl+C"));
  // Added to the grid with this context, Ctrl+C works while the grid or one of its children, such
  // as an open cell editor, has focus, and not only from the menu.
  copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  grid_->addAction(copyAction);
  connect(copyAction, &QAction::triggered, this, &Tlistazakupow::copy);
}

void Tlistazakupow::run() {
  // Loading on every run shows slot changes made while the dialog was hidden, such as planned rows
  // sent to the list.
  editor_.load();
  reload();
  // The first row's text column starts current and scrolled into view.
  grid_->setCurrentIndex(model_->index(0, 1));
  grid_->scrollToTop();
  grid_->setFocus();
  exec();
}

void Tlistazakupow::reload() { model_->reload(); }

int Tlistazakupow::selectedRow() const {
  const QModelIndex current = grid_->currentIndex();
  // With no current cell, the first row is used.
  return current.isValid() ? current.row() : 0;
}

void Tlistazakupow::tidy() {
  editor_.tidy();
  reload();
}

void Tlistazakupow::clearAll() {
  // The grid is reloaded only when the user agreed; otherwise nothing changed.
  if (editor_.clearAll(messages_)) reload();
}

void Tlistazakupow::clearItem() {
  editor_.clearItem(selectedRow());
  reload();
}

void Tlistazakupow::copy() {
  const std::string text = editor_.copyText();
  // An empty list leaves the clipboard as it was.
  if (!text.empty()) QGuiApplication::clipboard()->setText(common::ui::toQt(text));
}

}  // namespace budget::ui

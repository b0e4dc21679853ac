/*
 * Builds one ledger tab: the grid (or a plain background when the ledger is empty), a totals line,
 * for a bank ledger an account strip, and a right-hand panel of buttons with a row-count box. The
 * page only reports what the user does, through `buttonClicked`, `editRequested`, `sortRequested`
 * and `gridCommand`, and leaves the changes to the caller. After the ledger changes the caller
 * calls `rebuild` or `showAddedRow`, which keep the count, the grid/background choice, the column
 * widths and the selection in step with the model. Totals follow the model's reset, insert and
 * change signals and the selection, but are worked out only while the page is visible.
 */
#include "budget/ledgers/ui/ledger_page.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "budget/ledgers/grid_layout.h"
#include "budget/ledgers/ledger_texts.h"
#include "budget/ledgers/ui/grid_look.h"
#include "budget/ledgers/ui/ledger_model.h"
#include "common/ui/bold_font.h"
#include "common/ui/column_widths.h"
#include "common/ui/qtext.h"

namespace budget::ui {

namespace {

// The least width of the side panel; `buildButtonPanel` widens it to the widest button's size
// hint.
constexpr int kPanelWidth = 124;

// A flat button of the side panel with its caption at the left, drawn here:
// a style sheet on each of the seven pages' 84 buttons held about 0.9 MB.
// Like a tool button it shows its frame while the mouse is over it or it is
// pressed, and a focus frame when Tab brings it the focus.
class PanelButton : public QPushButton {
 public:
  explicit PanelButton(const QString& caption) : QPushButton(caption) {
    // WA_Hover makes the button repaint when the mouse enters or leaves it, so `underMouse` shows
    // or hides the frame at once.
    setAttribute(Qt::WA_Hover);
  }

  QSize sizeHint() const override {
    // TextShowMnemonic measures the caption without its '&'. A caption measuring 80 × 13 asks for
    // 98 × 21.
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return caption + QSize(2 * kPaddingX, 2 * kPaddingY);
  }
  // A layout may not squeeze the button below its caption plus padding.
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    if (isDown() || underMouse()) {
      QStyleOption panel;
      panel.initFrom(this);
      panel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
      // Pressed draws the frame sunken, hovered draws it raised, and otherwise no frame is drawn
      // at all.
      painter.drawPrimitive(QStyle::PE_PanelButtonTool, panel);
    }
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect().adjusted(2, 2, -2, -2);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    // Passing `isEnabled()` greys the caption of a disabled button.
    painter.drawItemText(rect().adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
  }

 private:
  // 8 × 3 pixels of padding inside a 1-pixel frame.
  static constexpr int kPaddingX = 9;
  static constexpr int kPaddingY = 4;
};

QPushButton* panelButton(const LedgerButtonSpec& spec) {
  auto* button = new PanelButton(spec.caption);
  button->setObjectName(spec.objectName);
  button->setToolTip(spec.hint);
  button->setStatusTip(spec.hint);
  button->setFlat(true);
  // TabFocus: a mouse click does not take the focus from the grid, but Tab reaches the button.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

LedgerPage::LedgerPage(LedgerModel* model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      kind_(model->kind()),
      grid_(new QTableView),
      gridArea_(new QStackedWidget),
      background_(new QWidget),
      totals_(new QLabel) {
  const LedgerPageSpec spec = ledgerPageSpec(kind_);
  setObjectName(QString("strona_") + spec.gridName);
  // The object names come from the page spec of this ledger kind, so each page's widgets can be
  // told apart.
  grid_->setObjectName(spec.gridName);
  // Set up before the model comes: the row height then applies to the
  // sections as the header makes them, not to each of 3999 afterwards.
  setupLedgerGrid(grid_, isBankLedger(kind_));
  grid_->setModel(model_);
  // The filter refits the columns on every resize of the grid and turns Enter into an edit
  // request.
  grid_->installEventFilter(this);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // A double-click below the last row gives an invalid index and is ignored.
    if (index.isValid()) emit editRequested();
  });
  connect(grid_, &QWidget::customContextMenuRequested, this, &LedgerPage::openContextMenu);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &LedgerPage::onTitleClicked);
  // The model works the sums out once per change, when first asked; a page
  // not on screen does not ask until it is shown.
  connect(model_, &QAbstractItemModel::modelReset, this, &LedgerPage::totalsChanged);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &LedgerPage::totalsChanged);
  connect(model_, &QAbstractItemModel::dataChanged, this, &LedgerPage::totalsChanged);
  // A new selection changes the count and sum of selected rows in the totals line.
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &LedgerPage::totalsChanged);
  totals_->setObjectName(QString("suma_") + spec.gridName);
  totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  background_->setObjectName("tlo");
  // Stack index 0 holds the grid and index 1 the background; `refresh` picks between them by the
  // row count.
  gridArea_->addWidget(grid_);
  gridArea_->addWidget(background_);

  auto* left = new QVBoxLayout;
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(2);
  left->addWidget(gridArea_, 1);
  left->addWidget(totals_);
  if (isBankLedger(kind_)) left->addWidget(buildAccountStrip(bankAccountIndex(kind_)));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(left, 1);
  layout->addWidget(buildButtonPanel(spec));
  // Sets the count, the shown widget and the column widths before the page is first shown.
  refresh();
}

QWidget* LedgerPage::buildButtonPanel(const LedgerPageSpec& spec) {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(1);
  int width = kPanelWidth;  // wider where a larger font needs it
  for (const LedgerButtonSpec& buttonSpec : spec.buttons) {
    QPushButton* button = panelButton(buttonSpec);
    width = std::max(width, button->sizeHint().width());
    const LedgerButton which = buttonSpec.button;
    // The page emits which button was clicked and does nothing else with it.
    connect(button, &QPushButton::clicked, this, [this, which] { emit buttonClicked(which); });
    // If the spec lists the same button twice, both are shown but only the later one can be looked
    // up by `button`.
    buttons_[which] = button;
    column->addWidget(button);
  }
  // The stretch pushes the count box to the bottom of the panel.
  column->addStretch(1);

  auto* countBox = new QFrame;
  countBox->setFrameShape(QFrame::StyledPanel);
  countBox->setBackgroundRole(QPalette::Button);
  countBox->setAutoFillBackground(true);
  auto* countLayout = new QVBoxLayout(countBox);
  countLayout->setContentsMargins(6, 4, 6, 6);
  countLayout->addWidget(new QLabel("Ilość danych"));
  count_ = new QLineEdit;
  count_->setObjectName(spec.countName);
  count_->setReadOnly(true);
  // Read-only and without focus, the count box is skipped by Tab and takes no typing.
  count_->setFocusPolicy(Qt::NoFocus);
  count_->setToolTip(spec.countHint);
  count_->setStatusTip(spec.countHint);
  countLayout->addWidget(count_);
  column->addWidget(countBox);
  panel->setFixedWidth(width);
  return panel;
}

// A two-by-two block of labels: name and number on the left, holder and opening date on the right.
// They show their captions until `setAccountStrip` fills them.
QWidget* LedgerPage::buildAccountStrip(int account) {
  auto* strip = new QWidget;
  strip->setFixedHeight(28);
  auto* layout = new QGridLayout(strip);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setVerticalSpacing(0);
  const QString designCaptions[4] = {"Nazwa Rachunku", "Numer Rachunku", "Właściciel",
                                     "Data otwarcia"};
  const auto names = accountStripNames(account);
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(designCaptions[i]);
    label->setObjectName(names[static_cast<std::size_t>(i)]);
    label->setFixedWidth(i < 2 ? 345 : 200);  // name and number left, holder and date right
    accountLabels_[i] = label;
  }
  common::ui::makeBold(accountLabels_[1]);
  layout->addWidget(accountLabels_[0], 0, 0);
  layout->addWidget(accountLabels_[1], 1, 0);
  layout->addWidget(accountLabels_[2], 0, 1);
  layout->addWidget(accountLabels_[3], 1, 1);
  // The empty third column takes the spare width, so both label columns keep their fixed widths at
  // the left.
  layout->setColumnStretch(2, 1);
  return strip;
}

QPushButton* LedgerPage::button(LedgerButton which) const {
  const auto found = buttons_.find(which);
  // Gives nullptr for a button this page's spec does not have.
  return found != buttons_.end() ? found->second : nullptr;
}

void LedgerPage::refresh() {
  const int count = model_->rowCount();
  count_->setText(QString::number(count));
  gridArea_->setCurrentWidget(count > 0 ? grid_ : background_);
  fitGridColumns();
}

void LedgerPage::rebuild() {
  // The selection is taken as a range before the reset and put back after it, clamped to the new
  // row count. For example, rows 10–12 of a ledger now 11 rows long become row 10 alone.
  const RowRange kept = selectedRows();
  model_->rebuild();
  refresh();
  selectRows(kept);
}

void LedgerPage::showAddedRow() {
  refresh();
  const int count = model_->rowCount();
  if (count == 0) return;
  // Lays out the rows at once, so the scroll bar's range already covers the new rows when its
  // value is set.
  grid_->doItemsLayout();
  if (const auto first = firstRowAfterAddition(count)) grid_->verticalScrollBar()->setValue(*first);
  const QModelIndex last = model_->index(count - 1, 0);
  // Makes the new last row current and the only selected row.
  grid_->selectionModel()->setCurrentIndex(
      last, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // A grid shorter than 22 rows still has to show the new row.
  grid_->scrollTo(last, QAbstractItemView::EnsureVisible);
  // The first row of an empty ledger brings its grid: the keyboard goes
  // there, as on entering a tab that has rows.
  if (grid_->isVisible()) grid_->setFocus();
}

void LedgerPage::focusGrid() {
  if (model_->rowCount() == 0) return;
  // With no selection, `selectedRows` gives the current row, or row 0 when none is current, and
  // that row is selected.
  if (!grid_->selectionModel()->hasSelection()) selectRows(selectedRows());
  grid_->scrollTo(grid_->currentIndex(), QAbstractItemView::EnsureVisible);
  grid_->setFocus();
}

void LedgerPage::fitGridColumns() {
  std::vector<int> proportional;
  if (model_->columnCount() > kLedgerColumnCount) {
    // A bank grid has one column more than `kLedgerColumnCount` (the balance), so it uses its own
    // width split.
    const auto widths = balanceLedgerColumnWidths(grid_->width());
    proportional.assign(widths.begin(), widths.end());
  } else {
    const auto widths = ledgerColumnWidths(grid_->width());
    proportional.assign(widths.begin(), widths.end());
  }
  std::vector<int> titles;
  for (std::size_t column = 0; column < proportional.size(); ++column)
    titles.push_back(grid_->horizontalHeader()->sectionSizeHint(static_cast<int>(column)));
  // The description column, the widest, gives room to the other titles.
  auto widths = widenToMinimums(std::move(proportional), titles, kLedgerColumnCount - 1);
  // No column is narrower than 10 pixels, even in a very narrow grid.
  for (int& width : widths) width = std::max(width, 10);
  common::ui::setColumnWidths(grid_, widths);
}

RowRange LedgerPage::selectedRows() const {
  const QModelIndexList rows = grid_->selectionModel()->selectedRows();
  if (rows.isEmpty()) {
    // `currentIndex()` gives row −1 when nothing is current; that becomes row 0.
    const int current = std::max(grid_->currentIndex().row(), 0);
    return {current, current};
  }
  // Only the lowest and highest selected rows are kept, so any gap between selected rows is inside
  // the range.
  const auto [low, high] = std::minmax_element(
      rows.begin(), rows.end(),
      [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  return {low->row(), high->row()};
}

void LedgerPage::selectAllRows() {
  if (model_->rowCount() == 0) return;
  grid_->selectAll();
}

void LedgerPage::selectRows(RowRange rows) {
  const int last = model_->rowCount() - 1;
  if (last < 0) return;
  const int top = std::clamp(rows.top, 0, last);
  // The bottom is clamped to at least the top. Range {5, 2} in a ten-row ledger becomes {5, 5}.
  const int bottom = std::clamp(rows.bottom, top, last);
  QItemSelectionModel* selection = grid_->selectionModel();
  // NoUpdate moves the current row without touching the selection, which the next call then
  // replaces.
  selection->setCurrentIndex(model_->index(top, 0), QItemSelectionModel::NoUpdate);
  selection->select(
      QItemSelection(model_->index(top, 0), model_->index(bottom, kLedgerColumnCount - 1)),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void LedgerPage::setAccountStrip(const AccountStrip& strip) {
  // `buildAccountStrip` sets all four labels together, so checking the first one covers the whole
  // strip.
  if (!accountLabels_[0]) return;
  accountLabels_[0]->setText(common::ui::toQt(strip.name));
  accountLabels_[1]->setText(common::ui::toQt(strip.number));
  accountLabels_[2]->setText(common::ui::toQt(strip.holder));
  accountLabels_[3]->setText(common::ui::toQt(strip.dateLine));
}

void LedgerPage::totalsChanged() {
  // A hidden page skips the work; `showEvent` brings its totals up to date when it appears.
  if (isVisible()) showTotals();
}

void LedgerPage::showEvent(QShowEvent* event) {
  showTotals();
  QWidget::showEvent(event);
}

// The selection's ranges can overlap (a range added to a selection that
// already holds some of its rows): each row is counted once.
void LedgerPage::showTotals() {
  std::vector<std::pair<int, int>> ranges;
  for (const QItemSelectionRange& range : grid_->selectionModel()->selection()) {
    ranges.emplace_back(range.top(), range.bottom());
  }
  // With ranges sorted by their top row, `next` skips rows already counted. Ranges (2,5) and (4,8)
  // count 2–5, then 6–8: seven rows.
  std::sort(ranges.begin(), ranges.end());
  const LedgerTotals& totals = model_->totals();
  int selected = 0;
  double selectedSum = 0.0;
  int next = 0;  // the first row not counted yet
  for (auto [top, bottom] : ranges) {
    top = std::max(top, next);
    // Rows past the totals' count, which the grid may still show, are not counted.
    bottom = std::min(bottom, totals.count() - 1);
    if (top > bottom) continue;
    selected += bottom - top + 1;
    selectedSum += totals.sumOf(top, bottom);
    next = bottom + 1;
  }
  totals_->setText(
      common::ui::toQt(totalsLine(totals, selected, selectedSum, model_->decimalSeparator())));
}

void LedgerPage::onTitleClicked(int column) {
  const auto key = sortKeyOfColumn(kind_, column);
  // A column with no sort key, or an empty ledger, does nothing.
  if (!key || model_->rowCount() == 0) return;
  SortChoice choice{true, *key};
  // The first click on a key sorts ascending. Another click on the same key reverses the order,
  // and a click on another key starts ascending again.
  if (lastTitleSort_ && lastTitleSort_->key == *key) choice.ascending = !lastTitleSort_->ascending;
  lastTitleSort_ = choice;
  emit sortRequested(choice);
}

void LedgerPage::openContextMenu(const QPoint& position) {
  QMenu menu(this);
  // Each action only emits its command; the shortcuts are shown beside the captions, and the menu
  // lives only while `exec` runs.
  const auto add = [&](const QString& caption, const QKeySequence& keys, GridCommand command) {
    QAction* action = menu.addAction(caption);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, command] { emit gridCommand(command); });
  };
  add("Wy&tnij", QKeySequence("Ctrl+X"), GridCommand::Cut);
  add("&Kopiuj", QKeySequence("Ctrl+C"), GridCommand::Copy);
  add("&Usuń", QKeySequence(Qt::Key_Delete), GridCommand::Delete);
  menu.addSeparator();
  add("Zaznacz &Wszystko", QKeySequence("Ctrl+A"), GridCommand::SelectAll);
  // The position comes in viewport coordinates, so it is mapped from the viewport and not from the
  // grid.
  menu.exec(grid_->viewport()->mapToGlobal(position));
}

bool LedgerPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_) {
    if (event->type() == QEvent::Resize) {
      // The event is still passed on, so the grid handles its own resize as well.
      fitGridColumns();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit editRequested();
        // Return and Enter are consumed, so the grid does not act on them itself.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace budget::ui

/*
 * Holds the seven ledger pages, their models and the row operations behind them for the main
 * window. Every model is made at construction. Each page is built only through page(): by its tab
 * holder on first show, by a call that needs the page, or one page per idle turn through the
 * zero-interval timer. Clicks, grid commands and title sorts on a page come back here and go to
 * the editor or the tool commands. Operations that can change the period go through run(), which
 * reports a change of the modified flag. As the editor's LedgerDisplay, this class pushes row and
 * ledger changes into the models and the built pages.
 */
#include "budget/ledgers/ui/ledger_tabs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "budget/ledgers/ui/ledger_model.h"
#include "budget/ledgers/ui/ledger_tool_commands.h"
#include "budget/ledgers/ui/qt_ledger_interaction.h"
#include "budget/ledgers/ui/qt_ledger_tools_interaction.h"
#include "common/ui/page_holder.h"
#include "common/ui/qtext.h"

namespace budget::ui {

namespace {

// Index into models_, pages_ and holders_ for a ledger.
std::size_t slot(LedgerKind kind) { return static_cast<std::size_t>(ledgerSlot(kind)); }

// Buttons whose operations other parts of the program provide.
constexpr LedgerButton kButtonsBuiltElsewhere[] = {LedgerButton::ShoppingList, LedgerButton::Print,
                                                  LedgerButton::ImportStatement};

}  // namespace

// ownInteraction_ is declared before interaction_ and editor_, so it already exists when
// interaction_ is bound to it and editor_ takes it.
LedgerTabs::LedgerTabs(Session& session, const common::Formats& formats,
                       common::MessageDialogs& messages, QWidget* dialogParent, QObject* parent)
    : QObject(parent),
      session_(session),
      formats_(formats),
      ownInteraction_(
          std::make_unique<QtLedgerInteraction>(session, formats, messages, dialogParent)),
      toolsInteraction_(
          std::make_unique<QtLedgerToolsInteraction>(session, formats, messages, dialogParent)),
      interaction_(*ownInteraction_),
      editor_(session, formats, interaction_, *this) {
  build(dialogParent);
}

// ownInteraction_ stays null here. The tool commands get no dialog parent, so they add no F3
// shortcut and delete their find dialog themselves.
LedgerTabs::LedgerTabs(Session& session, const common::Formats& formats,
                       LedgerInteraction& interaction, QObject* parent)
    : QObject(parent),
      session_(session),
      formats_(formats),
      toolsInteraction_(
          std::make_unique<QtLedgerToolsInteraction>(session, formats, interaction, nullptr)),
      interaction_(interaction),
      editor_(session, formats, interaction, *this) {
  build(nullptr);
}

LedgerTabs::~LedgerTabs() {
  // Holders and pages the main window never took over are ours to delete.
  for (const QPointer<common::ui::PageHolder>& holder : holders_) {
    // QPointer reads null once its object is destroyed, so anything deleted earlier in these
    // loops, directly or as a child, is skipped.
    if (holder && !holder->parent()) delete holder.data();
  }
  for (const QPointer<LedgerPage>& page : pages_) {
    if (page && !page->parent()) delete page.data();
  }
}

void LedgerTabs::build(QWidget* dialogParent) {
  for (const LedgerKind kind : kAllLedgers) {
    // Models exist for every kind from the start and are parented to this object; pages do not, so
    // calls that need only data go to the model.
    models_[slot(kind)] = new LedgerModel(session_, formats_, kind, this);
  }
  // Runs before any page exists, so buttonStates_ holds these buttons as false and page() disables
  // them on every page it builds later.
  for (const LedgerButton button : kButtonsBuiltElsewhere) setButtonEnabled(button, false);
  LedgerDisplay& display = *this;
  // The tools get builtPage rather than page, so they never build a page and must handle a null
  // one.
  tools_ = new LedgerToolCommands(
      session_, formats_, editor_, display, *toolsInteraction_,
      [this](LedgerKind kind) { return builtPage(kind); }, dialogParent, this);
  // With interval 0, each timeout comes on a later turn of the event loop, so other events are
  // handled between page builds.
  idleBuild_.setInterval(0);
  connect(&idleBuild_, &QTimer::timeout, this, &LedgerTabs::buildNextMissingPage);
}

LedgerPage* LedgerTabs::builtPage(LedgerKind kind) const { return pages_[slot(kind)]; }

// A page built late ends as one built at opening would: the buttons as
// set, the grid rebuilt keeping its selection, the account strip filled.
LedgerPage* LedgerTabs::page(LedgerKind kind) {
  if (LedgerPage* built = builtPage(kind)) return built;
  auto* page = new LedgerPage(model(kind));
  // Stored before the rest of the setup, so builtPage already finds the page during the rebuild
  // and the account-strip fill below.
  pages_[slot(kind)] = page;
  connect(page, &LedgerPage::buttonClicked, this,
          [this, kind](LedgerButton button) { onButton(kind, button); });
  connect(page, &LedgerPage::editRequested, this, [this, kind] { editRow(kind); });
  connect(page, &LedgerPage::gridCommand, this,
          [this, kind](GridCommand command) { onGridCommand(kind, command); });
  connect(page, &LedgerPage::sortRequested, this,
          [this, kind](const SortChoice& choice) { run([&] { tools_->sortBy(kind, choice); }); });
  // Replays every setButtonEnabled call made so far; a page without that button is skipped.
  for (const auto& [button, enabled] : buttonStates_) {
    if (QPushButton* found = page->button(button)) found->setEnabled(enabled);
  }
  page->rebuild();
  // accountInfoChanged fills only built pages, so this call fills the strip of a page built late.
  if (isBankLedger(kind)) accountInfoChanged(bankAccountIndex(kind));
  // When the holder was made before the page, the new page goes into it here; otherwise tabPage
  // puts the page in when it makes the holder.
  if (common::ui::PageHolder* holder = holders_[slot(kind)]) holder->setPage(page);
  return page;
}

QWidget* LedgerTabs::tabPage(LedgerKind kind) {
  QPointer<common::ui::PageHolder>& holder = holders_[slot(kind)];
  if (!holder) {
    // The callback builds the page the first time the holder needs it; a page built earlier, for
    // instance by the idle timer, goes in at once.
    holder = new common::ui::PageHolder([this, kind] { page(kind); });
    if (LedgerPage* built = builtPage(kind)) holder->setPage(built);
  }
  return holder;
}

LedgerModel* LedgerTabs::model(LedgerKind kind) const { return models_[slot(kind)]; }

template <typename Operation>
void LedgerTabs::run(Operation&& operation) {
  // Compares the flag before and after, so the signal fires only on a change: the first edit of an
  // unmodified period emits true, and further edits emit nothing.
  const bool modifiedBefore = session_.periodModified;
  operation();
  if (session_.periodModified != modifiedBefore)
    emit periodModifiedChanged(session_.periodModified);
}

void LedgerTabs::refreshAll() {
  ledgersRebuilt();
  for (int account = 0; account < kBankAccountCount; ++account) accountInfoChanged(account);
}

void LedgerTabs::periodLoaded() {
  stopBuildingPages();  // the window paints the new period first
  editor_.periodLoaded();
  tools_->startNewSearch();
  refreshAll();
}

void LedgerTabs::enterTab(LedgerKind kind) {
  tools_->startNewSearch();
  LedgerPage* shown = page(kind);
  // Columns are fitted before the grid gets the focus and brings its current row into view.
  shown->fitGridColumns();
  shown->focusGrid();
}

void LedgerTabs::buildPagesWhenIdle() {
  const bool missing =
      std::ranges::any_of(kAllLedgers, [this](LedgerKind kind) { return !builtPage(kind); });
  // A running timer is left alone, so repeated calls do not restart it; with every page built,
  // nothing starts.
  if (missing && !idleBuild_.isActive()) idleBuild_.start();
}

void LedgerTabs::stopBuildingPages() { idleBuild_.stop(); }

// Polished here too, so that the first visit only lays the page out and
// paints it.
void LedgerTabs::buildNextMissingPage() {
  // Picks the first page missing in kAllLedgers order; one page is built per timeout until none is
  // missing.
  const auto missing =
      std::ranges::find_if(kAllLedgers, [this](LedgerKind kind) { return !builtPage(kind); });
  if (missing == kAllLedgers.end()) {
    idleBuild_.stop();
    return;
  }
  page(*missing)->ensurePolished();
}

void LedgerTabs::addRow(LedgerKind kind) {
  run([&] { editor_.addEntry(kind); });
}

void LedgerTabs::editRow(LedgerKind kind) {
  // top is the first selected row, or the current row, so editing with several rows selected edits
  // only the first.
  run([&] { editor_.editEntry(kind, page(kind)->selectedRows().top); });
}

void LedgerTabs::deleteRows(LedgerKind kind) {
  run([&] { editor_.deleteEntries(kind, page(kind)->selectedRows()); });
}

void LedgerTabs::copy(LedgerKind kind) {
  // Copying does not change the period, so it skips run(); an empty result leaves the clipboard as
  // it was.
  const std::string text = editor_.copyRows(kind, page(kind)->selectedRows());
  if (!text.empty()) QGuiApplication::clipboard()->setText(common::ui::toQt(text));
}

void LedgerTabs::cut(LedgerKind kind) {
  run([&] {
    const auto text = editor_.cutRows(kind, page(kind)->selectedRows());
    // The clipboard is written only when the editor returns text.
    if (text) QGuiApplication::clipboard()->setText(common::ui::toQt(*text));
  });
}

void LedgerTabs::selectAll(LedgerKind kind) { page(kind)->selectAllRows(); }

void LedgerTabs::undoToggle() {
  run([&] { editor_.undoToggle(); });
}

void LedgerTabs::transfer(LedgerKind source) {
  run([&] { editor_.transferFunds(source); });
}

void LedgerTabs::editAccountInfo(LedgerKind bankKind) {
  // Account info exists only for the bank tabs; any other kind does nothing.
  if (!isBankLedger(bankKind)) return;
  run([&] { editor_.editAccountInfo(bankAccountIndex(bankKind)); });
}

bool LedgerTabs::undoEnabled() const { return editor_.undo().enabled(); }

QString LedgerTabs::undoCaption() const { return common::ui::toQt(editor_.undo().caption()); }

void LedgerTabs::setButtonEnabled(LedgerButton button, bool enabled) {
  // Stored first, so pages built later take the same state in page().
  buttonStates_[button] = enabled;
  for (const QPointer<LedgerPage>& page : pages_) {
    if (!page) continue;
    if (QPushButton* found = page->button(button)) found->setEnabled(enabled);
  }
}

void LedgerTabs::onButton(LedgerKind kind, LedgerButton button) {
  switch (button) {
    case LedgerButton::Edit:
      editRow(kind);
      break;
    case LedgerButton::Add:
      addRow(kind);
      break;
    case LedgerButton::Delete:
      deleteRows(kind);
      break;
    case LedgerButton::Transfer:
      transfer(kind);
      break;
    case LedgerButton::AccountInfo:
      editAccountInfo(kind);
      break;
    case LedgerButton::Series:
      run([&] { tools_->addSeries(kind); });
      break;
    case LedgerButton::FixedItems:
      run([&] { tools_->editFixedItems(kind); });
      break;
    case LedgerButton::Search:
      // Only opens the find dialog, so it is called directly rather than through run().
      tools_->openSearch(kind);
      break;
    case LedgerButton::Sort:
      run([&] { tools_->sort(kind); });
      break;
    case LedgerButton::PlannedToExpense:
      run([&] { tools_->plannedToExpense(); });
      break;
    case LedgerButton::CopyPlanned:
      emit copyPlannedRequested();
      break;
    case LedgerButton::Help:
      emit helpRequested();
      break;
    // Reached by ShoppingList, Print and ImportStatement, the buttons whose operations are
    // provided elsewhere.
    default:
      emit operationRequested(kind, button);
      break;
  }
}

void LedgerTabs::onGridCommand(LedgerKind kind, GridCommand command) {
  switch (command) {
    case GridCommand::Cut:
      cut(kind);
      break;
    case GridCommand::Copy:
      copy(kind);
      break;
    case GridCommand::Delete:
      deleteRows(kind);
      break;
    case GridCommand::SelectAll:
      selectAll(kind);
      break;
  }
}

void LedgerTabs::rowAppended(LedgerKind kind) {
  // The model takes the new rows before the page selects and scrolls to them; page() builds the
  // page first when needed.
  model(kind)->syncAppendedRows();
  page(kind)->showAddedRow();
}

void LedgerTabs::rowChanged(LedgerKind kind, int row) { model(kind)->rowRewritten(row); }

void LedgerTabs::ledgersRebuilt() {
  for (const LedgerKind kind : kAllLedgers) {
    if (LedgerPage* shown = builtPage(kind)) {
      // A built page rebuilds its grid and keeps its selection; for an unbuilt page, only the
      // model is brought up to date.
      shown->rebuild();
    } else {
      model(kind)->rebuild();
    }
  }
}

void LedgerTabs::accountInfoChanged(int account) {
  // Only a built bank page has a strip to fill; page() fills it when the page is built.
  if (LedgerPage* shown = builtPage(bankLedger(account))) {
    shown->setAccountStrip(
        accountStrip(session_.db().bankAccounts[static_cast<std::size_t>(account)]));
  }
}

void LedgerTabs::showLedger(LedgerKind kind) { emit showLedgerRequested(kind); }

void LedgerTabs::undoSnapshotChanged() {
  emit undoStateChanged(editor_.undo().enabled(), undoCaption());
}

}  // namespace budget::ui

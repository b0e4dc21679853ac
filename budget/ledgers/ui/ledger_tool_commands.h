#pragma once
// The buttons "Sortuj", "Szukaj", "Dopisz ekstra", "Stałe przych.",
// "Stałe wydatki" and "Jako rozchód" of the ledger tabs, and F3. Owns the
// find dialog and the search position; the other dialogs come through the
// interaction.

#include <QObject>
#include <functional>

#include "budget/data/session.h"
#include "budget/ledgers/ledger_search.h"
#include "budget/ledgers/ledger_tools.h"
#include "common/formats.h"

class QWidget;

namespace common {
class MessageDialogs;
}

namespace budget::ui {

class LedgerPage;
class Tznajdz;

class LedgerToolCommands : public QObject {
  Q_OBJECT

 public:
  using PageOf = std::function<LedgerPage*(LedgerKind)>;

  // F3 is bound in dialogParent's window when it is given.
  LedgerToolCommands(Session& session, const common::Formats& formats, LedgerEditor& editor,
                     LedgerDisplay& display, LedgerToolsInteraction& interaction, PageOf pageOf,
                     QWidget* dialogParent, QObject* parent = nullptr);
  ~LedgerToolCommands() override;

  void sort(LedgerKind kind) { tools_.sort(kind); }
  void sortBy(LedgerKind kind, const SortChoice& choice) { tools_.sortBy(kind, choice); }
  void addSeries(LedgerKind kind) { tools_.addSeries(kind); }
  // "Stałe przych." on the income tab, "Stałe wydatki" elsewhere.
  void editFixedItems(LedgerKind kind);
  void plannedToExpense();
  // "Szukaj": opens the find dialog when the ledger has rows.
  void openSearch(LedgerKind kind);
  // One press of "Znajdź następny" (or F3) on the ledger tab shown now.
  void findNext();
  // A tab change or another period: the next search starts at the selection.
  void startNewSearch() { search_.startNew(); }

  // Built at its first use.
  Tznajdz* findDialog();

 private:
  std::optional<LedgerKind> shownLedger() const;
  void repeatSearch();

  Session& session_;
  const common::Formats& formats_;
  LedgerToolsInteraction& interaction_;
  LedgerTools tools_;
  LedgerSearch search_;
  PageOf pageOf_;
  QWidget* dialogParent_;
  Tznajdz* find_ = nullptr;
};

}  // namespace budget::ui

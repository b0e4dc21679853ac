/*
 * Describes what each ledger tab holds for the code that builds the pages. ledgerPageSpec gives a
 * tab its grid and count-box object names, its count hint and its buttons from top to bottom.
 * buttonsOf builds those button lists from specs shared by several kinds plus kind-specific ones,
 * and editingHints supplies six of the hints for each kind. accountStripNames gives the object
 * names of the four labels under a bank grid for a 0-based account index. Every call builds its
 * result anew; nothing is cached.
 */
#include "budget/ledgers/ui/ledger_page_layout.h"

namespace budget::ui {
namespace {

// The first four buttons of every tab, told apart by their hints.
struct EditingHints {
  // The returns below fill these fields by position, so each braced list of six strings must run
  // edit, add, series, remove, search, sort.
  QString edit, add, series, remove, search, sort;
};

EditingHints editingHints(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Rozchod:
      return {"Edytuje wybraną pozycję z tabeli wydatków (ENTER)",
              "Dopisuje nową pozycję do wydatków (INS)",
              "Dopisuje kilka nowych pozycji do wydatków w określony sposób",
              "Usuwa wskazaną pozycję z tabeli wydaktów (DEL)",
              "Wyszukiwanie informacji o danym zakupie",
              "Sortowanie wydatków"};
    case LedgerKind::Przychod:
      return {"Edytuje wybraną pozycję z tabeli przychody (ENTER)",
              "Dopisuje nową pozycję do tabeli przychodów (INS)",
              "Dopisuje kilka nowych pozycji do tabeli przychód w określony sposób",
              "Usuwa wskazaną pozycję z tabeli przychodów (DEL)",
              "Wyszukiwanie informacji o danym przychodzie",
              "Sortowanie przychodów"};
    case LedgerKind::Dlugi:
      return {"Edytuje wybraną pozycję z tabeli długów / pożyczek (ENTER)",
              "Dopisuje nową pozycję do tabeli długów / pożyczek (INS)",
              "Dopisuje kilka nowych pozycji do tabeli długów / pożyczek w określony sposób",
              "Usuwa wskazaną pozycję z tabeli długów / pożyczek (DEL)",
              "Wyszukiwanie informacji o danym długu / pożyczce",
              "Sortowanie długów / pożyczek"};
    case LedgerKind::Planowanie:
      return {"Edytuje wybrany planowany wydatek (ENTER)",
              "Dopisuje nowy planowany wydatek (INS)",
              "Dopisuje kilka nowych planowanych wydatków w określony sposób",
              "Usuwa wskazany planowany wydatek (DEL)",
              "Wyszukiwanie informacji o danym planowanym wydatku",
              "Sortowanie planowanych wydatków"};
    case LedgerKind::Ror3:
      return {"Edytuje wybraną pozycję w tabeli Rachunek Bankowy 3 (ENTER)",
              "Dopisuje nową pozycję do Rachunek Bankowy 3 bankowe (INS)",
              "Dopisuje kilka nowych pozycji do tabeli Rachunek Bankowy 3 w określony sposób",
              "Usuwa wskazaną pozycję z Rachunek Bankowy 3 bankowe (DEL)",
              "Wyszukiwanie informacji o danej pozycji z Rachunek Bankowy 3",
              "Sortowanie tabeli Rachunek Bankowy 3"};
    // Serves Ror1, Ror2 and any kind not listed above; only Ror1 gets "1", and every other kind
    // reaching this branch gets "2".
    default: {
      const QString n = kind == LedgerKind::Ror1 ? "1" : "2";
      return {
          "Edytuje wybraną pozycję w tabeli Rachunek Bankowy " + n + " (ENTER)",
          "Dopisuje nową pozycję do tabeli Rachunek Bankowy " + n + " (INS)",
          "Dopisuje kilka nowych pozycji do tabeli Rachunek Bankowy " + n + " w określony sposób",
          "Usuwa wskazaną pozycję z tabeli Rachunek Bankowy " + n + " (DEL)",
          "Wyszukiwanie informacji o danej pozycji z tabeli Rachunek Bankowy " + n,
          "Sortowanie tabeli Rachunek Bankowy " + n};
    }
  }
}

std::vector<LedgerButtonSpec> buttonsOf(LedgerKind kind) {
  const EditingHints h = editingHints(kind);
  // These specs are reused across kinds, so a button keeps the same caption and object name on
  // every tab that has it, apart from the fixed-items button on Przychod.
  const LedgerButtonSpec edit{LedgerButton::Edit, "Edytuj", h.edit, "edytuj"};
  const LedgerButtonSpec add{LedgerButton::Add, "Dopisz", h.add, "dopisz"};
  const LedgerButtonSpec series{LedgerButton::Series, "Dopisz ekstra", h.series, "dopiszEkstra"};
  const LedgerButtonSpec remove{LedgerButton::Delete, "Usuń", h.remove, "usun"};
  const LedgerButtonSpec search{LedgerButton::Search, "Szukaj", h.search, "szukaj"};
  const LedgerButtonSpec sort{LedgerButton::Sort, "Sortuj", h.sort, "sortuj"};
  const LedgerButtonSpec print{LedgerButton::Print, "Drukuj",
                               "Otwiera panel wydruku wskazanych danych", "drukuj"};
  const LedgerButtonSpec help{LedgerButton::Help, "Pomoc", "Pomoc", "pomoc"};
  const LedgerButtonSpec fixedExpenses{LedgerButton::FixedItems, "Stałe wydatki",
                                       "Definiuje / dodaje stałe wydatki", "stale"};
  // Lists run from top to bottom and end with Help on every tab: Rozchod and Przychod have 9
  // buttons, Dlugi 8, Planowanie 12 and the bank tabs 11.
  switch (kind) {
    case LedgerKind::Rozchod:
      return {edit, add, series, remove, fixedExpenses, search, sort, print, help};
    // Przychod's fixed-items button keeps the FixedItems operation and the "stale" object name but
    // takes its own caption and hint.
    case LedgerKind::Przychod:
      return {edit,
              add,
              series,
              remove,
              {LedgerButton::FixedItems, "Stałe przych.", "Definiuje / dodaje stałe przychody",
               "stale"},
              search,
              sort,
              print,
              help};
    case LedgerKind::Dlugi:
      return {edit, add, series, remove, search, sort, print, help};
    // Here the fixed-expenses button comes after Drukuj, not fifth as on Rozchod, and the
    // planned-expense buttons take the places in between.
    case LedgerKind::Planowanie:
      return {edit,
              add,
              series,
              remove,
              {LedgerButton::PlannedToExpense, "Jako rozchód",
               "Zaznacza planowany wydatek jako dokonany i dopisuje go do tabeli wydaktów",
               "jakoRozchod"},
              {LedgerButton::ShoppingList, "Do listy zakup.", "Dodaje do listy zakupów", "doListy"},
              search,
              sort,
              print,
              fixedExpenses,
              {LedgerButton::CopyPlanned, "Kopiuj do ...",
               "Kopiuje wydatki planowane do wskazanego okresu księgowania", "kopiujDo"},
              help};
    default: {
      // Numbers the account by its distance from Ror1 in the enum order: Ror1 gives 1, and a kind
      // declared two places after Ror1 gives 3.
      const QString n =
          QString::number(static_cast<int>(kind) - static_cast<int>(LedgerKind::Ror1) + 1);
      return {
          edit,
          add,
          series,
          remove,
          {LedgerButton::Transfer, "Transfer", "Transfer gotówki między rachunkami", "transfer"},
          search,
          sort,
          print,
          {LedgerButton::AccountInfo, "Opis konta " + n,
           "Zmienia informacje o Rachunku Bankowym " + n, "opisKonta"},
          {LedgerButton::ImportStatement, "Import wyciągu",
           "Dopisuje operacje z wyciągu bankowego (CSV, MT940, camt.053)", "importWyciagu"},
          help};
    }
  }
}

}  // namespace

// Each of the seven kinds has its own grid and count-box names; the button list comes from
// buttonsOf for the same kind.
LedgerPageSpec ledgerPageSpec(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Rozchod:
      return {"Rtab", "ilosc_r", "Ilość pozycji w tabeli wydatków", buttonsOf(kind)};
    case LedgerKind::Przychod:
      return {"ptab", "ilosc_p", "Ilość pozycji w tabeli przychodów", buttonsOf(kind)};
    case LedgerKind::Dlugi:
      return {"dtab", "ilosc_d", "Ilość pozycji w tabeli długów / pożyczek", buttonsOf(kind)};
    case LedgerKind::Planowanie:
      return {"ltab", "ilosc_l", "Ilość pozycji w tabeli planowanych wydatków", buttonsOf(kind)};
    case LedgerKind::Ror1:
      return {"ktab", "ilosc_k", "Ilość pozycji w tabeli Rachunek Bankowy 1", buttonsOf(kind)};
    case LedgerKind::Ror2:
      return {"ktab2", "ilosc_k2", "Ilość pozycji w tabeli Rachunek Bankowy 2", buttonsOf(kind)};
    case LedgerKind::Ror3:
      return {"ktab3", "ilosc_k3", "Ilość pozycji w tabeli Rachunek Bankowy 3", buttonsOf(kind)};
  }
  // Reached only by a value outside the seven kinds: null names, an empty hint and no buttons.
  return {};
}

// account is 0-based: 1 and 2 give the names of the second and third strips, and 0 or any other
// value gives the first strip's names, which carry no digit.
std::vector<const char*> accountStripNames(int account) {
  switch (account) {
    case 1:
      return {"nazwaROR2", "nrRor2", "wlascicielROR2", "dataROR2"};
    case 2:
      return {"nazwaROR3", "nrROR3", "wlascicielROR3", "dataROR3"};
    default:
      return {"nazwaROR", "nrROR", "wlascicielROR", "dataROR"};
  }
}

}  // namespace budget::ui

// Sorting ("Sortuj") and searching ("Szukaj") a ledger.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "budget/ledgers/ledger_search.h"
#include "budget/ledgers/ledger_sort.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace {

using namespace budget;

// The reference: the plain exchange sort over whole rows, comparing dates
// with compareDateText on every step.
bool outOfOrder(const LedgerEntry& a, const LedgerEntry& b, int variant) {
  using common::DateOrder;
  // Variants 0 to 2 swap when the later row is later or larger, so their result runs from the
  // largest down; variants 3 to 5 run upward. Only a strict Earlier or Later result swaps a pair
  // of dates. Any comparison with NaN is false, so such pairs stay where they are.
  switch (variant) {
    case 0:
      return common::compareDateText(a.date.view(), b.date.view()) == DateOrder::Earlier;
    case 1:
      return a.amount < b.amount;
    case 2:
      return a.code < b.code;
    case 3:
      return common::compareDateText(a.date.view(), b.date.view()) == DateOrder::Later;
    case 4:
      return a.amount > b.amount;
    default:
      return b.code < a.code;
  }
}

// For each i, every later row is compared with row i and swapped at once, so row i ends holding
// the extreme of the rest. Equal keys can change places, as the first case below expects.
void referenceSort(Ledger& ledger, int variant) {
  for (int i = 0; i + 1 < ledger.count(); ++i) {
    for (int j = i + 1; j < ledger.count(); ++j) {
      if (outOfOrder(ledger.row(i), ledger.row(j), variant))
        std::swap(ledger.row(i), ledger.row(j));
    }
  }
}

// Rows are told apart by their descriptions.
std::vector<std::string> order(const Ledger& ledger) {
  std::vector<std::string> names;
  for (const LedgerEntry& row : ledger) names.push_back(row.description.str());
  return names;
}

void add(Ledger& ledger, const char* date, double amount, std::uint8_t code, const char* name) {
  ledger.append({DateText(date), amount, code, Description(name)});
}

// The key gives 0, 1 or 2, and a true first field adds 3. With it false, dates come out latest
// first, as outOfOrder's variant 0 shows.
TEST(Sorting, VariantsFromTheDialogChoice) {
  EXPECT_EQ(sortVariant({false, SortKey::Date}), 0);
  EXPECT_EQ(sortVariant({false, SortKey::Amount}), 1);
  EXPECT_EQ(sortVariant({false, SortKey::Code}), 2);
  EXPECT_EQ(sortVariant({true, SortKey::Date}), 3);
  EXPECT_EQ(sortVariant({true, SortKey::Amount}), 4);
  EXPECT_EQ(sortVariant({true, SortKey::Code}), 5);
}

TEST(Sorting, SmallLedgersOfTheEdgeCases) {
  struct Case {
    const char* what;
    int variant;
    std::vector<std::tuple<const char*, double, int, const char*>> rows;
    std::vector<std::string> expected;
  };
  // Traced for the first case, variant 4: a and b have equal amounts and stay put. a against c
  // swaps because 5 > 3, giving c, b, a. Then b against a finds them equal. In the unreadable-date
  // case, variant 3 swaps only 5th and 1st, so "bad" stays in the middle.
  const std::vector<Case> cases = {
      {"equal amounts are not kept in order",
       4,
       {{"01-01-2011", 5, 1, "a"}, {"01-01-2011", 5, 1, "b"}, {"01-01-2011", 3, 1, "c"}},
       {"c", "b", "a"}},
      {"done plans sort between groups 30 and 32",
       5,
       {{"01-01-2011", 1, 32, "g32"}, {"01-01-2011", 1, 31, "done"}, {"01-01-2011", 1, 30, "g30"}},
       {"g30", "done", "g32"}},
      {"descending dates put the two February rows first",
       0,
       {{"01-02-2012", 1, 1, "feb1"}, {"15-01-2012", 1, 1, "jan"}, {"01-02-2012", 1, 1, "feb2"}},
       {"feb1", "feb2", "jan"}},
      {"an unreadable date never moves",
       3,
       {{"05-01-2011", 1, 1, "5th"}, {"xx-01-2011", 1, 1, "bad"}, {"01-01-2011", 1, 1, "1st"}},
       {"1st", "bad", "5th"}},
      {"separators do not matter",
       3,
       {{"02.01.2011", 1, 1, "2nd"}, {"01-01-2011", 1, 1, "1st"}},
       {"1st", "2nd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ledger ledger;
    for (const auto& [date, amount, code, name] : c.rows) {
      add(ledger, date, amount, static_cast<std::uint8_t>(code), name);
    }
    // These cases hold sortLedger to hand-written orders; the random test below holds it to
    // referenceSort.
    sortLedger(ledger, c.variant);
    EXPECT_EQ(order(ledger), c.expected);
  }
}

// An empty ledger and a single row must both come through the sort unchanged.
TEST(Sorting, OneRowAndEmptyLedgersStayAsTheyAre) {
  Ledger ledger;
  sortLedger(ledger, 4);
  EXPECT_EQ(ledger.count(), 0);
  add(ledger, "01-01-2011", 1, 1, "only");
  sortLedger(ledger, 0);
  EXPECT_EQ(order(ledger), std::vector<std::string>{"only"});
}

// Thousands of random ledgers with few distinct keys, unreadable dates and
// amounts that are not numbers: every variant gives the reference's order.
TEST(Sorting, SameOrderAsThePlainExchangeSortOnRandomLedgers) {
  // The fixed seed makes every round repeatable. A spread of 1 to 6 keeps the keys few, so ties
  // are common. About 8 rows in 100 take an odd date and 8 an odd amount, NaN and -0.0 among them.
  // Codes from 29 up straddle 31. Days run from 1 to spread + 1, in January when even and February
  // when odd. Each variant sorts two copies of the same ledger.
  std::mt19937 random(20110315);
  const char* oddDates[] = {"  -  -    ", "ab-cd-efgh", "31-02-2011", "01.01.2011", ""};
  const double oddAmounts[] = {std::nan(""), -0.0, 0.0, -2.5, 1e300};
  for (int round = 0; round < 3000; ++round) {
    Ledger ledger;
    const int rows = std::uniform_int_distribution<int>(0, 40)(random);
    const int spread = std::uniform_int_distribution<int>(1, 6)(random);
    for (int r = 0; r < rows; ++r) {
      const int pick = std::uniform_int_distribution<int>(0, 99)(random);
      const int day = 1 + std::uniform_int_distribution<int>(0, spread)(random);
      DateText date = pick < 8 ? DateText(oddDates[pick % 5])
                               : common::makeDateText(day, 1 + day % 2, 2011, '-');
      double amount = pick >= 92 ? oddAmounts[pick % 5]
                                 : std::uniform_int_distribution<int>(0, spread)(random) * 0.5;
      const auto code =
          static_cast<std::uint8_t>(std::uniform_int_distribution<int>(29, 29 + spread)(random));
      ledger.append({date, amount, code, Description(std::to_string(r))});
    }
    for (int variant = 0; variant < 6; ++variant) {
      Ledger fast = ledger;
      Ledger expected = ledger;
      sortLedger(fast, variant);
      referenceSort(expected, variant);
      ASSERT_EQ(order(fast), order(expected)) << "round " << round << " variant " << variant;
    }
  }
}

// A small ledger to search; names as the default group names.
class Searching : public ::testing::Test {
 protected:
  // common::cp turns the capitals of rows 0 and 2 into the cp1250 bytes the ledger holds. Codes 3,
  // 4 and 6 take their names from the defaults; code 4's name is CZYNSZ.
  Searching() {
    resetGroupNames(names);
    add(ledger, "01-03-2011", 12.5, 3, common::cp("ŻYWA choinka").c_str());
    add(ledger, "02-03-2011", 80, 4, "czynsz");
    add(ledger, "03-03-2011", 7, 3, common::cp("ĆWICZENIA").c_str());
    add(ledger, "04-03-2011", 99, 6, "abonament");
  }

  // The search text goes in as cp1250. search remembers where the last press stopped, and startNew
  // makes the next press begin at selectedTop.
  std::optional<int> find(const std::string& utf8, bool down = true, bool matchCase = false,
                          int selectedTop = 0) {
    return search.findNext(ledger, names, LedgerKind::Rozchod, ',',
                           {common::cp(utf8), matchCase, down}, selectedTop);
  }

  GroupNames names;
  Ledger ledger;
  LedgerSearch search;
};

// With matchCase on, "czynsz" matches only the lowercase description and not the capitalised group
// name, and "Czynsz" matches neither.
TEST_F(Searching, FindsInTheDisplayedTextsWithoutRegardToCase) {
  EXPECT_EQ(find("żyw"), 0);  // the description ŻYWA choinka
  search.startNew();
  EXPECT_EQ(find("ć"), std::nullopt);  // ć has no capital: it never finds Ć
  search.startNew();
  EXPECT_EQ(find("Ć"), 2);
  search.startNew();
  EXPECT_EQ(find("80,00CZYNSZ"), 1);  // amount and group name joined without a blank
  search.startNew();
  EXPECT_EQ(find("czynsz", true, true), 1);  // the description, not the group name
  search.startNew();
  EXPECT_EQ(find("Czynsz", true, true), std::nullopt);
}

TEST_F(Searching, EachPressContinuesAndWrapsAround) {
  // "2011" is in every row: presses walk down from the selected row and wrap.
  std::vector<int> down;
  search.startNew();
  // The first press after startNew tests the selected row itself; each later press starts one row
  // past the last find.
  for (int press = 0; press < 5; ++press) down.push_back(*find("2011", true, false, 2));
  EXPECT_EQ(down, (std::vector{2, 3, 0, 1, 2}));

  std::vector<int> up;
  search.startNew();
  for (int press = 0; press < 3; ++press) up.push_back(*find("2011", false, false, 0));
  EXPECT_EQ(up, (std::vector{0, 3, 2}));  // up from the first row goes on at the last
}

TEST_F(Searching, OnlyMatchIsFoundAgainAfterAFullRound) {
  search.startNew();
  // The second press starts past row 3, finds no other match and comes round to row 3 again; once
  // a search is under way, selectedTop plays no part. A text that no row holds gives nullopt.
  EXPECT_EQ(find("abonament", true, false, 0), 3);
  EXPECT_EQ(find("abonament"), 3);
  EXPECT_EQ(find("nic takiego"), std::nullopt);
}

TEST(SearchScroll, FoundRowsBeyondTheTwentySecondComeIntoView) {
  // The found row is zero-based. Up to index 21 nothing scrolls; from 22 on, the first visible row
  // is the index less 21, so 99 gives 78.
  EXPECT_EQ(firstRowForFoundRow(21), std::nullopt);  // grid row 22
  EXPECT_EQ(firstRowForFoundRow(22), 1);             // grid row 23: first visible row 2
  EXPECT_EQ(firstRowForFoundRow(99), 78);
}

}  // namespace

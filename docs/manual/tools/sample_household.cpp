// Writes the household the manual's pictures show: a database of three
// monthly periods with entries in every ledger, notes, a shopping list and a
// dictionary, and a meter register with a year of readings. Everything goes
// through the programs' own writers, so the pictures show real files.
//   manual_sample_household <folder> <year> <month of the last period>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "budget/data/database.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/date_text.h"
#include "verozize/meter_files.h"

namespace {

using budget::LedgerKind;
using common::cp;

constexpr const char* kMonths[] = {"styczeń", "luty",     "marzec",   "kwiecień",
                                   "maj",     "czerwiec", "lipiec",   "sierpień",
                                   "wrzesień", "październik", "listopad", "grudzień"};

struct Row {
  int day;
  double amount;
  int code;
  const char* description;
};

// Month m (1..12) of year y, stepped back by `back` months.
void monthBefore(int& y, int& m, int back) {
  m -= back;
  while (m < 1) {
    m += 12;
    --y;
  }
}

void addRows(budget::Ledger& ledger, int y, int m, std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    ledger.append({common::makeDateText(row.day, m, y, '-'), row.amount,
                   static_cast<std::uint8_t>(row.code), cp(row.description)});
  }
}

// One month of a household of two: salaries, food, bills, a loan to a friend,
// planned purchases and a current account. `late` adds the second half of
// the month (earlier months are complete, the last one is under way).
void fillMonth(budget::PeriodData& period, int y, int m, bool late) {
  addRows(period.ledger(LedgerKind::Przychod), y, m,
          {{10, 5400.00, 0, "Wynagrodzenie Anna"}, {10, 4850.00, 0, "Wynagrodzenie Piotr"},
           {15, 800.00, 0, "Świadczenie 800+"}});
  addRows(period.ledger(LedgerKind::Rozchod), y, m,
          {{2, 186.40, 1, "Zakupy w markecie"},  {3, 1450.00, 4, "Czynsz"},
           {5, 212.75, 5, "Prąd"},                 {6, 79.99, 6, "Abonament telefoniczny"},
           {8, 54.20, 1, "Piekarnia i warzywa"},  {9, 249.00, 2, "Kurtka dla Zosi"},
           {11, 320.00, 12, "Paliwo"},             {12, 42.50, 3, "Drogeria"},
           {12, 96.00, 9, "Kino i teatr"}});
  if (late) {
    addRows(period.ledger(LedgerKind::Rozchod), y, m,
            {{16, 231.15, 1, "Zakupy w markecie"}, {18, 120.00, 8, "Korepetycje"},
             {20, 68.00, 11, "Bilety miesięczne"},  {22, 310.00, 12, "Przegląd samochodu"},
             {24, 158.30, 1, "Zakupy świąteczne"}, {27, 35.00, 13, "Prenumerata"}});
  }
  addRows(period.ledger(LedgerKind::Dlugi), y, m,
          {{4, 500.00, 2, "Pożyczka dla Marka"}, {19, 200.00, 4, "Marek oddał część"}});
  addRows(period.ledger(LedgerKind::Planowanie), y, m,
          {{1, 899.00, 12, "Ubezpieczenie samochodu"}, {20, 1200.00, 9, "Prezenty"},
           {28, 450.00, 7, "Nowy telewizor - zaliczka"}});
  addRows(period.ledger(LedgerKind::Ror1), y, m,
          {{10, 5400.00, 1, "Wpływ wynagrodzenia"}, {11, 1450.00, 2, "Przelew czynszu"},
           {28, 9.00, 3, "Opłata za kartę"},      {30, 2.35, 6, "Odsetki"}});
  period.fixedIncomes[0] = {true, "10", 5400.00, cp("Wynagrodzenie Anna")};
  period.fixedExpenses[0] = {true, 4, 1450.00, cp("Czynsz")};
  period.fixedExpenses[1] = {true, 6, 79.99, cp("Abonament telefoniczny")};
}

std::unique_ptr<budget::BudgetDatabase> household(int y, int m) {
  auto db = std::make_unique<budget::BudgetDatabase>();
  db->ownerName = cp("Anna i Piotr Nowakowie");
  db->otherData = cp("ul. Lipowa 7, Poznań");
  db->createdDate = common::makeDateText(1, m, y - 1, '-');
  db->lastSaveDate = common::makeDateText(10, m, y, '-');
  db->periodCount = 3;
  budget::resetGroupNames(db->groupNames);
  for (int p = 1; p <= 3; ++p) {
    int py = y;
    int pm = m;
    monthBefore(py, pm, 3 - p);
    db->periodEntry(p) = {common::makeDateText(1, pm, py, '-').str() +
                              common::makeDateText(28, pm, py, '-').str(),
                          cp(std::string(kMonths[pm - 1]) + " " + std::to_string(py))};
  }
  db->bankAccounts[0] = {cp("Konto osobiste"), "12 1020 3040 0000 1111 2222 3333",
                         cp("Anna Nowak"), common::makeDateText(1, 2, 2015, '-')};
  return db;
}

void writeSideFiles(const std::string& base, int year, int month) {
  budget::ShoppingList list;
  const char* items[] = {"Chleb", "Mleko 2 l", "Jajka", "Masło", "Ziemniaki 5 kg", "Kawa"};
  std::size_t slot = 0;
  for (const char* item : items) list.items[slot++] = cp(item);
  common::writeFileAtomically(base + ".slz", budget::encodeShoppingList(list));

  budget::Notes notes;
  notes[0] = {cp("Zapłacić za przedszkole do 15."), {}};
  notes[1] = {cp("Przegląd kotła gazowego"), common::makeDateText(20, month, year, '-')};
  common::writeFileAtomically(base + ".snt", budget::encodeNotes(notes));

  budget::writeDictionary(base + ".gwo", {cp("Zakupy w markecie"), cp("Czynsz"), cp("Paliwo"),
                                          cp("Prąd"), cp("Wynagrodzenie Anna")});
}

// Four readings a kind, one a quarter, ending in month m of year y.
void writeMeters(const std::filesystem::path& folder, int y, int m) {
  verozize::MeterStore store(folder);
  auto& data = store.data();
  data.kind(1).setPrice(89);   // electricity, per kWh
  data.kind(2).setPrice(312);  // gas, per m³
  data.kind(3).setPrice(3150);  // hot water, per m³
  const double start[] = {12450, 3310, 212};
  const double step[] = {540, 210, 9};
  for (int kind = 1; kind <= 3; ++kind) {
    for (int q = 0; q < 5; ++q) {
      int ry = y;
      int rm = m;
      monthBefore(ry, rm, 12 - 3 * q);
      const double value = start[kind - 1] + q * step[kind - 1] + (q % 2) * step[kind - 1] / 4;
      data.AddReading(kind, common::makeDateText(1, rm, ry, '-').view(), value);
    }
  }
  data.SortMeterRegister();
  store.SaveMeterRegister();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <folder> <year> <month>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int year = std::atoi(argv[2]);
  const int month = std::atoi(argv[3]);
  std::filesystem::create_directories(folder);
  const std::string base = (folder / "dom").string();
  auto db = household(year, month);
  for (int p = 1; p <= 3; ++p) {
    int py = year;
    int pm = month;
    monthBefore(py, pm, 3 - p);
    budget::PeriodData period;
    fillMonth(period, py, pm, p < 3);
    budget::writePeriodFile(base + "." + std::to_string(p - 1), period);
  }
  budget::writeHeader(base + ".gwb", *db);
  writeSideFiles(base, year, month);
  writeMeters(folder, year, month);
  std::printf("%s.gwb\n", base.c_str());
  return 0;
}

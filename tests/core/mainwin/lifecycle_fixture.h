/*
 * Writes databases to disk for the lifecycle tests and sets up a fixture that wires a
 * DatabaseLifecycle to a temporary folder. writeDatabase writes each period file first and then
 * the header. LifecycleTest holds the session, the fakes and a settings file inside that folder.
 * Its helpers name databases in the folder, read the first expense of the loaded period, and list
 * the texts of shown messages.
 */
#pragma once
// A database written straight to disk and the lifecycle over it, with the
// scripted interaction and the recording view.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/mainwin/lifecycle.h"
#include "tests/core/mainwin/lifecycle_fakes.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

using namespace budget;

// A database written straight to disk: period p holds one expense of p złoty.
inline void writeDatabase(const std::string& headerPath, int periods, std::string_view password = "") {
  auto db = std::make_unique<BudgetDatabase>();
  db->ownerName = "Ala";
  db->createdDate = "01-01-2011";
  db->lastSaveDate = "02-01-2011";
  db->periodCount = static_cast<std::uint8_t>(periods);
  db->password = password;
  db->bankAccounts[0].name = "Konto";
  resetGroupNames(db->groupNames);
  const DatabasePath path = splitDatabasePath(headerPath);
  for (int p = 1; p <= periods; ++p) {
    // Every period gets the same dates text, and a name of the form "okres p".
    db->periodEntry(p).dates = "01-01-2011brak";
    db->periodEntry(p).name = "okres " + std::to_string(p);
    auto period = std::make_unique<PeriodData>();
    // Period p's only expense is p złoty, so firstExpense tells which period is loaded. For
    // example, 3.0 after opening a three-period database means period 3 was loaded.
    period->ledger(LedgerKind::Rozchod).append({"05-01-2011", double(p), 1, "zakupy"});
    // Period p goes to the file whose suffix is p-1, so period 1 is written to dom.0 and period 3
    // to dom.2.
    writePeriodFile(path.file("." + std::to_string(p - 1)), *period);
  }
  writeHeader(headerPath, *db);
}

struct LifecycleTest : ::testing::Test {
  TempDir dir;
  FixedFormats fixed;
  Session session;
  ScriptedLifecycle ui;
  RecordingView view;
  SettingsFile settings{{}, dir.path() / "grosiwo.ini"};
  // lifecycle is declared last, so every member it takes by reference is constructed before it.
  DatabaseLifecycle lifecycle{session, fixed.formats, ui, view, settings};

  // The name is appended straight to dir.dir(), as the tests do with names like "dom.0", so db()
  // gives dom.gwb inside the temporary folder.
  std::string db(const std::string& name = "dom") { return dir.dir() + name + ".gwb"; }
  // Reads row 0 of the loaded period's expense ledger, so it needs a loaded period with at least
  // one expense.
  double firstExpense() const { return session.period().ledger(LedgerKind::Rozchod).row(0).amount; }
  std::vector<std::string> shown() const { return ui.messages.texts(); }
};

}  // namespace testing_support

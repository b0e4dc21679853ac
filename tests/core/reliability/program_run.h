#pragma once
// A run of the program over one database, without windows: the session, the
// lifecycle with scripted answers, and a database whose periods can be told
// apart by their files.

#include <filesystem>
#include <memory>
#include <string>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/side_files.h"
#include "budget/mainwin/lifecycle.h"
#include "common/atomic_file.h"
#include "tests/core/mainwin/lifecycle_fakes.h"
#include "tests/core/mainwin/options_fake.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

using namespace budget;
namespace fs = std::filesystem;

// Everything a run of the program needs over one database.
struct ProgramRun {
  explicit ProgramRun(const fs::path& folder)
      : settings{{}, folder / "grosiwo.ini"}, lifecycle{session, fixed.formats, ui, view, settings} {}
  FixedFormats fixed;
  Session session;
  ScriptedLifecycle ui;
  RecordingView view;
  SettingsFile settings;
  DatabaseLifecycle lifecycle;
};

// Answers every question with "Tak".
struct AgreeingOptions : FakeOptionsInteraction {
  bool askYesNo(std::string_view, std::string_view) override { return true; }
};

// Period p is named "id <k>" and its first expense is k, so a period's name
// and its file tell whether they belong together.
inline void writeMarkedDatabase(const std::string& header, int periods, int fullRows) {
  auto db = std::make_unique<BudgetDatabase>();
  db->ownerName = "gen 0";
  db->createdDate = "01-01-2011";
  db->periodCount = static_cast<std::uint8_t>(periods);
  resetGroupNames(db->groupNames);
  const DatabasePath path = splitDatabasePath(header);
  auto period = std::make_unique<PeriodData>();
  for (int p = 1; p <= periods; ++p) {
    db->periodEntry(p).dates = "01-01-2011brak";
    db->periodEntry(p).name = "id " + std::to_string(p);
    clearPeriodLedgers(*period);
    period->ledger(LedgerKind::Rozchod).append({"05-01-2011", double(p), 1, "znacznik"});
    for (int r = 1; r < fullRows; ++r) {
      period->ledger(LedgerKind::Rozchod).append({"06-01-2011", 1.5, 2, "wiersz"});
      period->ledger(LedgerKind::Przychod).append({"06-01-2011", 2.5, 0, "wiersz"});
    }
    writePeriodFile(periodFilePath(path, p), *period);
  }
  common::writeFileAtomically(path.file(".slz"), encodeShoppingList({}));
  common::writeFileAtomically(path.file(".snt"), encodeNotes({}));
  // Last, so that a database whose header exists is complete.
  db->lastSaveDate = "02-01-2011";
  writeHeader(header, *db);
}

}  // namespace testing_support

#pragma once
// Loading and saving the period of the open database, with the messages and
// the question the user sees.

#include "budget/data/session.h"
#include "common/formats.h"
#include "common/messages.h"

namespace budget {

enum class SaveMode { AskFirst, WithoutQuestion };
enum class SaveResult { NothingToSave, Declined, Saved };

// The file of period k (1-based): folder + base name + "." + (k - 1).
std::string periodFilePath(const DatabasePath& path, int k);

// Tells the user that the chosen file is not a database that can be read.
void reportUnreadableDatabase(common::MessageDialogs& ui);

// Reads period k into the loaded period and clears periodModified. A file
// that cannot be read is reported to the user and gives false; the ledgers
// read before the fault keep what was read.
bool readPeriod(Session& session, int k, common::MessageDialogs& ui);
// Reads period k of the database into `period`, reporting a file that cannot
// be read as readPeriod does.
bool readPeriodReporting(const DatabasePath& path, int k, PeriodData& period,
                         common::MessageDialogs& ui, const crypto::DatabaseKey* key = nullptr);

// Another period written in the same step as the loaded one: the one that
// planned rows moved out of the loaded period arrive in, so that a crash
// never leaves them in neither file.
struct CompanionPeriod {
  int number = 0;  // 1-based, not the loaded period
  const PeriodData* data = nullptr;
};

// Saves the loaded period as period k (1 <= k <= 100) when it has changes:
// asks first unless mode is WithoutQuestion ("Nie" drops the changes), then
// replaces the shopping list, the notes, the header (with today as the save
// date) and the period file (and the companion's file, when given) as one
// crash-safe step. A failing write of any of them throws common::FileError,
// leaves every file as it was, the save dates unchanged and periodModified
// set.
SaveResult writePeriod(Session& session, int k, SaveMode mode, common::MessageDialogs& ui,
                       const common::Formats& formats,
                       const CompanionPeriod* companion = nullptr);

// True for a database opened from a header of the older product (any
// extension other than ".gwb"); it is converted when opened.
bool isOlderProductHeader(const DatabasePath& path);

}  // namespace budget

#include "budget/backup/backup.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "budget/crypto/sealed_files.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/record_bytes.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/date_text.h"
#include "common/file_transaction.h"
#include "common/lock_file.h"

namespace budget {
namespace {

using common::cp;

constexpr std::string_view kProgramTitle = "Grosiwo";
constexpr std::string_view kCopySuffix = "_kopia";

// The copy's header: the database's header as saving each period in turn
// would write it. The database's own dates in memory stay as they were.
std::string copyHeaderBytes(BudgetDatabase& db, const common::Formats& formats) {
  const auto periods = db.periods;
  const common::DateText lastSave = db.lastSaveDate;
  const common::DateText today = common::todayText(formats);
  db.lastSaveDate = today;
  for (int p = 1; p <= db.periodCount; ++p) {
    db.periodEntry(p).dates = std::string(db.periodEntry(p).createdDate()) + today.str();
  }
  std::string bytes = encodeHeader(db);
  db.periods = periods;
  db.lastSaveDate = lastSave;
  return bytes;
}

// Saves the loaded period even without changes, so that the database's own
// files hold what the copy will hold. A failure leaves the flag as it was.
void saveLoadedPeriod(Session& session, const common::Formats& formats,
                      common::MessageDialogs& ui) {
  const bool wasModified = session.periodModified;
  session.periodModified = true;
  try {
    writePeriod(session, session.currentPeriod, SaveMode::WithoutQuestion, ui, formats);
  } catch (const common::FileError&) {
    session.periodModified = wasModified;
    throw;
  }
}

// The bytes of period file `file` for the copy: as a save writes them, or,
// when the file does not decode, its bytes as they are. The copy is what the
// user recovers from; an emptied period there would lose what a later look
// at the damaged file might still save. `intact` tells which it was.
std::string periodBytesForCopy(const std::string& file, PeriodData& scratch, bool& intact,
                               const crypto::DatabaseKey* key) {
  std::string bytes = savedPeriodBytes(file, scratch, intact, key);
  if (!intact) {
    record_bytes::readLimitedFile(file, bytes, crypto::storedLimit(key, kLongestPeriodFile));
  }
  return bytes;
}

void reportDamagedPeriods(const std::vector<std::string>& names, common::MessageDialogs& ui) {
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += "\n" + name;
  ui.showInfo(cp("Tych okresów nie udało się odczytać z bazy; w kopii są zapisane bez zmian, "
                 "bajt po bajcie:") +
                  list,
              kProgramTitle);
}

bool isFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string folderWithSeparator(const std::string& folder) {
  if (!folder.empty() && folder.back() == '/') return folder;
  return folder + "/";
}

}  // namespace

DatabasePath backupPathIn(const std::string& folder, const DatabasePath& database) {
  return {folderWithSeparator(folder), database.name + std::string(kCopySuffix),
          std::string(kHeaderExtension)};
}

std::vector<std::string> writeBackupCopy(Session& session, const DatabasePath& copy,
                                         const common::Formats& formats,
                                         BackupInteraction& progress) {
  BudgetDatabase& db = session.db();
  // The copy of an encrypted database is sealed with the same key, so it
  // opens with the same password.
  const crypto::DatabaseKey* key = session.key();
  std::vector<std::string> unreadable;
  common::FileTransaction step(journalPath(copy));
  const auto other = std::make_unique<PeriodData>();
  for (int p = 1; p <= db.periodCount; ++p) {
    if (p == session.currentPeriod) {
      step.stage(periodFilePath(copy, p), crypto::storedForm(key, encodePeriod(session.period())));
    } else {
      bool intact = false;
      step.stage(periodFilePath(copy, p),
                 periodBytesForCopy(periodFilePath(session.path, p), *other, intact, key));
      if (!intact) unreadable.push_back(db.periodEntry(p).name.str());
    }
    progress.backupProgress(p, db.periodCount);
  }
  step.stage(copy.file(".slz"), crypto::storedForm(key, encodeShoppingList(session.shoppingList)));
  step.stage(copy.file(".snt"), crypto::storedForm(key, encodeNotes(session.notes)));
  step.stage(copy.file(".gwo"), crypto::storedForm(key, encodeDictionary(session.dictionary)));
  step.stage(copy.savedHeaderPath(), crypto::storedForm(key, copyHeaderBytes(db, formats)));
  step.commit();
  return unreadable;
}

std::string noBackupFolderText() {
  return cp("Nie wskazano katalogu na kopię. Wskaż istniejący katalog.");
}

std::string backupStartFolder(const Session& session, const SettingsFile& settings) {
  const std::string& last = settings.values.config.lastBackupFolder;
  if (isFolder(last)) return last;
  return session.databaseOpen ? session.path.dir : std::string();
}

void makeBackup(Session& session, const common::Formats& formats, SettingsFile& settings,
                BackupInteraction& ui, MainView& view) {
  if (!session.databaseOpen) return;
  const std::optional<std::string> folder =
      ui.chooseBackupFolder(backupStartFolder(session, settings));
  if (!folder) return;
  if (!isFolder(*folder)) {
    // Never a folder the user did not choose, such as the root of the disk.
    ui.showInfo(noBackupFolderText(), kProgramTitle);
    return;
  }
  saveLoadedPeriod(session, formats, ui);
  view.showDatabaseData();  // the save date changed
  const DatabasePath copy = backupPathIn(*folder, session.path);
  std::vector<std::string> unreadable;
  {
    // A copy that another window of the program has open is not overwritten.
    const auto lock = common::LockFile::acquire(lockPath(copy));
    if (!lock) {
      ui.showInfo(cp("Kopia w tym katalogu jest otwarta w innym oknie programu Grosiwo. "
                     "Zamknij ją albo wskaż inny katalog."),
                  kProgramTitle);
      return;
    }
    // An earlier backup interrupted after it was committed is finished
    // first, so that its journal never meets the files of this one.
    recoverDatabaseFiles(copy);
    unreadable = writeBackupCopy(session, copy, formats, ui);
  }
  reportDamagedPeriods(unreadable, ui);
  ui.showInfo(cp("Została wykonana kopia danych w katalogu: ") + common::utf8ToCp1250(copy.dir) +
                  cp(". W przypadku utraty danych należy otworzyć bazę z podanego katalogu, a "
                     "następnie zapisać ją pod nową nazwą."),
              kProgramTitle);
  settings.values.config.lastBackupFolder = *folder;
  settings.save();
}

}  // namespace budget

#pragma once
// The database options dialog (Topcjebazy) without its widgets: what the
// dialog shows, and one operation per button acting on the database, the
// period table and the period files.

#include <optional>
#include <string>
#include <vector>

#include "budget/crypto/encryption_flow.h"
#include "budget/data/session.h"
#include "budget/mainwin/options_interaction.h"
#include "common/formats.h"

namespace budget {

// Everything the dialog shows; texts are Windows-1250.
struct OptionsView {
  std::string ownerName;
  std::string otherData;
  std::string createdDate;
  std::string lastSaveDate;
  int periodCount = 0;
  std::vector<std::string> periodNames;  // periods 1..periodCount
  int selectedPeriod = 0;                // 1-based
  std::string periodCreatedDate;         // of the current period
  std::string periodModifiedDate;
  bool askBeforeDelete = false;
  bool encryptionAvailable = false;  // "Szyfruj bazę hasłem" can be changed
  bool encrypted = false;
};

// What "&OK" takes back from the dialog's fields.
struct OptionsFields {
  std::string ownerName;
  std::string otherData;
  std::vector<std::string> periodNames;
  bool askBeforeDelete = false;
};

class DatabaseOptions {
 public:
  // creating: the dialog is part of creating a new database, where deleting
  // the database just cancels the creation.
  DatabaseOptions(Session& session, const common::Formats& formats, OptionsInteraction& interaction,
                  bool creating = false);

  // Selects the current period and gives what the dialog shows; called when
  // the dialog opens.
  OptionsView reload();
  // What the dialog shows, keeping the selected period: after a button's
  // work, so that the next button acts on the period the user chose.
  OptionsView view() const;

  // The period chosen in the dialog's list (1-based); out-of-range choices
  // are ignored.
  void selectPeriod(int period);
  int selectedPeriod() const { return selectedPeriod_; }

  // "Zmień nazwę okresu": asks for the selected period's new name; a new
  // name marks the period modified. The renamed period stays selected.
  void renamePeriod();
  // "Dodaj nowy okres": saves the loaded period and adds and loads an empty
  // one with the same fixed slots; nothing when there are 100 periods.
  void addPeriod();
  // "Usuń wybrany okres": removes the selected period and its file,
  // renumbers the later ones and loads period 1. Throws common::FileError
  // with files and header as they were when the files cannot be renumbered;
  // changes of the loaded period the user chose not to save stay marked.
  void deletePeriod();
  // "Zmiana hasła": the password typed twice, or none when cancelled. For
  // an encrypted database the files are rewritten for the new password at
  // once (see crypto::DatabaseEncryption).
  void changePassword();
  // "Szyfruj bazę hasłem" ticked or cleared; true when the database ends up
  // as asked. Without an encryption (setEncryption) nothing changes.
  bool setEncrypted(bool on);
  // The encryption the option and the password change go through.
  void setEncryption(crypto::DatabaseEncryption* encryption) { encryption_ = encryption; }
  // "Usunięcie bazy": the outcome that ends the dialog, or nothing when the
  // user kept the database. Throws common::FileError when a file of the
  // database exists but cannot be deleted.
  std::optional<OptionsOutcome> deleteDatabase();
  // The group editor, import and export; true when the names changed.
  bool editGroups();
  bool importGroups();
  void exportGroups();

  // "&OK": stores the fields and writes the header file.
  void apply(const OptionsFields& fields);

 private:
  void rollBackAddedPeriod(int previousPeriod, const PeriodData& previousData);

  Session& session_;
  const common::Formats& formats_;
  OptionsInteraction& interaction_;
  bool creating_;
  int selectedPeriod_ = 1;
  crypto::DatabaseEncryption* encryption_ = nullptr;
};

// Shows the options dialog over the open database and tells how it ended.
// After Ok and Cancelled the main window shows the database data and the
// ledgers again; after DatabaseDeleted it closes the database.
OptionsOutcome runDatabaseOptions(Session& session, const common::Formats& formats,
                                  OptionsInteraction& interaction, bool creating,
                                  crypto::DatabaseEncryption* encryption = nullptr);

}  // namespace budget

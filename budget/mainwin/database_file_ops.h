#pragma once
// File operations of the period and database commands that must never leave
// the header describing files that are not there: removing one period file
// and renumbering the later ones, and deleting a whole database.

#include <string>

#include "budget/data/session.h"

namespace budget {

// Removes the file of one period and renumbers the files after it down by
// one, as one step: when a rename fails, every file is put back where it was
// and common::FileError is thrown.
class PeriodFileRemoval {
 public:
  // period is 1-based, count the number of period files before the removal.
  PeriodFileRemoval(const DatabasePath& path, int count, int period);

  // Removes and renumbers; throws common::FileError after undoing.
  void run();
  // Puts the files back as they were before run() (best effort), for a step
  // after the renumbering that failed.
  void undo();

 private:
  std::string fileOf(int period) const;

  DatabasePath path_;
  int count_;
  int period_;
  std::string removedBytes_;
  bool removedFileExisted_ = false;
  int lastMoved_ = 0;  // the highest period whose file moved down
};

// Deletes the database's own files: the period files of periods
// 1..periodCount and the header, dictionary, shopping-list and notes files.
// Missing files are skipped; a file that exists but cannot be deleted stops
// the deletion with common::FileError.
void deleteDatabaseFiles(const DatabasePath& path, int periodCount);

}  // namespace budget

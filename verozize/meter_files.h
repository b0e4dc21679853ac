#pragma once
// The register's two files and the rules for reading and writing them.
// "dane.edt" holds the 50 kinds (2400 bytes), "rodzaje.edt" the 1000 reading
// slots (52000 bytes), each a single block without a header. A save replaces
// both as one step (a journal beside them finishes an interrupted save at
// the next start), so they always come from the same save.
//
// A start that cannot use a file that exists (shorter, unreadable, or slots
// with readings after an empty one) takes the default kinds as the program
// always did, but keeps a copy of each file it could not use (see
// kept_copies.h), tells the user which files and where the copies are, and
// does not write over the files until the user changes something.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "verozize/meter_register.h"

namespace verozize {

inline constexpr const char* kKindsFileName = "dane.edt";
inline constexpr const char* kReadingsFileName = "rodzaje.edt";
inline constexpr const char* kJournalFileName = "verozize.journal";
inline constexpr std::size_t kKindsFileSize = kKindCount * kKindRecordSize;
inline constexpr std::size_t kReadingsFileSize = kReadingSlots * kReadingRecordSize;

// A register file the start could not use, and the copy kept of it.
struct UnusedFile {
  enum class Reason {
    Damaged,          // shorter than its block, or unreadable
    LaterReadings,    // readings stored after an empty slot, which are dropped
    PartnerUnusable,  // readable, but the other file is missing or damaged
    Unfinished,       // the last save could not be finished
  };
  std::filesystem::path file;
  Reason reason = Reason::Damaged;
  std::filesystem::path copy;  // empty while no copy could be made
  std::string copyError;       // why not (Windows-1250)
};

class MeterStore {
 public:
  // The register kept in the given folder; nothing is read yet.
  explicit MeterStore(std::filesystem::path folder);

  MeterRegister& data() { return register_; }
  const MeterRegister& data() const { return register_; }
  const std::filesystem::path& folder() const { return folder_; }

  // Finishes a save that was cut off, removes its leftover temporary files,
  // then reads the kinds and the readings. When either cannot be read, the
  // other is not used, the default kinds and an empty register result, and
  // a copy is kept of every one of the two files that exists. Never throws.
  void LoadMeterRegister();

  // Writes the kinds file and the readings file as one crash-safe step,
  // first keeping the copies the start could not make. Throws
  // common::FileError; nothing is replaced then.
  void SaveMeterRegister();

  // The user changed the register or its kinds.
  void markModified() { modified_ = true; }
  bool modified() const { return modified_; }
  // Whether closing should save: always, except after a start that could
  // not use the files while the user has changed nothing.
  bool needsSave() const { return unused_.empty() || modified_; }
  const std::vector<UnusedFile>& unusedFiles() const { return unused_; }
  // What the user is told at start about the files it could not use
  // (Windows-1250); empty when the start used them.
  std::string startReport() const;

 private:
  bool loadFiles();
  void finishInterruptedSave();
  void keepCopies();

  std::filesystem::path folder_;
  MeterRegister register_;
  std::vector<UnusedFile> unused_;
  std::string unfinishedError_;
  bool modified_ = false;
};

}  // namespace verozize

#pragma once
// The register's two files and the rules for reading and writing them.
// "dane.edt" holds the 50 kinds (2400 bytes), "rodzaje.edt" the 1000 reading
// slots (52000 bytes), each a single block without a header.
//
// A start that cannot use a file that exists (shorter, unreadable, or slots
// with readings after an empty one) takes the default kinds as the program
// always did, but sets the existing files aside: closing does not write over
// them until the user changes something, and the first save that replaces
// them keeps a copy of each beside it, named with ".bak".

#include <cstddef>
#include <filesystem>
#include <vector>

#include "verozize/meter_register.h"

namespace verozize {

inline constexpr const char* kKindsFileName = "dane.edt";
inline constexpr const char* kReadingsFileName = "rodzaje.edt";
inline constexpr std::size_t kKindsFileSize = kKindCount * kKindRecordSize;
inline constexpr std::size_t kReadingsFileSize = kReadingSlots * kReadingRecordSize;
inline constexpr const char* kSetAsideSuffix = ".bak";

class MeterStore {
 public:
  // The register kept in the given folder; nothing is read yet.
  explicit MeterStore(std::filesystem::path folder);

  MeterRegister& data() { return register_; }
  const MeterRegister& data() const { return register_; }
  const std::filesystem::path& folder() const { return folder_; }

  // Reads the kinds, then the readings. When either cannot be read, the
  // other is not used, the default kinds and an empty register result, and
  // every one of the two files that exists is set aside. Never throws.
  void LoadMeterRegister();

  // Keeps a ".bak" copy of each set-aside file, then writes the kinds file
  // and the readings file, each crash-safely. Throws common::FileError; a
  // failure on the kinds file leaves the readings file unwritten.
  void SaveMeterRegister();

  // The user changed the register or its kinds.
  void markModified() { modified_ = true; }
  bool modified() const { return modified_; }
  // Whether closing should save: always, except after a start that set
  // files aside while the user has changed nothing.
  bool needsSave() const { return setAside_.empty() || modified_; }
  const std::vector<std::filesystem::path>& setAsideFiles() const { return setAside_; }

 private:
  bool loadFiles();
  void setAsideExistingFiles();

  std::filesystem::path folder_;
  MeterRegister register_;
  std::vector<std::filesystem::path> setAside_;
  bool modified_ = false;
};

}  // namespace verozize

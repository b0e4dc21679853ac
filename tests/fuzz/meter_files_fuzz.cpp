// The meter register files: the input's first 2400 bytes are the kinds file,
// the rest the readings file. A register read with every file used saves
// back to the same bytes; one that could not use a file saves a register
// that the next start accepts unchanged.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/atomic_file.h"
#include "tests/fuzz/fuzz_checks.h"
#include "verozize/meter_files.h"

namespace {

namespace fs = std::filesystem;

// The register's folder for this process, removed when it ends.
struct ScratchFolder {
  fs::path path = fs::temp_directory_path() / ("grosiwo_fuzz_meter_" + std::to_string(::getpid()));
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

const fs::path& folder() {
  static const ScratchFolder scratch;
  return scratch.path;
}

std::string savedBytes() {
  return common::readWholeFile(folder() / verozize::kKindsFileName) +
         common::readWholeFile(folder() / verozize::kReadingsFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::asText(data, size);
  const std::size_t kinds = std::min(text.size(), verozize::kKindsFileSize);
  fs::remove_all(folder());
  fs::create_directories(folder());
  common::writeFileAtomically(folder() / verozize::kKindsFileName, text.substr(0, kinds));
  common::writeFileAtomically(folder() / verozize::kReadingsFileName, text.substr(kinds));

  verozize::MeterStore store(folder());
  store.LoadMeterRegister();
  const bool accepted = store.unusedFiles().empty();
  store.SaveMeterRegister();
  const std::string saved = savedBytes();
  fuzz::require(saved.size() == verozize::kKindsFileSize + verozize::kReadingsFileSize,
                "both files saved whole");
  if (accepted) fuzz::require(saved == text, "an accepted register saves the same bytes");

  verozize::MeterStore again(folder());
  again.LoadMeterRegister();
  fuzz::require(again.unusedFiles().empty(), "a saved register is accepted");
  again.SaveMeterRegister();
  fuzz::require(savedBytes() == saved, "a saved register saves the same bytes");
  return 0;
}

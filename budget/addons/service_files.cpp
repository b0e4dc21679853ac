#include "budget/addons/service_files.h"

#include <fstream>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {
namespace {

namespace fs = std::filesystem;

bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

// Whether a new file can be made in the folder, tried with the file's own
// temporary name, which the crash-safe write uses anyway.
bool canWriteBeside(const fs::path& file) {
  const fs::path probe = common::temporaryPathOf(file);
  const bool writable = std::ofstream(probe, std::ios::binary).is_open();
  std::error_code error;
  fs::remove(probe, error);
  return writable;
}

}  // namespace

ServiceFiles::ServiceFiles(std::string newsURL, fs::path downloadDir, HttpTransport& transport,
                           ServiceWindow& window)
    : newsURL_(std::move(newsURL)),
      downloadDir_(std::move(downloadDir)),
      transport_(transport),
      window_(window) {}

void ServiceFiles::fail(std::string_view text) { window_.setStatus(common::cp(text)); }

bool ServiceFiles::DownloadServiceFile(const std::string& name) {
  constexpr std::string_view kWriteFailed = "Nastąpił błąd podczas zapisywania pliku na dysku (1)";
  constexpr std::string_view kFetchFailed =
      "Nastąpił błąd podczas pobierania pliku z Internetu (0)";
  std::error_code error;
  fs::create_directories(downloadDir_, error);
  if (!isPlainFileName(name) || !canWriteBeside(downloaded(name))) {
    fail(kWriteFailed);
    return false;
  }
  const auto body = transport_.get(newsURL_ + name);
  if (!body) {
    fail(kFetchFailed);
    return false;
  }
  try {
    common::writeFileAtomically(downloaded(name), *body);
  } catch (const common::FileError&) {
    fail(kWriteFailed);
    return false;
  }
  return true;
}

std::vector<std::string> readServiceLines(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error || size > kMaxServiceFileSize) return {};
  const std::string text = common::readWholeFile(file);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

void runNewsFetch(ServiceWindow& window, ServiceFiles& files, const std::string& newsFileName) {
  window.setOkEnabled(false);
  window.setStatus(common::cp("proszę czekać..."));
  if (files.DownloadServiceFile(newsFileName)) {
    window.clearMemo();
    for (const std::string& line : readServiceLines(files.downloaded(newsFileName)))
      window.addLine(line);
    window.setStatus("");
  }
  window.setOkEnabled(true);
}

}  // namespace budget

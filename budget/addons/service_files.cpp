/*
 * Fetches named files from the news service into the download folder and reads them back as lines.
 * DownloadServiceFile checks cancellation, the name and whether the folder can take a new file
 * before any request, so a request is made only when its answer can be stored, and writes the body
 * crash-safely. readServiceLines and splitServiceLines turn a fetched file into lines, and
 * runNewsFetch ties these steps to the news window.
 */
#include "budget/addons/service_files.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {
namespace {

namespace fs = std::filesystem;

bool isPlainFileName(const std::string& name) {
  // Names with either separator, "." or ".." are refused, so downloaded(name) is always a direct
  // child of the download folder.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

// Whether a new file can be made in the folder, tried with the file's own
// temporary name, which the crash-safe write uses anyway.
bool canWriteBeside(const fs::path& file) {
  const fs::path probe = common::temporaryPathOf(file);
  // The probe is created empty and removed at once; a removal error is ignored.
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
  if (window_.cancelled()) return false;
  std::error_code error;
  // The error is ignored; a folder that could not be made fails the write check just below.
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

std::vector<std::string> splitServiceLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // find gives npos when no newline is left, so the last line ends at the text's end; "a\r\nb\n"
    // gives "a" and "b", with no empty line after the final newline.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::vector<std::string> readServiceLines(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // The size is checked before reading, so an unreadable or oversized file gives no lines without
  // loading it.
  if (error || size > kMaxServiceFileSize) return {};
  return splitServiceLines(common::readWholeFile(file));
}

void runNewsFetch(ServiceWindow& window, ServiceFiles& files, const std::string& newsFileName) {
  window.setOkEnabled(false);
  window.setStatus(common::cp("proszę czekać..."));
  // On failure DownloadServiceFile has already put the error into the label, and the memo keeps
  // its lines.
  if (files.DownloadServiceFile(newsFileName)) {
    window.clearMemo();
    for (const std::string& line : readServiceLines(files.downloaded(newsFileName)))
      window.addLine(line);
    window.setStatus("");
  }
  // Re-enabled on success and failure alike.
  window.setOkEnabled(true);
}

}  // namespace budget

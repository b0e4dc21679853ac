#pragma once
// Fetching files from the publisher's news service into the download folder,
// for the news window and the update check.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace budget {

// Every answer of the service is cut off beyond this size and fails.
inline constexpr std::size_t kMaxServiceFileSize = std::size_t{10} << 20;
// A request not answered in full this long after it started fails, however
// much arrived meanwhile.
inline constexpr int kServiceTimeoutMs = 30000;
inline constexpr const char* kDownloadFolder = "download";

// One HTTP GET, waited for while the windows stay responsive.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // The answer's body, or nothing when the request failed: no connection, an
  // address that is not http(s), an answer status of 400 or more, redirects
  // without end, not complete within kServiceTimeoutMs, more than
  // kMaxServiceFileSize bytes, or cancelled.
  virtual std::optional<std::string> get(const std::string& url) = 0;
  // Ends the request in progress at once: it fails. Called while get() waits.
  virtual void cancel() = 0;
};

// The news and update windows as their flows see them (texts Windows-1250).
class ServiceWindow {
 public:
  virtual ~ServiceWindow() = default;
  virtual void setStatus(std::string_view text) = 0;
  virtual void clearMemo() = 0;
  virtual void addLine(std::string_view text) = 0;
  virtual void setOkEnabled(bool enabled) = 0;
  // The user has left the window while it was fetching: nothing more is fetched.
  virtual bool cancelled() const = 0;
};

class ServiceFiles {
 public:
  // newsURL: the service's base address (UTF-8), the file name appended to it.
  ServiceFiles(std::string newsURL, std::filesystem::path downloadDir, HttpTransport& transport,
               ServiceWindow& window);

  // Fetches the file into the download folder (made when missing), replacing
  // a file of that name only once the whole answer has arrived. A failure
  // puts "(1)" (the file cannot be written, or the name is not a plain file
  // name) or "(0)" (the request failed) into the status label. Once the
  // window is cancelled it fails at once, without a request.
  bool DownloadServiceFile(const std::string& name);

  // Where a fetched file lies.
  std::filesystem::path downloaded(const std::string& name) const { return downloadDir_ / name; }

 private:
  void fail(std::string_view text);

  std::string newsURL_;
  std::filesystem::path downloadDir_;
  HttpTransport& transport_;
  ServiceWindow& window_;
};

// The lines of a text from the service (CR LF or LF).
std::vector<std::string> splitServiceLines(std::string_view text);
// The lines of a fetched file; empty when it cannot be read.
std::vector<std::string> readServiceLines(const std::filesystem::path& file);

// The news window's fetch: the news file into the memo; on failure the memo
// keeps what it held and the label the error.
void runNewsFetch(ServiceWindow& window, ServiceFiles& files, const std::string& newsFileName);

}  // namespace budget

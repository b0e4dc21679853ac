#pragma once
// The news service's HTTP client: one GET at a time on QNetworkAccessManager,
// waited for in a local event loop so that the windows keep repainting.

#include <QNetworkAccessManager>
#include <cstddef>

#include "budget/addons/service_files.h"

namespace budget::ui {

class QtHttpTransport : public HttpTransport {
 public:
  // The limits are the service's; tests pass smaller ones.
  explicit QtHttpTransport(int timeoutMs = kServiceTimeoutMs,
                           std::size_t maxBytes = kMaxServiceFileSize);

  std::optional<std::string> get(const std::string& url) override;

 private:
  QNetworkAccessManager manager_;
  int timeoutMs_;
  std::size_t maxBytes_;
};

}  // namespace budget::ui

#pragma once
// The news service's HTTP client: one GET at a time on QNetworkAccessManager,
// waited for in a local event loop so that the windows keep repainting and
// the waiting window can be left, which cancels the request.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <cstddef>

#include "budget/addons/service_files.h"

namespace budget::ui {

class QtHttpTransport : public HttpTransport {
 public:
  // The limits are the service's; tests pass smaller ones. deadlineMs counts
  // from the start of each request.
  explicit QtHttpTransport(int deadlineMs = kServiceTimeoutMs,
                           std::size_t maxBytes = kMaxServiceFileSize);

  std::optional<std::string> get(const std::string& url) override;
  void cancel() override;

 private:
  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> current_;
  int deadlineMs_;
  std::size_t maxBytes_;
};

}  // namespace budget::ui

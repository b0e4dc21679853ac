/*
 * Performs one GET at a time through a QNetworkAccessManager. The URL must be http or https and
 * have a host. The request carries fixed headers and a redirect policy. get waits in a local event
 * loop until the reply finishes, is aborted for size, or hits the deadline. current_ holds the
 * reply in flight so that cancel, called from within that wait, can abort it.
 */
#include "budget/addons/ui/http_transport.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace budget::ui {
namespace {

constexpr int kMaxRedirects = 10;

// Redirects are followed only under NoLessSafeRedirectPolicy, so an https page is never sent on to
// http, and at most ten times; HTTP/2 is switched off.
QNetworkRequest serviceRequest(const QUrl& url) {
  QNetworkRequest request(url);
  request.setRawHeader("User-Agent", "Mozilla/4.0 (compatible; ICS)");
  request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  return request;
}

}  // namespace

QtHttpTransport::QtHttpTransport(int deadlineMs, std::size_t maxBytes)
    : deadlineMs_(deadlineMs), maxBytes_(maxBytes) {
  // Requests go straight to the server: no proxy, configured or system, is used by this manager.
  manager_.setProxy(QNetworkProxy::NoProxy);
}

std::optional<std::string> QtHttpTransport::get(const std::string& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  // A malformed URL, another scheme such as ftp, or a URL without a host returns nullopt before
  // any request is made.
  if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty())
    return std::nullopt;
  QNetworkReply* reply = manager_.get(serviceRequest(address));
  current_ = reply;
  bool tooLarge = false;
  const auto limit = static_cast<qint64>(maxBytes_);
  // Size is checked as data arrives: a received count or announced total above maxBytes aborts the
  // reply, and tooLarge makes that aborted reply yield nothing.
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [&tooLarge, reply, limit](qint64 received, qint64 total) {
                     if (received > limit || total > limit) {
                       tooLarge = true;
                       reply->abort();
                     }
                   });
  // A server that trickles its answer must not hold the window: the
  // deadline counts from the start, whatever arrives. An aborted reply
  // reports OperationCanceledError, so it fails below.
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  deadline.start(deadlineMs_);
  QEventLoop wait;
  QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
  // A reply that already finished would never emit finished again, so exec is skipped instead of
  // waiting forever.
  if (!reply->isFinished()) wait.exec();
  current_ = nullptr;
  std::optional<std::string> body;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A status of 0 passes the status test, but the error test still rejects failed replies; a 404
  // gives nullopt even if it has a body.
  if (!tooLarge && reply->error() == QNetworkReply::NoError && status < 400) {
    const QByteArray bytes = reply->readAll();
    if (bytes.size() <= limit) body = bytes.toStdString();
  }
  // Disconnecting first keeps the lambda, which refers to this call's local tooLarge, from running
  // after get has returned.
  reply->disconnect();
  reply->deleteLater();
  return body;
}

void QtHttpTransport::cancel() {
  // current_ is a QPointer, so it reads null once the reply is gone; cancel outside a request does
  // nothing.
  if (current_) current_->abort();
}

}  // namespace budget::ui

#include "budget/addons/ui/http_transport.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace budget::ui {
namespace {

constexpr int kMaxRedirects = 10;

QNetworkRequest serviceRequest(const QUrl& url, int timeoutMs) {
  QNetworkRequest request(url);
  request.setRawHeader("User-Agent", "Mozilla/4.0 (compatible; ICS)");
  request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setTransferTimeout(timeoutMs);
  return request;
}

}  // namespace

QtHttpTransport::QtHttpTransport(int timeoutMs, std::size_t maxBytes)
    : timeoutMs_(timeoutMs), maxBytes_(maxBytes) {
  manager_.setProxy(QNetworkProxy::NoProxy);
}

std::optional<std::string> QtHttpTransport::get(const std::string& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty())
    return std::nullopt;
  QNetworkReply* reply = manager_.get(serviceRequest(address, timeoutMs_));
  bool tooLarge = false;
  const auto limit = static_cast<qint64>(maxBytes_);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [&tooLarge, reply, limit](qint64 received, qint64 total) {
                     if (received > limit || total > limit) {
                       tooLarge = true;
                       reply->abort();
                     }
                   });
  QEventLoop wait;
  QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
  if (!reply->isFinished()) wait.exec();
  std::optional<std::string> body;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (!tooLarge && reply->error() == QNetworkReply::NoError && status < 400) {
    const QByteArray bytes = reply->readAll();
    if (bytes.size() <= limit) body = bytes.toStdString();
  }
  reply->disconnect();
  reply->deleteLater();
  return body;
}

}  // namespace budget::ui

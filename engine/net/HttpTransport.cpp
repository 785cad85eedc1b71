#include "engine/net/HttpTransport.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "engine/core/Text.h"
#include "engine/qt/Convert.h"
#include "engine/time/Scheduler.h"

namespace solitaire {
namespace {

constexpr const char* ABORT_REASON = "abortReason";

void Abort(QNetworkReply* reply, const char* reason) {
  reply->setProperty(ABORT_REASON, reason);
  reply->abort();
}

HttpReply Outcome(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant abort_reason = reply.property(ABORT_REASON);
  if (abort_reason.isValid()) return {.failure = abort_reason.toString().toStdString()};
  if (status != 0 && (status < 200 || status > 299)) return {.failure = Format("status {0}", status)};
  if (reply.error() != QNetworkReply::NoError) return {.failure = reply.errorString().toStdString()};
  return {.body = reply.readAll().toStdString()};
}

QNetworkRequest ToQtRequest(const HttpRequest& request) {
  QNetworkRequest converted{QUrl(ToQt(request.url))};
  if (request.body) converted.setHeader(QNetworkRequest::ContentTypeHeader, ToBytes(request.body->content_type));
  for (const auto& [name, value] : request.headers) {
    // A line break in a value, such as a token from a server, would start a header of its own.
    converted.setRawHeader(ToBytes(name), ToBytes(value).replace('\r', ' ').replace('\n', ' '));
  }
  return converted;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  const QUrl parsed(ToQt(url));
  return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

HttpBody HttpBody::Form(const HttpFields& fields) {
  const auto encoded = [](const std::string& text) { return ToBytes(text).toPercentEncoding().toStdString(); };
  std::vector<std::string> pairs;
  pairs.reserve(fields.size());
  for (const auto& [name, value] : fields) pairs.push_back(encoded(name) + "=" + encoded(value));
  return {"application/x-www-form-urlencoded", JoinText(pairs, "&")};
}

HttpTransport::HttpTransport() = default;

HttpTransport::~HttpTransport() {
  if (!network_) return;
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) reply->disconnect(network_.get());
}

void HttpTransport::Send(const Owner& owner, const HttpRequest& request,
                         std::function<void(const HttpReply&)> callback) {
  const auto answer = [callback = owner.Guard(std::move(callback))](HttpReply reply) {
    Jobs().Post([callback, reply = std::move(reply)] { callback(reply); });
  };
  if (!IsWebAddress(request.url)) return answer({.failure = "the address is not http or https"});

  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
  const QNetworkRequest converted = ToQtRequest(request);
  const QString host = converted.url().host();
  const bool is_local = host == "localhost" || QHostAddress(host).isLoopback();
  network_->setProxy(is_local ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);

  QNetworkReply* reply =
      request.body ? network_->post(converted, ToBytes(request.body->bytes)) : network_->get(converted);
  ++sent_;
  ++pending_;
  const Job timeout = timers_.After(
      request.time_limit, [reply] { Abort(reply, "no answer in time"); }, TimeBase::Unscaled);
  QObject::connect(reply, &QNetworkReply::readyRead, network_.get(), [reply, limit = request.size_limit] {
    if (reply->bytesAvailable() > limit) Abort(reply, "the reply is too large");
  });
  QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply, timeout, answer] {
    reply->disconnect(network_.get());
    timeout.Cancel();
    --pending_;
    answer(Outcome(*reply));
    reply->deleteLater();
  });
}

}  // namespace solitaire

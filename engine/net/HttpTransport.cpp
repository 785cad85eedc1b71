#include "engine/net/HttpTransport.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "engine/core/Text.h"
#include "engine/qt/Convert.h"
#include "engine/time/Scheduler.h"

namespace solitaire {
namespace {

constexpr const char* ABORT_REASON = "abortReason";
constexpr const char* TOO_LARGE = "the reply is too large";
// What the network thread reads ahead of the main thread: it waits while this much is unread, so a reply never
// piles up in memory faster than its size is counted.
constexpr qint64 READ_AHEAD_BYTES = 1 << 20;
// Enough for a server that moves a route; a loop ends here.
constexpr int MAX_REDIRECTS = 3;

// No wire format of the game asks for a cookie, so none is kept and none is sent.
class NoCookies final : public QNetworkCookieJar {
 public:
  QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
  bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

void Abort(QNetworkReply* reply, const char* reason) {
  reply->setProperty(ABORT_REASON, reason);
  reply->abort();
}

// Takes what has arrived into `body`; false once that is past the limit, and the transfer is then ended.
bool TakeArrived(QNetworkReply* reply, std::string& body, std::int64_t limit) {
  while (reply->bytesAvailable() > 0) {
    const QByteArray part = reply->read(READ_AHEAD_BYTES);
    if (std::ssize(body) + part.size() > limit) {
      Abort(reply, TOO_LARGE);
      return false;
    }
    body.append(part.constData(), static_cast<std::size_t>(part.size()));
  }
  return true;
}

HttpReply Outcome(QNetworkReply& reply, std::string body) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant abort_reason = reply.property(ABORT_REASON);
  if (abort_reason.isValid()) {
    const std::string reason = abort_reason.toString().toStdString();
    return {.failure = reason, .too_large = reason == TOO_LARGE};
  }
  if (status != 0 && (status < 200 || status > 299)) return {.failure = Format("status {0}", status)};
  if (reply.error() != QNetworkReply::NoError) return {.failure = reply.errorString().toStdString()};
  return {.body = std::move(body)};
}

QNetworkRequest ToQtRequest(const HttpRequest& request) {
  QNetworkRequest converted{QUrl(ToQt(request.url))};
  converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  converted.setMaximumRedirectsAllowed(MAX_REDIRECTS);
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

  if (!network_) {
    network_ = std::make_unique<QNetworkAccessManager>();
    network_->setCookieJar(new NoCookies);  // owned by the manager
  }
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
  reply->setReadBufferSize(READ_AHEAD_BYTES);
  const auto body = std::make_shared<std::string>();
  const std::int64_t limit = request.size_limit;
  QObject::connect(reply, &QNetworkReply::metaDataChanged, network_.get(), [reply, limit] {
    // A length that says the reply is too large ends it before its body comes.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limit) Abort(reply, TOO_LARGE);
  });
  QObject::connect(reply, &QNetworkReply::readyRead, network_.get(),
                   [reply, body, limit] { TakeArrived(reply, *body, limit); });
  QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply, timeout, answer, body, limit] {
    reply->disconnect(network_.get());
    timeout.Cancel();
    --pending_;
    if (reply->isOpen()) TakeArrived(reply, *body, limit);
    answer(Outcome(*reply, std::move(*body)));
    reply->deleteLater();
  });
}

}  // namespace solitaire

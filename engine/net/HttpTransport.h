// HTTP and HTTPS requests that never hold up a frame.
//
// The callback runs exactly once, on the main thread, at the start of a later frame, unless its owner has ended.
// Certificates are checked, other schemes are refused, and every request has a time limit and a size limit. The size
// limit is counted on the bytes as they arrive, unpacked, whatever their framing, and the transfer ends as soon as it
// is passed. A redirect is followed only within the address's own scheme, host and port, a few times at most, so that a
// form, a signature or a token goes nowhere but where it was sent. No cookie is kept or sent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"

class QNetworkAccessManager;

namespace solitaire {

// Names and values in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpBody {
  static HttpBody Json(std::string text) { return {"application/json", std::move(text)}; }
  static HttpBody Form(const HttpFields& fields);

  std::string content_type;
  std::string bytes;
};

struct HttpRequest {
  std::string url;
  std::optional<HttpBody> body;  // a POST when set, else a GET
  HttpFields headers;
  double time_limit = 15;  // unscaled seconds
  std::int64_t size_limit = 8 << 20;
};

struct HttpReply {
  bool IsSuccess() const { return failure.empty(); }

  std::string body;        // only of a reply with a status of 200 to 299
  std::string failure;     // what went wrong, fit for a log
  bool too_large = false;  // the failure is a reply past the size limit
};

class HttpTransport {
 public:
  HttpTransport();
  ~HttpTransport();

  void Send(const Owner& owner, const HttpRequest& request, std::function<void(const HttpReply&)> callback);

  std::int64_t SentCount() const { return sent_; }
  int PendingCount() const { return pending_; }

 private:
  Owner timers_;
  std::unique_ptr<QNetworkAccessManager> network_;
  std::int64_t sent_ = 0;
  int pending_ = 0;
};

HttpTransport& Http();

bool IsWebAddress(const std::string& url);

}  // namespace solitaire

// Requests to the game's servers.
//
//   struct SaveReply : NetworkUtil::ResponseData {
//     void ReadFrom(const Json& json);  // calls the base, reads its own fields, throws on what it cannot read
//   };
//   NetworkUtil::SendPostRequest<SaveReply>(*this, url, HttpBody::Form({{"id", id}}), [](const SaveReply* reply) { ...
//   });
//
// A request for a record calls back exactly once, on the main thread, with null on any failure. Bodies are never
// logged: they can hold tokens and saved games.
#pragma once

#include <functional>
#include <string>

#include "engine/net/HttpTransport.h"
#include "foundation/net/Json.h"

namespace solitaire::NetworkUtil {

struct ResponseData {
  void ReadFrom(const Json& json);

  bool result = false;
  std::string message;
};

const std::string& MD5Key();
// The game server's root for this kind of build.
const std::string& requestHead();
// The digest of a request's values, already joined in their fixed order, and the signing constant.
std::string Sign(const std::string& values);
// The fields, followed by "md5" with the signature of their values.
HttpBody SignedForm(HttpFields fields);

enum class Outcome { Read, Failed, TooLarge };

// `read` gets the reply's JSON object and may throw; `done` learns how it went.
void SendRequest(const Owner& owner, const HttpRequest& request, std::function<const ResponseData&(const Json&)> read,
                 std::function<void(Outcome)> done);

template <typename T>
using ReplyCallback = std::type_identity_t<std::function<void(const T*)>>;

// A reply past the request's size limit goes to `onTooLarge` when there is one, and is a failure like any other when
// there is not.
template <typename T>
void SendRequest(const Owner& owner, const HttpRequest& request, ReplyCallback<T> callBack,
                 std::function<void()> onTooLarge = {}) {
  const auto record = std::make_shared<T>();
  const auto read = [record](const Json& json) -> const ResponseData& {
    record->ReadFrom(json);
    return *record;
  };
  SendRequest(owner, request, read,
              [record, callBack = std::move(callBack), onTooLarge = std::move(onTooLarge)](Outcome outcome) {
                if (outcome == Outcome::TooLarge && onTooLarge) return onTooLarge();
                callBack(outcome == Outcome::Read ? record.get() : nullptr);
              });
}

template <typename T = ResponseData>
void SendPostRequest(const Owner& owner, std::string url, HttpBody param, ReplyCallback<T> callBack,
                     HttpFields headers = {}) {
  SendRequest<T>(owner, {std::move(url), std::move(param), std::move(headers)}, std::move(callBack));
}

template <typename T = ResponseData>
void SendGetRequest(const Owner& owner, std::string url, ReplyCallback<T> callBack) {
  SendRequest<T>(owner, {std::move(url)}, std::move(callBack));
}

// The callback gets the body of a success reply of at most 4 MiB, or null.
void SendGetImageRequest(const Owner& owner, const std::string& url, std::function<void(const std::string*)> callBack);

}  // namespace solitaire::NetworkUtil

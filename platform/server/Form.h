// What the form-encoded protocols have in common: a body of named fields in, {"result", "message", ...} out.
#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/server/HttpListener.h"

namespace solitaire::platform {

using WireJson = nlohmann::ordered_json;

// Thrown to turn a request down. The reason is sent to the client, so it never quotes the request.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Form {
 public:
  // Refuses a body that is not properly encoded or names a field twice.
  explicit Form(std::string_view body);

  // Refuses the request when the field is absent.
  const std::string& operator[](const std::string& name) const;

 private:
  std::map<std::string, std::string> fields_;
};

// Accepts a number only in its one plain spelling: no sign but a minus, no leading zeros, nothing after it.
template <typename Integer>
Integer DecimalOrRefuse(const std::string& text) {
  Integer number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  if (std::to_string(number) != text) throw Refusal("malformed number");
  return number;
}

HttpListener::Reply JsonReply(const WireJson& json);

// `accept` returns the members that follow "result" and "message", or throws a Refusal.
HttpListener::Handler FormHandler(std::function<WireJson(const Form&, const HttpListener::Request&)> accept);

}  // namespace solitaire::platform

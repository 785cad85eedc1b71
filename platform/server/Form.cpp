#include "platform/server/Form.h"

#include <charconv>

namespace solitaire::platform {
namespace {

constexpr std::size_t MAX_FIELDS = 32;

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2) {
      throw Refusal("malformed form");
    }
    plain += static_cast<char>(byte);
    i += digits.size();
  }
  return plain;
}

// Removes the text up to the separator, and the separator, from `rest`.
std::string_view TakeUntil(char separator, std::string_view& rest) {
  const std::string_view taken = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return taken;
}

}  // namespace

Form::Form(std::string_view body) {
  while (!body.empty()) {
    std::string_view field = TakeUntil('&', body);
    const std::string name = Unescape(TakeUntil('=', field));
    if (!fields_.emplace(name, Unescape(field)).second || fields_.size() > MAX_FIELDS) throw Refusal("malformed form");
  }
}

const std::string& Form::operator[](const std::string& name) const {
  const auto field = fields_.find(name);
  if (field == fields_.end()) throw Refusal("missing field " + name);
  return field->second;
}

HttpListener::Reply JsonReply(const WireJson& json) {
  return {"application/json", json.dump(-1, ' ', false, WireJson::error_handler_t::replace)};
}

HttpListener::Handler FormHandler(std::function<WireJson(const Form&, const HttpListener::Request&)> accept) {
  return [accept = std::move(accept)](const HttpListener::Request& request) {
    try {
      WireJson reply = {{"result", true}, {"message", "ok"}};
      reply.update(accept(Form(request.body), request));
      return JsonReply(reply);
    } catch (const Refusal& refusal) {
      return JsonReply({{"result", false}, {"message", refusal.what()}});
    }
  };
}

}  // namespace solitaire::platform

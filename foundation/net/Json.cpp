/*
 * Parses outside text into ordered JSON and writes it back, for raw values, key-value pairs and
 * Serialization's two parallel arrays. Reading goes through ParseJson, so its depth limit and
 * fixed error texts hold throughout. ParseJson and FromJson throw to the caller, while JsonToDic
 * catches and logs.
 */
#include "foundation/net/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace solitaire {
namespace {

// Copying a value recurses, so its depth has to be bounded.
constexpr int DEEPEST_NESTING = 32;

template <typename TKey>
TKey KeyFrom(const std::string& text) {
  if constexpr (std::is_same_v<TKey, std::string>) {
    return text;
  } else {
    const std::optional<TKey> number = ParseNumber<TKey>(text);
    if (!number) throw std::runtime_error("a key is not a number");
    return *number;
  }
}

}  // namespace

Json ParseJson(std::string_view text) {
  const auto limit_depth = [](int depth, Json::parse_event_t, const Json&) {
    if (depth > DEEPEST_NESTING) throw std::runtime_error("the JSON is nested too deeply");
    return true;
  };
  // With exceptions off, a syntax error gives a discarded value instead of the library's own
  // error, whose message can quote the input. The depth callback's throw still gets through.
  Json json = Json::parse(text, limit_depth, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw std::runtime_error("the text is not JSON");
  return json;
}

// An indent of -1 keeps the output on one line. The default error handler would throw on invalid
// UTF-8.
std::string WriteJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

template <typename TKey>
std::vector<std::pair<TKey, std::string>> JsonUtlis::JsonToDic(std::string_view json) {
  // Declared outside the try, so pairs gathered before a bad key survive the catch.
  std::vector<std::pair<TKey, std::string>> pairs;
  try {
    const Json object = ParseJson(json);
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
      pairs.emplace_back(KeyFrom<TKey>(key), value.is_string() ? value.template get<std::string>() : WriteJson(value));
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("@JsonUtlis parse json error !@") + error.what());
  }
  return pairs;
}

// The template's body is visible only here, so another key type needs its own line or it will not
// link.
template TextPairs JsonUtlis::JsonToDic<std::string>(std::string_view);
template std::vector<std::pair<int, std::string>> JsonUtlis::JsonToDic<int>(std::string_view);
template std::vector<std::pair<unsigned, std::string>> JsonUtlis::JsonToDic<unsigned>(std::string_view);

Serialization Serialization::FromJson(std::string_view text) {
  const Json json = ParseJson(text);
  const auto keys = json.at("keys").get<std::vector<std::string>>();
  const auto values = json.at("values").get<std::vector<std::string>>();
  Serialization read;
  for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) read.target.emplace_back(keys[i], values[i]);
  return read;
}

std::string Serialization::ToJson() const {
  // Both arrays exist from the start, so an empty dictionary still writes a form that FromJson
  // accepts.
  Json json = {{"keys", Json::array()}, {"values", Json::array()}};
  for (const auto& [key, value] : target) {
    json["keys"].push_back(key);
    json["values"].push_back(value);
  }
  return WriteJson(json);
}

}  // namespace solitaire

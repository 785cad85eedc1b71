#include "foundation/net/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace solitaire {
namespace {

// Copying a value recurses, so its depth has to be bounded.
constexpr int DEEPEST_NESTING = 32;

}  // namespace

Json ParseJson(std::string_view text) {
  const auto limit_depth = [](int depth, Json::parse_event_t, const Json&) {
    if (depth > DEEPEST_NESTING) throw std::runtime_error("the JSON is nested too deeply");
    return true;
  };
  Json json = Json::parse(text, limit_depth, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw std::runtime_error("the text is not JSON");
  return json;
}

std::string WriteJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

TextPairs JsonUtlis::JsonToDic(std::string_view json) {
  TextPairs pairs;
  try {
    const Json object = ParseJson(json);
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
      pairs.emplace_back(key, value.is_string() ? value.get<std::string>() : WriteJson(value));
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("@JsonUtlis parse json error !@") + error.what());
  }
  return pairs;
}

std::string Serialization::ToJson() const {
  Json json = {{"keys", Json::array()}, {"values", Json::array()}};
  for (const auto& [key, value] : target) {
    json["keys"].push_back(key);
    json["values"].push_back(value);
  }
  return WriteJson(json);
}

}  // namespace solitaire

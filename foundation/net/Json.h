// JSON whose members keep their order, which is part of the wire formats.
// This header only declares the type; a source that works with it includes <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solitaire {

using Json = nlohmann::ordered_json;

// For text from outside. Throws a std::exception, which never quotes the text, when it is no JSON or absurdly nested.
Json ParseJson(std::string_view text);
// Compact; bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& json);

using TextPairs = std::vector<std::pair<std::string, std::string>>;

namespace JsonUtlis {

// The members of a JSON object, each value as text. A failure is logged and gives none.
// A key that is no TKey (int, unsigned or std::string) is logged too, and gives the pairs before it.
template <typename TKey = std::string>
std::vector<std::pair<TKey, std::string>> JsonToDic(std::string_view json);

}  // namespace JsonUtlis

// A dictionary in the form {"keys":[...],"values":[...]}.
struct Serialization {
  // Keys or values without a partner are left out. Throws a std::exception on any other form.
  static Serialization FromJson(std::string_view text);
  std::string ToJson() const;

  TextPairs target;
};

}  // namespace solitaire

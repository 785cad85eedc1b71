/*
 * Reads single fields from a plug-in message once Json2Dict has checked that it is an object.
 * Required texts go through TextAt, which refuses null, and nullable ones through NullableTextAt;
 * the remaining readers fall back to a default.
 */
#include "ads/sdk/DedaRorUtils.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace solitaire::DedaRorUtils {
namespace {

constexpr int UNKNOWN_AMOUNT = -1;

// A missing key throws, but an explicit null gives nullopt. A value that is not a string is
// returned as its JSON text, so a structured error can still be logged.
NullableText NullableTextAt(const Json& message, const char* key) {
  const auto value = message.find(key);
  if (value == message.end()) throw std::invalid_argument(Format("it has no \"{0}\"", key));
  if (value->is_null()) return std::nullopt;
  return value->is_string() ? value->get<std::string>() : WriteJson(*value);
}

std::string TextAt(const Json& message, const char* key) {
  NullableText text = NullableTextAt(message, key);
  if (!text) throw std::invalid_argument(Format("its \"{0}\" is null", key));
  return std::move(*text);
}

}  // namespace

Json Json2Dict(std::string_view json) {
  Json message = ParseJson(json);
  if (!message.is_object()) throw std::invalid_argument("it is no JSON object");
  return message;
}

std::string CallbackType(const Json& message) { return TextAt(message, "type"); }
std::string AdID(const Json& message) { return TextAt(message, "ad_id"); }
std::string RewardLabel(const Json& message) { return TextAt(message, "reward_label"); }
NullableText AdError(const Json& message) { return NullableTextAt(message, "error"); }
NullableText AdEventKey(const Json& message) { return NullableTextAt(message, "ad_event_key"); }

int RewardAmount(const Json& message) {
  // The message must be an object, since value() throws on other JSON types. An amount of 5 gives
  // 5; 2.5, the string "5" or a missing key logs an error and gives -1.
  const Json amount = message.value("reward_amount", Json());
  const std::optional<int> whole = amount.is_number_integer() ? ParseNumber(amount.dump()) : std::nullopt;
  if (!whole) Log::Error("the ad plug-in reported a reward without a whole amount");
  return whole.value_or(UNKNOWN_AMOUNT);
}

// Only the JSON boolean true counts; the string "true", the number 1 and a missing key all give
// false.
bool ShouldShow(const Json& message) { return message.value("isSubjectToGDPR", Json()) == true; }

Json AdEventParams(const Json& message) {
  const Json parameters = message.value("ad_event_params", Json());
  return parameters.is_object() ? parameters : Json::object();
}

}  // namespace solitaire::DedaRorUtils

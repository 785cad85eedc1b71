/*
 * Fetches a flat JSON object over HTTP and lays it over the default values in two steps. Fetch
 * only parks what it has read in fetched_, and the values the game sees stay as they are until
 * Activate converts and merges them. SetDefaults replaces the whole list, so it has to come before
 * Activate, which takes the type of each known key from the value already there.
 */
#include "platform/sdk/HttpRemoteConfig.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/HttpTransport.h"

namespace solitaire::platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t SIZE_LIMIT = 64 << 10;

void LogWrongType(const std::string& key) { Log::Warning(Format("The remote value {0} has the wrong type", key)); }

// Nothing when the body is no JSON object.
std::optional<SdkValues> ReadValues(const std::string& body) {
  // What is nested is dropped as it is read: no value here has a use for it.
  const auto is_flat = [](int depth, Json::parse_event_t, const Json&) { return depth <= 1; };
  const Json object = Json::parse(body, is_flat, /*allow_exceptions=*/false);
  if (!object.is_object()) return std::nullopt;

  SdkValues values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_boolean()) {
      values.emplace_back(key, value.get<bool>());
    } else if (value.is_number_integer()) {
      // Asked before is_number, which is true of integers as well: 5 is kept as an integer and 5.0
      // as a double.
      values.emplace_back(key, value.get<std::int64_t>());
    } else if (value.is_number()) {
      values.emplace_back(key, value.get<double>());
    } else if (value.is_string()) {
      values.emplace_back(key, value.get<std::string>());
    } else {
      LogWrongType(key);
    }
  }
  return values;
}

// Brings a value into the type the model holds. With the default 3, the text "5" gives the integer
// 5; with the default false, "TRUE" gives true but "1" gives nothing. A default that is text takes
// nothing but text.
std::optional<SdkValue> InTypeOf(const SdkValue& model, const SdkValue& value) {
  if (model.index() == value.index()) return value;
  const std::string text = ToLowerAscii(TextOf(value));
  if (std::holds_alternative<bool>(model) && (text == "true" || text == "false")) return text == "true";
  if (std::holds_alternative<std::int64_t>(model)) return ParseNumber<std::int64_t>(text);
  if (std::holds_alternative<double>(model)) {
    if (const auto number = ParseNumber<double>(text); number && std::isfinite(*number)) return *number;
  }
  return std::nullopt;
}

}  // namespace

void HttpRemoteConfig::Fetch(std::function<void(bool)> done) {
  Http().Send(*this, {.url = url_, .size_limit = SIZE_LIMIT}, [this, done](const HttpReply& reply) {
    const std::optional<SdkValues> values = reply.IsSuccess() ? ReadValues(reply.body) : std::nullopt;
    if (values) {
      // Replaced as a whole, and only on success: after a failed fetch, an earlier one that was
      // not yet activated is still there.
      fetched_ = *values;
    } else {
      Log::Warning("No remote configuration: " + (reply.IsSuccess() ? "the reply is no JSON object" : reply.failure));
    }
    done(values.has_value());
  });
}

void HttpRemoteConfig::Activate() {
  // The exchange empties fetched_, so a second Activate without a new fetch changes nothing. Keys
  // that the reply left out keep their present value.
  for (const auto& [key, value] : std::exchange(fetched_, {})) {
    const auto known = std::ranges::find(values_, key, &SdkValues::value_type::first);
    if (known == values_.end()) {
      // A key without a default is taken in the type it came in, which then binds later fetches.
      values_.emplace_back(key, value);
    } else if (const auto converted = InTypeOf(known->second, value)) {
      known->second = *converted;
    } else {
      LogWrongType(key);
    }
  }
}

}  // namespace solitaire::platform

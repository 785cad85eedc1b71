// The parameters of an analytics event, in the order in which they are sent:  {{GAnalyticKey::star, 4}}
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"
#include "engine/sdk/SdkValue.h"

namespace solitaire {

struct EventParam {
  EventParam(std::string_view key, SdkValue given) : name(key), value(std::move(given)) {}
  // Through its decimal text, so that 0.1f is sent as 0.1 and not as 0.10000000149.
  EventParam(std::string_view key, std::same_as<float> auto given)
      : name(key), value(ParseNumber<double>(Format("{}", given)).value_or(0)) {}

  std::string name;
  SdkValue value;
};

using EventParams = std::vector<EventParam>;

}  // namespace solitaire

// The values that pass between the game and the SDKs of outside services.
//
// The interfaces of this folder are all that the game knows of those SDKs. The application provides one of each:
// Instances().Get<AnalyticsSdk>(). Their callbacks run on the main thread, after the call that asked has returned.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace solitaire {

using SdkValue = std::variant<bool, std::int64_t, double, std::string>;

// Names and values in a meaningful order.
using SdkValues = std::vector<std::pair<std::string, SdkValue>>;

// A bool reads "True" or "False", a number as its shortest decimal.
std::string TextOf(const SdkValue& value);

}  // namespace solitaire

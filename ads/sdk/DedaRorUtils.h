// The fields of a message from the ad plug-in. A reader throws std::invalid_argument when the message is useless
// without what it lacks.
#pragma once

#include <string>
#include <string_view>

#include "ads/sdk/ZythConstants.h"
#include "foundation/net/Json.h"

namespace solitaire::DedaRorUtils {

// Throws a std::exception unless the text is a JSON object.
Json Json2Dict(std::string_view json);

std::string CallbackType(const Json& message);
std::string AdID(const Json& message);
std::string RewardLabel(const Json& message);
NullableText AdError(const Json& message);
NullableText AdEventKey(const Json& message);

// These three never throw; they answer -1, false and an empty object instead.
int RewardAmount(const Json& message);
bool ShouldShow(const Json& message);
Json AdEventParams(const Json& message);

}  // namespace solitaire::DedaRorUtils

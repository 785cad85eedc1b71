// Adds up a day's ad revenue and turns it into analytics events: one a day for each remote threshold that it passes,
// and one whenever another cent has come together. House ads earn nothing, so the game has no amounts to record.
#pragma once

#include "ads/policy/AdEvent.h"

namespace solitaire::AdValueUtils {

// `iaaValue` is in millionths of a US dollar.
void recorderIaaValue(int iaaValue, AdEvent& adEvent);

}  // namespace solitaire::AdValueUtils

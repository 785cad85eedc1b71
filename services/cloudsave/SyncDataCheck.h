// Judges a whole save before any of it is written, since one bad value could spoil every later launch.
#pragma once

#include <optional>
#include <string_view>

#include "services/cloudsave/SyncDataInfo.h"

namespace solitaire {

// What makes the save unusable with this game's design tables, fit for a log; nothing when it is sound.
std::optional<std::string_view> FindFault(const SyncDataInfo& save);

}  // namespace solitaire

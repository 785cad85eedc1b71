// Judges a whole save before any of it is written, since one bad value could spoil every later launch.
#pragma once

#include <optional>
#include <string_view>

#include "services/cloudsave/SyncDataInfo.h"

namespace solitaire {

// What makes the save unusable with this game's design tables, fit for a log; nothing when it is sound. A save could
// not have come from a real game when it wears themes that it does not own, counts more wins than games, holds dates
// more than a day ahead of the clock, or lists more than the game keeps.
std::optional<std::string_view> FindFault(const SyncDataInfo& save);

// A missing record that the game needs, such as the statistics, which would otherwise be reset to nothing. Only the
// version may be missing, as it is from saves before the present themes. Throws when the text is no JSON.
std::optional<std::string_view> FindMissingMember(std::string_view text);

}  // namespace solitaire

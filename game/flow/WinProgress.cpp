/*
 * Fetches the WinProgress from the shared instances anew on each call.
 */
#include "game/flow/WinProgress.h"

#include "engine/core/Singleton.h"

namespace solitaire {

WinProgress& Progress() { return Instances().Get<WinProgress>(); }

}  // namespace solitaire

// Counts launches and remembers which versions have run.
#pragma once

namespace solitaire::LaunchManager {

void Init();

}  // namespace solitaire::LaunchManager

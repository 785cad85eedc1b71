// Runs an Application in its window, sixty frames a second, until the player or the system ends it.
#pragma once

#include "app/Application.h"

namespace solitaire {

// Returns when the window is closed, the game asks to quit, or SIGTERM, SIGINT or SIGHUP arrives.
void RunInWindow(Application& application);

}  // namespace solitaire

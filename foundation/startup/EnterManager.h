// Where the game begins: from a running engine to the preload screen, which leads on to the table.
#pragma once

namespace solitaire::EnterManager {

void Start();

// Starts the managers in their order. Called by the preload screen as it opens.
void InitManager();

}  // namespace solitaire::EnterManager

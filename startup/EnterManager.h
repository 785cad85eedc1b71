// Where the game begins: from a running engine to the preload screen, which leads on to the table.
#pragma once

namespace solitaire::EnterManager {

// Opens the preload screen with no more than its first frame needs; the rest follows in the first frame, behind it.
void Start();

// Installs the deals and starts the managers in their order, once the design tables are read.
void InitManager();

}  // namespace solitaire::EnterManager

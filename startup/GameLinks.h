// Hands the lower floors what they reach through interfaces of their own: the wallet's links, the rewarded videos,
// what analytics, the cloud save and the ad policy need of the game, the table that the game controller shows its
// game on, and the progression that a win reaches.
#pragma once

namespace solitaire::GameLinks {

// Once at launch, before anything can grant an item or bind a button to a video.
void Provide();

}  // namespace solitaire::GameLinks

// The game's named constants that belong to no one part.
//
// The others live with their owners, in the same namespace: the shape of the table and the deal ids with the rules
// (rules/GameUtils.h, Deal.h), the scores beside Scoring (rules/Scoring.h), undo's with undo, the
// preferences' defaults beside their keys (foundation/prefs/Contains.h), the remote configuration's defaults beside
// its keys (services/remoteconfig/FirebaseKey.h), the shop's with the shop, and the timings and distances of the
// table's cards and piles with them.
#pragma once

namespace solitaire::GConstDefine {

// The player level at which the festival challenge opens: its button and the play screen's reminder both ask.
inline constexpr int FestivalChallengeUnlockLevel = 5;

}  // namespace solitaire::GConstDefine

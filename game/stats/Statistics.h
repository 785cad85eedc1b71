// The statistics kept for each draw mode: games started and won, bests, and the last ten times and scores.
#pragma once

#include <string>

#include "foundation/config/GEnum.h"

namespace solitaire::Statistics {

// For every game but a Vegas game, once it has been dealt.
void CountStartedGame(GEnum::GameMode mode);

// The first step of the win sequence. The moves and the final score are read from GStaticDefine, and `seconds` becomes
// its GameSpendTimes. A Vegas game counts as won but enters neither the statistics screen nor the top ten.
void RecordWin(GEnum::GameMode mode, bool isVegas, int seconds);

// Clears what the statistics screen shows, and keeps the game in progress out of it. The count of all games won, which
// unlocks things, and the top ten stay.
void Reset();

// The line that tells for how many days the game has been played. The day of the first launch is the first.
std::string DaysPlayedText();

}  // namespace solitaire::Statistics

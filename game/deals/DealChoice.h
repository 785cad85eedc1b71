// Which cards a new game gets.
//
// The very first game is the guide deal and the next nine are fixed easy deals. After those, a normal game is a
// shuffled deck or a random winnable deal, as the player has chosen; daily and festival games name their deal.
#pragma once

#include "game/flow/GameSetup.h"
#include "rules/Deal.h"

namespace solitaire {

struct ChosenDeal {
  LevelData record;
  CardList cards;  // always the 52 different cards
};

namespace DealChoice {

// The two requests that name no deal.
inline constexpr int REPLAY = 0;
inline constexpr int NEXT_DEAL = -1;

// Turns what StartGame was asked for into the id to deal. `currentId` is that of the deal being replaced.
// The guide deal and each new-player deal are used up by being answered here.
int CheckGameLevel(int levelId, int currentId);

// The next new-player deal, or ANY_DEAL_ID when all have been handed out.
int GetGameLevelId();

ChosenDeal ChooseCards(int gameId, const GameSetup& setup);

}  // namespace DealChoice
}  // namespace solitaire

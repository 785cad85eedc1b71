// The counters and flags of the running game. The game and the floors above it (progression, the table, the start-up)
// read them; the floors below never see them: analytics and the ad policy are handed what they need through their
// links, which the start-up answers from here.
#pragma once

#include "engine/core/Singleton.h"
#include "rules/Deal.h"

namespace solitaire {

struct GStaticDefine : Singleton<GStaticDefine> {
  // The last shuffled deal. The next one is shuffled from it, and a replay deals it again.
  CardList RandomDeck = ParseDeal(GUIDE_DEAL).value();

  // Reset at each deal.
  int GameMoves = 0;
  int GameScore = 0;  // the standard score; changed through Helper::AddScore
  bool IsUsedUndoInThisLevel = false;
  bool IsResetStatisticsInThisLevel = false;
  bool IsAnalyticGameStartInThisLevel = false;  // more than a second has been played
  int UseHintCount = 0;                         // presses of the hint button that were taken
  int UseUndoCount = 0;                         // undos that ran

  // Of the game just won.
  int LevelTotalScore = 0;
  int LevelRewardCoin = 0;
  int GameSpendTimes = 0;  // seconds
  bool IsFirstCompleteDailyLevel = false;

  bool IsEnterGameScene = false;  // the play screen has opened

  // For analytics and the consent flows.
  bool IsShowGDPR = false;
  bool IsTrackAgreeATT = false;
};

}  // namespace solitaire

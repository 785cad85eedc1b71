#include "game/flow/GameData.h"

#include <algorithm>

#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "game/deals/DealChoice.h"
#include "rules/HintManager.h"

namespace solitaire {

void GameData::PlayGameWithId(int gameId) {
  ResetGameData();
  ChosenDeal deal = DealChoice::ChooseCards(gameId, setup_);
  pokerData_ = std::move(deal.record);
  cardSource_ = std::move(deal.cards);
  UpdateScoreMode();
  DealCards(cardSource_);
}

void GameData::ResetGameData() {
  ClearGameCards();
  hints_ = {};
}

MovePath GameData::TapStock(int drawCount) {
  MovePath tap = Board::TapStock(drawCount);
  if (GameUtils::IsStockPos(tap.source) && Stock().empty()) ++hints_.flipBottomCardCount;
  return tap;
}

std::vector<HintPath> GameData::GetHintPaths(bool isFromHasK) const {
  if (isFromHasK) return HintManager::GetCollectPaths(*this, hints_, IsVegasMode());
  return HintManager::GetHintPath(*this, hints_, {.isVegas = IsVegasMode()});
}

// A stored score past any that play reaches reads as the nearest that it does, so that adding to it cannot overflow.
int GameData::VegasScore() const {
  return std::clamp(Contains::VegasScore.Get(), -Contains::MOST_COUNTED, Contains::MOST_COUNTED);
}

void GameData::SetVegasScore(int score) {
  if (!IsNormalGame()) return;
  Contains::VegasScore.Set(score);
  Events().Send(GEvent::SCORE_UPDATE);
}

void GameData::UpdateScoreMode() {
  using GEnum::ScoreMode;
  const auto mode = static_cast<ScoreMode>(Contains::ScoreMode.Get());
  isVegasMode_ = mode != ScoreMode::Normal;
  if (!isVegasMode_) return;

  // The preference still describes the previous normal game: the controller rewrites it after the deal.
  const bool carriesOver = mode == ScoreMode::VegasCumulate && Contains::IsThisLevelVegasCumulateMode.Get();
  SetVegasScore((carriesOver ? VegasScore() : 0) + GConstDefine::DefaultVegasScore);
}

}  // namespace solitaire

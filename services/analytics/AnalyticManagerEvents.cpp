// The events that AnalyticManager builds from the game's state.
#include <array>

#include "engine/core/Text.h"
#include "foundation/prefs/Contains.h"
#include "foundation/util/Util.h"
#include "services/analytics/AnalyticManager.h"
#include "services/analytics/AnalyticsLinks.h"

namespace solitaire {
namespace {

// The numbers of games won that earn a milestone event.
constexpr std::array analyticLevelClearCnt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};
// The last entry of the list above, so the 20th win sends a milestone event as well as the end of
// the tutorial.
constexpr int WINS_THAT_END_THE_TUTORIAL = 20;

// Looked up at each call, so start-up must have provided the links before the first event that
// reads them.
const AnalyticsLinks& Game() { return Instances().Get<AnalyticsLinks>(); }
const Contains::CurrentGame& Current() { return Contains::CurrentGame::Instance(); }

}  // namespace

// Sends up to three events, with the summary of the deal last. With 10 games won it sends
// level_clear_10 and game_cpl, with 11 only game_cpl, and with 20 also tutorail_finish.
void AnalyticManager::AnalyticLevelClear(bool isCreateNewRecord) const {
  const int wins = Contains::GetToalCompleteLevelCount();
  // The name is joined at run time, so the compiler cannot tell that the catalogue lacks it: a
  // number added to the list needs its own level_clear_ key.
  if (Util::Has(analyticLevelClearCnt, wins)) LogEvent(Format("{}{}", GAnalyticKey::level_clear_, wins));
  if (wins == WINS_THAT_END_THE_TUTORIAL) LogEvent(GAnalyticKey::tutorail_finish);

  const AnalyticsLinks& game = Game();
  // left_mode is the stored setting turned round: 1 when IsRightHanded is off. A game type other
  // than Normal is sent as daily, and a game mode other than Easy as 3.
  LogEvent(GAnalyticKey::game_cpl,
           {{GAnalyticKey::id, game.DealId()},
            {GAnalyticKey::hint, game.HintsUsed()},
            {GAnalyticKey::undo, game.UndosUsed()},
            {GAnalyticKey::type, game.GameType() == GEnum::GameType::Normal ? "classic" : "daily"},
            {GAnalyticKey::score_type, Contains::ScoreMode.Get() == 0 ? "standard" : "vegas"},
            {GAnalyticKey::new_record, isCreateNewRecord},
            {GAnalyticKey::theme_front, Contains::CurFrontImgId.Get()},
            {GAnalyticKey::theme_back, Contains::CurCardImgName.Get()},
            {GAnalyticKey::theme_board, Contains::CurBoardImgName.Get()},
            {GAnalyticKey::left_mode, Contains::IsRightHanded.Get() ? 0 : 1},
            {GAnalyticKey::card_mode, Current().GameMode == GEnum::GameMode::Easy ? 1 : 3},
            {GAnalyticKey::eureka, Contains::Eureka.Get() ? 1 : 0},
            {GAnalyticKey::level, game.PlayerLevel()}});
}

// The deal goes out under "games" here, but under "id" in game_cpl.
void AnalyticManager::LogToolClick(std::string_view name) const {
  LogEvent(name, {{GAnalyticKey::games, Game().DealId()},
                  {GAnalyticKey::poker_type, Current().PokerType == GEnum::PokerType::Database ? 1 : 2}});
}

void AnalyticManager::AdAnalyticRewardedPlayFail(std::string_view error) const {
  // The catalogue names only the UIShow stage, so ShowFailed gives the empty name and LogEvent
  // sends nothing.
  LogEvent(GAnalyticKey::RewardedVideoLog(RewardedVideoType::Total, AdStatus::ShowFailed),
           {{GAnalyticKey::error, std::string(error)}});
}

}  // namespace solitaire

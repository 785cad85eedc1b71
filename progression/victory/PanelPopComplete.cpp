/*
 * Records a finished game, plays its results one after another and then moves on to the next game.
 * OnInit writes the best records before it starts Present, whose groups read them back. Present
 * reveals the Next button last, so the player can leave only after the results have been shown.
 * OnNext either goes straight to the next game or opens the bonus offer, which goes there when it
 * closes.
 */
#include "progression/victory/PanelPopComplete.h"

#include "ads/policy/AdManager.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/util/Util.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeSystem.h"
#include "game/stats/BestRecordManager.h"
#include "progression/daily/PanelPopDailyChallenge.h"
#include "progression/victory/PanelPopFirstComplete.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {
namespace {

constexpr std::string_view ANIM_FLAG_SHOW_NAME = "NewComplete_Start";
constexpr std::string_view ANIM_TRUMPET_SHOW_NAME = "NewComplete_Decorations";
constexpr std::string_view ANIM_BEAT_GROUP_SHOW_NAME = "NewComplete_BeatGroup";

constexpr double WAIT_SHOW_TIME = 0.2;
constexpr double FADE_IN_TIME = 0.5;
// The titles begin to fade in when this much of the flag's clip has played.
constexpr double FLAG_SHARE = 0.75;
constexpr double OFFER_DELAY = 0.2;
constexpr int WINS_BEFORE_OFFER = 5;

int BeatPlayerPercent(int seconds) {
  // The first row whose range holds the time wins, with both ends included. A time that no row
  // covers gives 0.
  for (const BeatplayerTemplate& row : TemplateManager::Instance().GetBeatplayerTemplate()) {
    if (row.Min <= seconds && seconds <= row.Max) return row.BeatPlayerPercent;
  }
  return 0;
}

// Only the day's first victory can bring the offer, and a newcomer's does not.
bool TakeFirstVictory() {
  // The flag is read before it is cleared, and cleared whether or not the offer follows. A first
  // victory with a total of 4 therefore uses up the chance, as the total has to be 5 or more.
  const bool is_first = Contains::IsFirstVictory.Get();
  Contains::IsFirstVictory.Set(false);
  const DateTime first_launch = TimeTool::GetDatetimeFromUtcsecond(Contains::FirstLaunchTime.Get());
  return is_first && Contains::GetToalCompleteLevelCount() >= WINS_BEFORE_OFFER &&
         !TimeTool::IsSameDay(first_launch, Clock().Now());
}

void StartNormalGame() { GameManager::Instance().StartGame(GEnum::GameType::Normal, -1); }

void GoToNextGame() {
  // After a daily game the player returns to the daily challenge panel, and a normal game starts
  // only if that panel is cancelled.
  if (GameManager::Instance().GetGameType() != GEnum::GameType::Daily) return StartNormalGame();
  Panels().Open<PanelPopDailyChallenge>({.IsComplete = true, .OnCancelCallback = StartNormalGame});
}

void OfferFirstVictoryBonus() {
  Panels().Open<PanelPopFirstComplete>(
      {.coinGain = GStaticDefine::Instance().LevelRewardCoin, .OnComplete = GoToNextGame});
}

}  // namespace

void PanelPopComplete::OnInit() {
  OnButton(BtnNext.btn, [this] { OnNext(); });
  const GStaticDefine& game = GStaticDefine::Instance();
  BestRecordManager& records = BestRecordManager::Instance();
  // Must come before Present, as each group asks the records whether this game beat a best.
  // IsBreakRecord below needs the updated records, too.
  records.BestRecord({.Score = game.LevelTotalScore, .Time = game.GameSpendTimes, .Moves = game.GameMoves});
  // Kept in a field because taking it clears the stored flag; OnNext could not ask a second time.
  IsFirstVictory = TakeFirstVictory();

  const AnalyticManager& analytics = AnalyticManager::Instance();
  analytics.LogEvent(GAnalyticKey::RewardedVideoLog(RewardedVideoType::LevelClear, AdStatus::UIShow));
  analytics.AnalyticLevelClear(records.IsBreakRecord());
  SoundManager::PlaySound(GSoundKey::EndGame);
  StartRoutine(Present());
}

void PanelPopComplete::OnLanguageChange() {
  UIExtension::LocalizationText(VictoryTxt, GLanguageKey::SETTLE_TITLE);
  UIExtension::LocalizationText(TimeTitle, GLanguageKey::STATISTICS_BEST_PAGE_TIME_DES);
  UIExtension::LocalizationText(MovesTitle, GLanguageKey::STATISTICS_BEST_PAGE_MOVES_DES);
  UIExtension::LocalizationText(ScoreTitle, GLanguageKey::STATISTICS_BEST_PAGE_SCORE_DES);
  UIExtension::LocalizationText(BeatDesTxt, GLanguageKey::COMPLETE_PAGE_BEAT_OTHER_PERCENT_DES,
                                BeatPlayerPercent(TimeSystem::Instance().GetTimeSecond()));
  for (const CompleteRecrodGroup* group : {&TimeGroup, &MovesGroup, &ScoreGroup}) group->OnLanguageChange();
  BtnNext.LocalizationText(GLanguageKey::SETTLE_NEXT);
}

Routine PanelPopComplete::Present() {
  // Everything is hidden before the first wait, so no frame shows the panel in its finished state.
  Root.SetActive(false);
  BeatGroup.SetActive(false);
  BtnNext.node().SetActive(false);
  TxtGroup.SetAlpha(0);
  co_await Seconds(WAIT_SHOW_TIME);

  Root.SetActive(true);
  // Play gives the length of the clip, so a clip of 2 seconds holds the titles back for 1.5.
  co_await Seconds(FLAG_SHARE * FlagRoot.Play(ANIM_FLAG_SHOW_NAME));
  co_await TxtGroup.FadeTo(1, FADE_IN_TIME);

  const GStaticDefine& game = GStaticDefine::Instance();
  // Each group is awaited in turn, so their animations and the shared trumpets do not overlap.
  co_await TimeGroup.TakeEffect(game.GameSpendTimes);
  co_await MovesGroup.TakeEffect(game.GameMoves);
  co_await ScoreGroup.TakeEffect(game.LevelTotalScore);

  BeatGroup.SetActive(true);
  co_await Seconds(BeatGroup.Play(ANIM_BEAT_GROUP_SHOW_NAME));
  co_await Seconds(FlagRoot.Play(ANIM_TRUMPET_SHOW_NAME));

  // Made transparent before it is activated; otherwise the button would flash up at full strength
  // ahead of its fade.
  BtnNext.node().SetAlpha(0);
  BtnNext.node().SetActive(true);
  BtnNext.node().FadeTo(1, FADE_IN_TIME);
}

void PanelPopComplete::OnNext() {
  AnalyticManager::Instance().LogEvent(GAnalyticKey::endpage_next_click);
  AdManager::Instance().ShowInterstitial(InterstitialType::NextGame);

  GameManager& game = GameManager::Instance();
  game.SetGameState(GEnum::GameState::Pause);
  game.ResetGameMode();
  CloseSelf();
  // Both branches lead to GoToNextGame: the offer receives it as its OnComplete.
  if (IsFirstVictory) {
    Util::Delay(game.CurrentDeal(), OFFER_DELAY, OfferFirstVictoryBonus);
  } else {
    GoToNextGame();
  }
}

}  // namespace solitaire

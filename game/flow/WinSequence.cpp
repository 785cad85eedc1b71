// The end of a game: the win check, auto-collection, the celebration and the panels that follow.
//
// A win is recorded the moment that the last card lands. The rest is show, which a new deal or quitting may cut short.
#include <algorithm>

#include "ads/policy/AdManager.h"
#include "engine/core/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/events/GEvent.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/prefs/Contains.h"
#include "foundation/wallet/DebtRecord.h"
#include "foundation/wallet/OwedReward.h"
#include "game/flow/CardTable.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeSystem.h"
#include "game/flow/WinProgress.h"
#include "game/stats/Statistics.h"
#include "rules/Scoring.h"

namespace solitaire {
namespace {

using GEnum::GameState;

constexpr double SECONDS_BEFORE_PANELS = 0.3;
constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr float DURATION_AUTO_COLLECT = 0.15f;  // from one collected card to the next
// Far more than a collection ever takes: each step lays a card, takes one back or turns the stock.
constexpr int MOST_COLLECTION_STEPS = 1000;

constexpr int VEGAS_COINS = 52;
constexpr int MAX_EXPERIENCE = 580;
constexpr std::size_t WINNINGS_FIELDS = 4;

// A reward with a part that shrinks as the game takes longer.
struct TimedReward {
  int For(int seconds) const { return base + (seconds > 0 ? bonus_seconds / seconds : 0); }

  int base;
  int bonus_seconds;
};

constexpr TimedReward COINS = {30, 990};
constexpr TimedReward EXPERIENCE = {200, 12000};

// What the developer's shortcuts pretend.
constexpr struct {
  int score = 1234;
  int coins = 123;
  int moves = 34;
  int seconds = 90;
  int experience = 520;
} FAST_WIN;

bool IsTableCleared() { return TheTable().IsCleared(); }

}  // namespace

bool GameManager::IsUnlockedAllCardsInTable() const { return TheTable().IsAllFaceUp(); }

void GameManager::CheckGameResult() {
  if (!IsGameReady() && !IsAutoCollecting()) return;
  // Only a draw of one with endless passes is sure to bring every card of the stock within reach.
  const bool is_stock_open = game_mode_ == GEnum::GameMode::Easy && !IsVegasMode();
  // While the foundations' chain collects the cards, the offer to collect them would only be in the way.
  CardTable& table = TheTable();
  table.ShowAutoCollectButton(IsGameReady() && IsUnlockedAllCardsInTable() && !table.IsChainCollecting() &&
                              (is_stock_open || !table.HasStockOrWaste()));
  if (IsTableCleared()) StartAutoCollect();
}

void GameManager::StartAutoCollect() {
  if ((!IsGameReady() && !IsAutoCollecting()) || !IsUnlockedAllCardsInTable()) return;
  TheTable().RemoveAutoHint();
  DisableHintGame();
  TheTable().ShowAutoCollectButton(false);
  auto_collection_.Cancel();
  auto_collection_ = current_deal_.StartRoutine(AutoCollect());
}

Routine GameManager::AutoCollect() {
  SetGameState(GameState::AutoCollect);
  QWaitUntil at_rest([this] { return !is_using_magic_ && !TheTable().IsCarryingCard(); });
  co_await at_rest;
  while (!IsTableCleared()) {
    if (TheTable().CollectOneStep()) {
      co_await Seconds(DURATION_AUTO_COLLECT);
    } else {
      co_await NextFrame();
    }
  }
  co_await at_rest;
  SetGameState(GameState::GameOver);
  win_sequence_ = current_deal_.StartRoutine(DoWining());
}

bool GameManager::IsWinCertain() const {
  if (IsAutoCollecting()) return true;
  if (!IsGameReady() || !game_data_) return false;
  if (!TheTable().IsChainPending() && !TheTable().FlightLeftToAFoundation()) return false;
  Board board = game_data_->GetBoard();
  for (int step = 0; step < MOST_COLLECTION_STEPS; ++step) {
    const std::optional<MovePath> move = board.NextChainMove();
    if (!move) break;
    board.PlayMove(move->source, move->target, move->cards);
  }
  return board.IsAllCollected();
}

void GameManager::CompleteCertainWin() {
  if (!IsWinCertain()) return;
  if (IsGameReady()) PlayOutTheChain();
  FinishCollection();
}

void GameManager::PlayOutTheChain() {
  double& clock = TimeSystem::Instance().GameTime;
  CardTable& table = TheTable();
  for (int step = 0; step < MOST_COLLECTION_STEPS && IsGameReady(); ++step) {
    // A card that lands lets the chain go on, and a cleared table starts the collection that ends the game.
    if (const std::optional<double> flight = table.FlightLeftToAFoundation()) {
      clock += *flight;
      table.LandTheCardFlyingToAFoundation();
    } else if (const std::optional<MovePath> move = game_data_->NextChainMove()) {
      clock += table.ChainPauseSeconds();
      table.TapCard(move->cards.front());
    } else {
      return;
    }
  }
}

void GameManager::FinishCollection() {
  if (!IsAutoCollecting()) return;
  auto_collection_.Cancel();
  // The clock would have run on while AutoCollect took its steps: a wait after each card, a frame after each miss.
  double seconds = TimeSystem::Instance().GameTime;
  for (int step = 0; step < MOST_COLLECTION_STEPS && !IsTableCleared(); ++step) {
    seconds += TheTable().CollectOneStep() ? DURATION_AUTO_COLLECT : FRAME_SECONDS;
  }
  if (!IsTableCleared()) return;
  SetGameState(GameState::GameOver);
  RecordTimedWin(static_cast<int>(seconds));
}

Routine GameManager::DoWining() {
  RecordTimedWin(TimeSystem::Instance().GetTimeSecond());

  if (!Contains::IsSkipCollectAni.Get()) co_await TheTable().Celebrate();
  co_await Seconds(SECONDS_BEFORE_PANELS);
  co_await waitDoWining();
}

void GameManager::RecordTimedWin(int seconds) {
  GStaticDefine& game = GStaticDefine::Instance();
  game.LevelTotalScore = Scoring::ForWin(game.GameScore, seconds);
  game.LevelRewardCoin = IsVegasMode() ? VEGAS_COINS : COINS.For(seconds);
  RecordWin(EXPERIENCE.For(seconds), seconds);
}

void GameManager::FastWining() {
  const int moves = GStaticDefine::Instance().GameMoves;
  const int seconds = TimeSystem::Instance().GetTimeSecond();
  FastWining(seconds == 0 ? FAST_WIN.seconds : seconds, moves == 0 ? FAST_WIN.moves : moves, FAST_WIN.score);
}

void GameManager::FastWining(int time, int moves, int score) {
  GStaticDefine& game = GStaticDefine::Instance();
  game.LevelTotalScore = score;
  game.LevelRewardCoin = FAST_WIN.coins;
  game.GameMoves = moves;
  RecordWin(FAST_WIN.experience, time);
  win_sequence_ = current_deal_.StartRoutine(waitDoWining());
}

void GameManager::RecordWin(int addExp, int spendTimes) {
  SettleWinnings();
  Statistics::RecordWin(game_mode_, IsVegasMode(), spendTimes);
  Progress().RecordWin(game_type_);
  Prefs().RequestCheckpoint();  // a win is kept in the file, not in the log alone

  const GStaticDefine& game = GStaticDefine::Instance();
  winnings_ = Winnings{.experience = std::clamp(addExp, 0, MAX_EXPERIENCE),
                       .result = {.Score = game.LevelTotalScore, .Time = spendTimes, .Moves = game.GameMoves}};
  StoreWinnings();
}

Routine GameManager::waitDoWining() {
  WinProgress& progress = Progress();
  co_await progress.CelebrateWinsToday(Contains::WinGameCntToday.Get());
  if (AdManager::Instance().InterstitialLoaded()) {
    AdManager::Instance().ShowInterstitial(InterstitialType::CompleteLevel);
  }

  // A theme bought during the celebration must be collected first, or the level might draw that very theme.
  co_await progress.ShowExperience(winnings_->experience);
  const bool is_level_up = progress.AddExperience(std::exchange(winnings_->experience, 0));
  StoreWinnings();
  if (is_level_up) co_await progress.ShowLevelUp();

  winnings_.reset();  // the victory panel enters the best records
  StoreWinnings();
  progress.ShowVictory();
  Events().Send(GEvent::On_Pure_Mode_State_Switch, true);
  RuvoLog::Log(*this, "TestCase", "当前模式 ：{0},当前完成总关卡数: {1}",
               game_mode_ == GEnum::GameMode::Hard ? "Hard" : "Easy", Contains::GetToalCompleteLevelCount());
}

void GameManager::SettleWinnings() {
  win_sequence_.Cancel();
  const std::optional<Winnings> winnings = std::exchange(winnings_, std::nullopt);
  if (!winnings) return;
  StoreWinnings();
  BestRecordManager::Instance().BestRecord(winnings->result);
  WinProgress& progress = Progress();
  if (progress.AddExperience(winnings->experience)) OwedReward(progress.LevelReward()).Grant();
}

// Stored as [experience, score, seconds, moves].
void GameManager::StoreWinnings() const {
  if (!winnings_) return Debts::UnsettledWin.Strike();
  Debts::UnsettledWin.Write(
      {winnings_->experience, winnings_->result.Score, winnings_->result.Time, winnings_->result.Moves});
}

auto GameManager::StoredWinnings() -> std::optional<Winnings> {
  const std::optional<std::vector<int>> numbers = Debts::UnsettledWin.ReadNumbers();
  if (!numbers) return std::nullopt;
  if (numbers->size() != WINNINGS_FIELDS) {
    RuvoLog::StaticLogError("GameManager", "the winnings of the last game cannot be read: {0}",
                            JoinText(*numbers, "|"));
    Debts::UnsettledWin.Strike();
    return std::nullopt;
  }
  const std::vector<int>& fields = *numbers;
  return Winnings{.experience = std::clamp(fields[0], 0, MAX_EXPERIENCE),
                  .result = {.Score = fields[1], .Time = fields[2], .Moves = fields[3]}};
}

}  // namespace solitaire

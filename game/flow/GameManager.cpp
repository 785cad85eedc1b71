/*
 * Starts a game by clearing the old deal away, dealing a new GameData and having the table set out
 * its cards. New moves are played on that record first and then pass through Keep, which books
 * their score and feeds the hint search and the undo history. The game state gates the player's
 * moves, and leaving Playing also ends a drag in progress. Winnings are settled before the next
 * deal, at an orderly quit and, for a run that was killed, at the next launch.
 */
#include "game/flow/GameManager.h"

#include "ads/policy/AdManager.h"
#include "engine/native/SystemShell.h"
#include "engine/panels/PanelKit.h"
#include "engine/scene/ResourceKit.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/ui/ToastSystem.h"
#include "foundation/ui/UITraits.h"
#include "game/deals/DealChoice.h"
#include "game/flow/CardTable.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/IQManager.h"
#include "game/flow/MoveAccount.h"
#include "game/flow/TimeSystem.h"
#include "game/screens/PanelPopPause.h"
#include "game/stats/Statistics.h"
#include "game/undo/UndoManager.h"

namespace solitaire {
namespace {

using GEnum::GameState;

constexpr std::int64_t SECONDS_AWAY_FOR_PAUSE = 2;

}  // namespace

void GameManager::OnSingletonInit() {
  System().PauseChanged.Connect(*this, [this](bool paused) { OnApplicationPause(paused); });
  System().Quitting.Connect(*this, [this] {
    // The win is completed first, so that what it earns is already there for SettleWinnings to
    // hand over.
    CompleteCertainWin();
    SettleWinnings();
  });
  // What a killed run had won and not yet handed over.
  winnings_ = StoredWinnings();
  SettleWinnings();
}

void GameManager::OnTableDestroyed() {
  current_deal_.EndAll();
  // Waiting refuses moves and stops the game clock. The board record stays, so GetCurLevelId still
  // answers for the last deal.
  state_ = GameState::Waiting;
}

void GameManager::StartNextNormalGame() {
  // Until the guide is finished the source of deals is left as it was.
  if (Contains::Transient::Instance().IsFinishedNewerGuide) poker_type_ = GEnum::PokerType::Database;
  StartGame(GEnum::GameType::Normal, -1);
}

void GameManager::StartGame(GEnum::GameType type, int levelId) {
  game_type_ = type;
  StartGame(levelId);
}

void GameManager::StartGame(int levelId) {
  if (!TheTable().Exists()) return;
  PrepareGame(levelId);
  Events().Send(GEvent::Distribute_cards);
  Events().Send(GEvent::GameMode_Changed_Bg);
}

void GameManager::PrepareGame(int levelId) {
  TheTable().MakeCards();
  EndCurrentDeal();
  InitData();

  const bool is_draw_three = Contains::IsThreeCardMode.Get();
  game_mode_ = is_draw_three ? GEnum::GameMode::Hard : GEnum::GameMode::Easy;
  // The current id comes from the old record, so it must be read before the next line replaces
  // that record. Before the first game it is GUIDE_DEAL_ID.
  const int id = DealChoice::CheckGameLevel(levelId, GetCurLevelId());
  game_data_ = std::make_unique<GameData>(GameSetup{game_mode_, game_type_, poker_type_});
  game_data_->PlayGameWithId(id);
  Events().Send(GEvent::LOADED_GAME_LEVEL_DATA);
  if (game_type_ == GEnum::GameType::Normal) {
    const auto score_mode = static_cast<GEnum::ScoreMode>(Contains::ScoreMode.Get());
    // This must follow PlayGameWithId, which reads the old value to decide whether the Vegas score
    // carries over. The first cumulative game after another mode thus starts at DefaultVegasScore
    // alone, and the next one adds that to the score reached.
    Contains::IsThisLevelVegasCumulateMode.Set(score_mode == GEnum::ScoreMode::VegasCumulate);
  }

  TheTable().StackDeck(game_data_->GetTotalStockCard());
  Resources().UnloadUnused();
  Events().Send(GEvent::Update_Score_Info);
}

void GameManager::EndCurrentDeal() {
  TheTable().StopCelebration();
  current_deal_.EndAll();
  // A flag left over from the old deal would make IsTakingMoves refuse the moves of the new one.
  is_using_magic_ = false;
  TheTable().ResetCards();
  SettleWinnings();
  Prefs().RequestCheckpoint();  // the deal's outcome goes from the log into the file
}

// Runs while game_data_ still holds the previous deal, so nothing here may count on the new cards.
void GameManager::InitData() {
  SetGameState(GameState::Waiting);
  TimeSystem::Instance().InitData();
  DisableHintGame();
  TheTable().ClearPiles();
  UndoManager::Instance().ResetHistory();

  GStaticDefine& game = GStaticDefine::Instance();
  game.GameMoves = 0;
  game.GameScore = 0;
  game.IsUsedUndoInThisLevel = false;
  game.UseHintCount = 0;
  game.UseUndoCount = 0;
  game.IsResetStatisticsInThisLevel = false;
  game.IsAnalyticGameStartInThisLevel = false;
  is_start_counted_ = false;
  Events().Send(GEvent::Update_Move_Card_Info, game.GameMoves);

  TheTable().ShowAutoCollectButton(false);
  TheTable().ShowSkipCollectButton(false);
  TheTable().RemoveAutoHint();
  ToastSystem::Instance().HideHintToast();
  // The reset of TimeSystem has already put the IQ score back; this also takes up the mode setting
  // for the new deal.
  IQManager::Instance().UpdateIQModeState();
}

void GameManager::SetGameState(GameState state) {
  state_ = state;
  // Every state but Playing ends a drag, auto-collection included.
  if (!IsGameReady()) CancelDrags();
}

void GameManager::CancelDrags() const { TheTable().CancelDrags(); }

void GameManager::StatisticsStartLevelCount() {
  // A Vegas game, or a call before the first deal, leaves the flag unset and counts nothing.
  if (is_start_counted_ || !game_data_ || IsVegasMode()) return;
  Statistics::CountStartedGame(game_mode_);
  is_start_counted_ = true;
}

MovePath GameManager::PlayMove(const CardList& run, GamePos source, GamePos target) {
  if (!game_data_) return {};
  return Keep(game_data_->PlayMove(source, target, run));
}

MovePath GameManager::PlayMagicMove(int card, GamePos source, GamePos target) {
  if (!game_data_) return {};
  return Keep(game_data_->PlayMagicMove(source, target, card));
}

MovePath GameManager::TapStock(int drawCount) {
  if (!game_data_) return {};
  return Keep(game_data_->TapStock(drawCount));
}

void GameManager::TakeBack(const MovePath& move) {
  // Only the record changes. Unlike in Keep, nothing is scored or added to the history here.
  if (game_data_) game_data_->TakeBack(move);
}

void GameManager::SetPosition(const Board& position) {
  if (game_data_) game_data_->SetPosition(position);
}

void GameManager::AddVegasScore(int change) {
  if (game_data_) game_data_->SetVegasScore(game_data_->VegasScore() + change);
}

// Uses game_data_ unchecked, so each caller tests it first. The same path goes to the score, the
// hint memory and the history, which keeps the three in step.
MovePath GameManager::Keep(MovePath played) {
  MoveAccount::Book(Scoring::ForMove(played), played.source, played.target);
  game_data_->RecordMove(played);
  UndoManager::Instance().AddHistory({.path = played});
  return played;
}

void GameManager::OnApplicationPause(bool paused) {
  if (!is_inited_) return;
  if (paused) {
    Events().Send(GEvent::Save_Game_Time);
    quit_time_ = TimeTool::GetUtcSecond();
    AdManager::Instance().HideBanner();
    return;
  }
  if (Panels().IsAnyOpenWith(PanelTraits::IS_LAUNCH_SCREEN)) return;
  Events().Send(GEvent::Application_Pause_State_Change);

  // Leaving at second 100 and returning at 101 is too short for the pause panel; returning at 102
  // is enough.
  const bool was_away = TimeTool::GetUtcSecond() >= quit_time_ + SECONDS_AWAY_FOR_PAUSE;
  const bool is_covered = Panels().IsAnyOpenWith(PanelTraits::STANDS_IN_FOR_PAUSE);
  if (was_away && !is_covered && !is_app_pause_by_user_ && !AdManager::Instance().IsAdShowing()) {
    Panels().Open<PanelPopPause>(UILevel::Top);
  } else {
    // Pausing hid the banner, so it is brought back whenever no pause panel opens.
    AdManager::Instance().ShowBanner();
  }
}

}  // namespace solitaire

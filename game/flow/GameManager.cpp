#include "game/flow/GameManager.h"

#include <algorithm>

#include "ads/policy/AdManager.h"
#include "engine/native/SystemShell.h"
#include "engine/panels/PanelKit.h"
#include "engine/scene/ResourceKit.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/events/GEvent.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/ui/ToastSystem.h"
#include "foundation/ui/UITraits.h"
#include "game/deals/DealChoice.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/IQManager.h"
#include "game/flow/MoveAccount.h"
#include "game/flow/TimeSystem.h"
#include "game/screens/PanelPopPause.h"
#include "game/stats/Statistics.h"
#include "game/undo/UndoManager.h"
#include "progression/themes/ThemeManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/effects/AutoCollectAni.h"
#include "table/effects/HintCardsController.h"
#include "table/piles/HidenCardsController.h"
#include "table/piles/PlayingCardsController.h"
#include "table/piles/ResultCardsController.h"
#include "table/piles/Table.h"
#include "table/screens/CommonComController.h"

namespace solitaire {
namespace {

using namespace GameUtils;
using GConstDefine::MAX_CARDS_NUM;
using GEnum::GameState;

constexpr int FACE_RECORDS = 2 * MAX_CARDS_NUM;  // one deck on the table and one to change to
constexpr std::int64_t SECONDS_AWAY_FOR_PAUSE = 2;

CardBaseData::Handle CurrentFaceOf(int card) {
  CardBaseData::Handle face = RecordPool<CardBaseData>::Instance().Allocate();
  ThemeManager::Instance().GetCurCardBaseData(GEnum::CardType{GetCardColor(card)},
                                              GEnum::CardVariables{GetCardPoint(card)}, *face);
  return face;
}

}  // namespace

void GameManager::OnSingletonInit() {
  Events().On(*this, GEvent::Update_Theme_CardFront, &GameManager::ChangeStyleCards);
  Events().On(*this, GEvent::Update_Theme_CardBack, &GameManager::ChangeStyleCardBacks);
  System().PauseChanged.Connect(*this, [this](bool paused) { OnApplicationPause(paused); });
  System().Quitting.Connect(*this, [this] {
    CompleteCertainWin();
    SettleWinnings();
  });
  // What a killed run had won and not yet handed over.
  winnings_ = StoredWinnings();
  SettleWinnings();
}

void GameManager::CreateCards() {
  RecordPool<CardBaseData>::Instance().Init(FACE_RECORDS, FACE_RECORDS);
  ObjectPoolManager& pools = ObjectPoolManager::Instance();
  pools.InitPool("card", ObjectPoolName::CARD_ITEM_POOL, MAX_CARDS_NUM, PoolInflationType::DOUBLE);
  for (const int card : SortedDeck()) {
    cards_.push_back(&pools.GetObjectFromPool(ObjectPoolName::CARD_ITEM_POOL).Add<CardBehaviour>(CurrentFaceOf(card)));
  }
  CardBehaviour::InitEffectPools();
}

void GameManager::ChangeStyleCards() {
  for (CardBehaviour* card : cards_) card->UpdateStyle(CurrentFaceOf(card->GetCardValue()));
}

void GameManager::ChangeStyleCardBacks() {
  for (CardBehaviour* card : cards_) {
    if (!card->IsUnlocked()) card->UnlockCard(false);
  }
}

void GameManager::OnTableDestroyed() {
  current_deal_.EndAll();
  cards_.clear();
  state_ = GameState::Waiting;
}

void GameManager::StartNextNormalGame() {
  GameType = GEnum::GameType::Normal;
  if (Contains::Transient::Instance().IsFinishedNewerGuide) PokerType = GEnum::PokerType::Database;
  StartGame(-1);
}

void GameManager::StartGame(int levelId) {
  if (!Table::Exists()) return;
  PrepareGame(levelId);
  Events().Send(GEvent::Distribute_cards);
  Events().Send(GEvent::GameMode_Changed_Bg);
}

void GameManager::PrepareGame(int levelId) {
  if (cards_.empty()) CreateCards();
  EndCurrentDeal();
  InitData();

  const bool is_draw_three = Contains::IsThreeCardMode.Get();
  GameMode = is_draw_three ? GEnum::GameMode::Hard : GEnum::GameMode::Easy;
  const int id = DealChoice::CheckGameLevel(levelId, GetCurLevelId());
  game_data_ = std::make_unique<GameData>(GameSetup{GameMode, GameType, PokerType});
  game_data_->PlayGameWithId(id);
  Events().Send(GEvent::LOADED_GAME_LEVEL_DATA);
  if (GameType == GEnum::GameType::Normal) {
    const auto score_mode = static_cast<GEnum::ScoreMode>(Contains::ScoreMode.Get());
    Contains::SetPlayerPrefsBool(Contains::IsThisLevelVegasCumulateMode, score_mode == GEnum::ScoreMode::VegasCumulate);
  }

  cards_ = FindCards(game_data_->GetTotalStockCard());
  HidenCardsController::Instance().Reset(cards_);
  Resources().UnloadUnused();
  Events().Send(GEvent::Update_Score_Info);
}

void GameManager::EndCurrentDeal() {
  AutoCollectAni::Instance().KillAni();
  current_deal_.EndAll();
  IsUsingMagic = false;
  for (CardBehaviour* card : cards_) card->ResetForDeal();
  SettleWinnings();
  Prefs().RequestCheckpoint();  // the deal's outcome goes from the log into the file
}

void GameManager::InitData() {
  SetGameState(GameState::Waiting);
  TimeSystem::Instance().InitData();
  DisableHintGame();
  PlayingCardsController::Instance().InitData();
  HidenCardsController::Instance().InitData();
  ResultCardsController::Instance().InitData();
  UndoManager::Instance().ResetHistory();

  GStaticDefine& game = GStaticDefine::Instance();
  game.GameMoves = 0;
  game.GameScore = 0;
  game.IsUsedUndoInThisLevel = false;
  game.IsResetStatisticsInThisLevel = false;
  game.IsAnalyticGameStartInThisLevel = false;
  is_start_counted_ = false;
  Events().Send(GEvent::Update_Move_Card_Info, game.GameMoves);

  CommonComController::Instance().HideAutoCollectBtn();
  CommonComController::Instance().HideSkipAutoCollectBtn();
  HintCardsController::Instance().RemoveAutoHint();
  ToastSystem::Instance().HideHintToast();
  IQManager::Instance().UpdateIQModeState();
}

void GameManager::SetGameState(GameState state) {
  state_ = state;
  if (!IsGameReady()) CancelDrags();
}

void GameManager::CancelDrags() const {
  for (CardBehaviour* card : cards_) card->CancelDrag();
}

void GameManager::StatisticsStartLevelCount() {
  if (is_start_counted_ || !game_data_ || IsVegasMode()) return;
  Statistics::CountStartedGame(GameMode);
  is_start_counted_ = true;
}

MovePath GameManager::PlayMove(const CardViews& run, GamePos source, GamePos target) {
  if (!game_data_) return {};
  return Keep(game_data_->PlayMove(source, target, Helper::ReadPokersValue(run)));
}

MovePath GameManager::PlayMagicMove(const CardBehaviour& card, GamePos source, GamePos target) {
  if (!game_data_) return {};
  return Keep(game_data_->PlayMagicMove(source, target, card.GetCardValue()));
}

MovePath GameManager::TapStock(int drawCount) {
  if (!game_data_) return {};
  return Keep(game_data_->TapStock(drawCount));
}

MovePath GameManager::Keep(MovePath played) {
  MoveAccount::Book(Scoring::ForMove(played), played.source, played.target);
  game_data_->RecordMove(played);
  UndoManager::Instance().AddHistory({.path = played});
  return played;
}

void GameManager::OnApplicationPause(bool paused) {
  if (!IsInited) return;
  if (paused) {
    Events().Send(GEvent::Save_Game_Time);
    quit_time_ = TimeTool::GetUtcSecond();
    AdManager::Instance().HideBanner();
    return;
  }
  if (Panels().IsAnyOpenWith(PanelTraits::IS_LAUNCH_SCREEN)) return;
  Events().Send(GEvent::Application_Pause_State_Change);

  const bool was_away = TimeTool::GetUtcSecond() >= quit_time_ + SECONDS_AWAY_FOR_PAUSE;
  const bool is_covered = Panels().IsAnyOpenWith(PanelTraits::STANDS_IN_FOR_PAUSE);
  if (was_away && !is_covered && !IsAppPauseByUser && !AdManager::Instance().IsAdShowing()) {
    Panels().Open<PanelPopPause>(UILevel::Top);
  } else {
    AdManager::Instance().ShowBanner();
  }
}

}  // namespace solitaire

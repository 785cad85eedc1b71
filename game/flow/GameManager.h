// The controller of one game at a time: it deals, keeps the board record and the game state, records moves, and leads
// from the last card to the victory panel. The hint display and the magic move are in game/hints/.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/time/Routine.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameData.h"
#include "game/stats/BestRecordManager.h"

namespace solitaire {

class GameManager final : public Singleton<GameManager> {
 public:
  // `levelId` is -1 for the next deal, 0 for the same one again, or a deal id. Set GameType first.
  void StartGame(int levelId);
  // The player's "New Game": a normal one, from the deal database once the newcomer's deals are over.
  void StartNextNormalGame();
  // Owns all that must not outlast this deal; it is ended before the next one is prepared.
  const Owner& CurrentDeal() const { return current_deal_; }
  // Null before the first game.
  GameData* GetGameData() const { return game_data_.get(); }
  int GetCurLevelId() const { return game_data_ ? game_data_->GetCurLevelId() : GUIDE_DEAL_ID; }
  bool IsVegasMode() const { return game_data_ && game_data_->IsVegasMode(); }

  // The cards that one tap on the stock draws in this deal.
  int CardsPerDraw() const { return GameMode == GEnum::GameMode::Easy ? 1 : GConstDefine::MAX_FLIP_CARD_COUNT; }

  GEnum::GameState GetGameState() const { return state_; }
  void SetGameState(GEnum::GameState state);
  bool IsGameReady() const { return state_ == GEnum::GameState::Playing; }
  bool IsGameEnd() const { return state_ == GEnum::GameState::GameOver; }
  bool IsAutoCollecting() const { return state_ == GEnum::GameState::AutoCollect; }
  // Whether the player may move cards.
  bool IsTakingMoves() const { return IsGameReady() && !IsUsingMagic; }

  // The deal goes with the table that shows it.
  void OnTableDestroyed();

  // These play a move on the board record, book what it scores and keep it for undo and the hint search. The table
  // then shows what they answer; they are called before the cards leave their pile. A run is given by its codes, with
  // their face-up bits. Empty before the first game.
  MovePath PlayMove(const CardList& run, GamePos source, GamePos target);
  MovePath PlayMagicMove(int card, GamePos source, GamePos target);
  MovePath TapStock(int drawCount);
  // Offers auto-collection when it is due, and ends a game that is won.
  void CheckGameResult();
  // Whether the game is won already, though its last cards have yet to reach the foundations: Auto Finish is
  // collecting them, or the foundations' chain, which a card on its way there or its own next step keeps going, will
  // take every card left. An orderly quit then counts the win first.
  bool IsWinCertain() const;
  // No move is left that leads anywhere (Board::IsStuck).
  bool IsCanotMove() const;
  bool IsUnlockedAllCardsInTable() const;
  // Counts this game as started, once.
  void StatisticsStartLevelCount();

  // Shows each move worth making for a second. False when there is none.
  bool ShowHint();
  void DisableHintGame();

  // Plays up to two magic moves. The caller has taken the price.
  void DoMagic();

  void StartAutoCollect();
  // Developer shortcuts to the panels of a win.
  void FastWining();
  void FastWining(int time, int moves, int score);

  GEnum::GameMode& GameMode = Contains::CurrentGame::Instance().GameMode;  // of the current deal
  GEnum::GameType GameType = GEnum::GameType::Normal;                      // of the next and the current deal
  GEnum::PokerType& PokerType = Contains::CurrentGame::Instance().PokerType;
  bool IsInited = false;  // start-up is over
  bool IsUsingMagic = false;
  bool IsAppPauseByUser = false;  // the game itself sent the application to the background, so no pause panel follows
  // The range of distances, in world units, by which a tapped card's flight time is scaled.
  double MinMoveDistance = 0;
  double MaxMoveDistance = 1;

 private:
  // What a won game has earned and its panels have not handed over yet.
  struct Winnings {
    int experience = 0;
    BestRecordInfoStruct result;
  };

  void OnSingletonInit() override;
  MovePath Keep(MovePath played);
  void OnApplicationPause(bool paused);

  void PrepareGame(int levelId);
  void EndCurrentDeal();
  void InitData();
  void CancelDrags() const;

  Routine ShowHints(std::vector<HintPath> hintPaths);
  Routine Magic();

  Routine AutoCollect();
  // An orderly quit does not wait for the last cards of a certain win: they are laid at once, and the win counts as it
  // would, once, with the time that waiting would have taken.
  void CompleteCertainWin();
  // Lands the cards in flight and plays the foundations' chain out, the clock moved on by the waits it would take.
  void PlayOutTheChain();
  void FinishCollection();
  Routine DoWining();
  void RecordTimedWin(int seconds);
  void RecordWin(int addExp, int spendTimes);
  Routine waitDoWining();
  // Ends the show of a win, and hands over what its panels have not.
  void SettleWinnings();
  // The winnings are kept in the preferences, too, in the frames in which they change, so that a run that is killed
  // leaves them to the next launch.
  void StoreWinnings() const;
  static std::optional<Winnings> StoredWinnings();

  Owner current_deal_;
  std::unique_ptr<GameData> game_data_;
  GEnum::GameState state_ = GEnum::GameState::Playing;
  bool is_start_counted_ = false;
  Job hint_display_;
  Job auto_collection_;
  Job win_sequence_;
  std::optional<Winnings> winnings_;
  std::int64_t quit_time_ = 0;
};

}  // namespace solitaire

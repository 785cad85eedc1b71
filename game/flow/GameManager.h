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
  // `levelId` is -1 for the next deal, 0 for the same one again, or a deal id. The kind of game stays as it was, or
  // becomes `type`.
  void StartGame(int levelId);
  void StartGame(GEnum::GameType type, int levelId);
  // The player's "New Game": a normal one, from the deal database once the newcomer's deals are over.
  void StartNextNormalGame();
  // Owns all that must not outlast this deal; it is ended before the next one is prepared.
  const Owner& CurrentDeal() const { return current_deal_; }
  // Null before the first game. Only the controller's own moves change it.
  const GameData* GetGameData() const { return game_data_.get(); }
  int GetCurLevelId() const { return game_data_ ? game_data_->GetCurLevelId() : GUIDE_DEAL_ID; }
  bool IsVegasMode() const { return game_data_ && game_data_->IsVegasMode(); }

  // The cards that one tap on the stock draws in this deal.
  int CardsPerDraw() const { return game_mode_ == GEnum::GameMode::Easy ? 1 : GConstDefine::MAX_FLIP_CARD_COUNT; }

  GEnum::GameState GetGameState() const { return state_; }
  void SetGameState(GEnum::GameState state);
  bool IsGameReady() const { return state_ == GEnum::GameState::Playing; }
  bool IsGameEnd() const { return state_ == GEnum::GameState::GameOver; }
  bool IsAutoCollecting() const { return state_ == GEnum::GameState::AutoCollect; }
  // Whether the player may move cards.
  bool IsTakingMoves() const { return IsGameReady() && !is_using_magic_; }
  bool IsUsingMagic() const { return is_using_magic_; }

  GEnum::GameMode GetGameMode() const { return game_mode_; }  // of the current deal
  // Until the next deal takes the player's setting again, the draw mode is draw one.
  void ResetGameMode() { game_mode_ = GEnum::GameMode::Easy; }
  GEnum::GameType GetGameType() const { return game_type_; }  // of the next and the current deal
  GEnum::PokerType GetPokerType() const { return poker_type_; }
  // Where the next deals come from: the deal database, or a shuffled deck once the newcomer's deals are over.
  void SetPokerType(GEnum::PokerType source) { poker_type_ = source; }

  // Start-up is over; pausing the application counts from now on.
  void FinishStartUp() { is_inited_ = true; }
  bool IsInited() const { return is_inited_; }
  // The game itself sends the application to the background, so no pause panel is to follow when it comes back.
  void SetAppPauseByUser(bool isPauseByUser) { is_app_pause_by_user_ = isPauseByUser; }
  bool IsAppPauseByUser() const { return is_app_pause_by_user_; }

  // The range of distances, in world units, by which a tapped card's flight time is scaled. The table sets it as it
  // lays its piles out.
  void SetMoveDistances(double shortest, double longest) {
    min_move_distance_ = shortest;
    max_move_distance_ = longest;
  }
  double MinMoveDistance() const { return min_move_distance_; }
  double MaxMoveDistance() const { return max_move_distance_; }

  // The deal goes with the table that shows it.
  void OnTableDestroyed();

  // These play a move on the board record, book what it scores and keep it for undo and the hint search. The table
  // then shows what they answer; they are called before the cards leave their pile. A run is given by its codes, with
  // their face-up bits. Empty before the first game.
  MovePath PlayMove(const CardList& run, GamePos source, GamePos target);
  MovePath PlayMagicMove(int card, GamePos source, GamePos target);
  MovePath TapStock(int drawCount);
  // Takes back a move of the undo history.
  void TakeBack(const MovePath& move);
  // Puts the cards where a test wants them, in the deal on the table.
  void SetPosition(const Board& position);
  // The Vegas score of a move or an undo (Scoring::Change::vegas).
  void AddVegasScore(int change);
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

  // The keys of the preferences that depend on the running game read these two (Contains::CurrentGame).
  GEnum::GameMode& game_mode_ = Contains::CurrentGame::Instance().GameMode;
  GEnum::PokerType& poker_type_ = Contains::CurrentGame::Instance().PokerType;
  GEnum::GameType game_type_ = GEnum::GameType::Normal;
  bool is_inited_ = false;
  bool is_using_magic_ = false;
  bool is_app_pause_by_user_ = false;
  double min_move_distance_ = 0;
  double max_move_distance_ = 1;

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

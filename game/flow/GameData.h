// The board record of the running game, made anew for every deal.
//
// The deal fills it once. From then on every move is played on it first (GameManager::PlayMove, TapStock, undo's
// TakeBack) and the cards on the table show what it holds. It answers for the rules, the hints and the Vegas score.
// Only the game controller holds it to change: everyone else is handed it to read.
#pragma once

#include <vector>

#include "game/flow/GameSetup.h"
#include "rules/Board.h"
#include "rules/Deal.h"
#include "rules/HintPath.h"

namespace solitaire {

class GameData : private Board {
 public:
  explicit GameData(const GameSetup& setup) : setup_(setup) {}

  const Board& GetBoard() const { return *this; }
  using Board::AllPiles;
  using Board::CheckMove;
  using Board::CheckMovePaths;
  using Board::Founds;
  using Board::GetTotalStockCard;
  using Board::IsAllCollected;
  using Board::IsStuck;
  using Board::NextChainMove;
  using Board::Pile;
  using Board::Stock;
  using Board::Tables;
  using Board::Waste;

  // The moves of Board. A draw that empties the stock is counted for the hint search.
  using Board::PlayMagicMove;
  using Board::PlayMove;
  using Board::TakeBack;
  MovePath TapStock(int drawCount);
  // Puts the cards of the deal where a test wants them, keeping all else.
  void SetPosition(const Board& position) { static_cast<Board&>(*this) = position; }

  // Chooses the cards (see DealChoice.h), starts the Vegas score and deals. Always ends with 52 cards on the board.
  void PlayGameWithId(int gameId);
  void ResetGameData();

  int GetCurLevelId() const { return pokerData_.id; }

  // To be told of every move as it is recorded for undo: keeps the last path and the stock guard of the hint search.
  void RecordMove(const MovePath& path) { hints_.RecordMove(path.source, path.target, path.cards); }
  // `isFromHasK` is for auto-collection: the answer then always holds a single card or a stock action to play.
  std::vector<HintPath> GetHintPaths(bool isFromHasK) const;

  // Daily and festival games are never Vegas games, and leave the Vegas score alone.
  bool IsVegasMode() const { return isVegasMode_ && IsNormalGame(); }
  int VegasScore() const;
  void SetVegasScore(int score);

  const CardList& CardSource() const { return cardSource_; }  // the deal, in dealing order

 private:
  bool IsNormalGame() const { return setup_.gameType == GEnum::GameType::Normal; }
  void UpdateScoreMode();

  GameSetup setup_;
  CardList cardSource_;
  LevelData pokerData_;
  HintMemory hints_;
  bool isVegasMode_ = false;
};

}  // namespace solitaire

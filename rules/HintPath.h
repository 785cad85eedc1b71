// A move as the hint and magic searches describe it, and what the hint search remembers of the moves already made.
#pragma once

#include "rules/GameUtils.h"

namespace solitaire {

// What a hint is worth; lower is better. A move that only prepares another is worth that one's value plus PREPARES.
namespace HintPriority {
inline constexpr int ACE_OR_TWO_UP = 1;
inline constexpr int UNCOVERS_CARD = 2;
inline constexpr int EMPTIES_COLUMN = 5;
inline constexpr int PLAYS_WASTE = 6;
inline constexpr int TO_FOUNDATION = 9;
inline constexpr int DRAW = 10;
inline constexpr int TURN_WASTE_OVER = 11;
inline constexpr int WORTHLESS = 12;
inline constexpr int PREPARES = 2;
}  // namespace HintPriority

enum class HintStockAction { None = -1, Draw, TurnWasteOver };

// The card or run that moves.
struct HintFrom {
  GamePos Source = GamePos::GamePosError;
  CardList MoveCards;    // lowest first
  CardList SourceCards;  // the whole source pile, when that is a column
};

struct HintPath {
  HintFrom From;
  GamePos Target = GamePos::GamePosError;
  int Property = HintPriority::WORTHLESS;
  HintStockAction StockAction = HintStockAction::None;  // anything but None has neither cards nor piles
  CardList TargetCards;
};

// Follows a run of draws, so that the stock is not hinted again for a card the player has already seen and put back.
struct HintStock {
  bool Hint = false;         // nothing but draws since the last other move
  int StartPoker = NO_CARD;  // the first card of the run, without its face-up bit
  int Index = 0;             // draws in the run
};

// The past of a game, as far as hints depend on it. Undo changes none of it.
struct HintMemory {
  HintPath lastPath;  // the last move from or to a column
  HintStock hintStock;
  int flipBottomCardCount = 0;  // times that drawing has emptied the stock

  // To be told of every move, draws and turning the waste over included.
  void RecordMove(GamePos source, GamePos target, const CardList& cards);
};

}  // namespace solitaire

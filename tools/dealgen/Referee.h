// Plays a deal with no screen, by the game's own move rules, scoring and foundation chain.
#pragma once

#include <optional>

#include "rules/Board.h"
#include "rules/HintPath.h"
#include "tools/dealgen/Solution.h"

namespace solitaire::dealgen {

// What a game came to, as the play screen counts it: chained cards are moves, too. Time has cost no points.
struct Tally {
  int moves = 0;
  int score = 0;
  // The moves that are priced differently from the rest of their kind's, counted for the deal list (see DealList.h).
  int wasteToColumn = 0;
  int wasteToFoundation = 0;
  int foundationToColumn = 0;
};

class Referee {
 public:
  Referee(CardSpan deal, int drawCount);

  // False, with nothing changed, when the table would refuse the action.
  bool Play(const Action& action);

  // Does what the hint button suggests first. False when it suggests nothing.
  bool PlayFirstHint();

  const Board& GetBoard() const { return board_; }
  const HintMemory& GetHintMemory() const { return hints_; }
  Tally GetTally() const { return tally_; }

 private:
  bool TapStock();
  std::optional<MovePath> FindMove(const Action& action) const;
  void Move(const MovePath& move);
  void Count(const MovePath& move);

  Board board_;
  HintMemory hints_;
  Tally tally_;
  int drawCount_;
};

// Nothing unless every action is legal and the last one wins.
std::optional<Tally> Replay(CardSpan deal, int drawCount, const Solution& solution);

// Nothing unless always taking the first hint wins within that many moves.
std::optional<Tally> WinByHints(CardSpan deal, int drawCount, int moveLimit);

}  // namespace solitaire::dealgen

// The pilot's hands on the card table. A card is its plain code. What cannot be done throws PilotError.
#pragma once

#include <string_view>

#include "rules/GameUtils.h"
#include "tools/pilot/Pilot.h"

namespace solitaire {

class CardBehaviour;

class TablePilot {
 public:
  enum class Finish { ByHand, ByAutoCollection };

  explicit TablePilot(Pilot& pilot) : pilot_(pilot) {}

  // Runs frames until start-up is over and the table has been still for a moment.
  void Settle();

  // Runs frames until the last move has landed and the foundation chain has ended.
  void AwaitTurn();

  void TapCard(int card) { pilot_.Click(VisiblePartOf(card)); }
  void TapStock();
  void Drag(int card, GamePos pile);

  // Both start a normal game and settle.
  void Deal(std::string_view codes);
  void Start(int id);

  // Plays the solver's win of the untouched deal on the table, until the game is over.
  void Win(Finish finish);

  static CardBehaviour& View(int card);
  // A world position at which a press reaches the card.
  static Vec2 VisiblePartOf(int card);

 private:
  Pilot& pilot_;
};

}  // namespace solitaire

// What the game controller asks of the table that shows the game: its piles and cards, the hint and collection effects,
// and the buttons of the collection. The table answers it (table/piles/ShownTable.h); start-up hands it in
// (startup/GameLinks.cpp), so that the game knows none of the views.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/time/Routine.h"
#include "rules/GameUtils.h"
#include "rules/HintPath.h"
#include "rules/MovePath.h"

namespace solitaire {

class CardTable {
 public:
  virtual ~CardTable() = default;

  // Whether the play screen's table is there. Nothing else may be asked while it is not.
  virtual bool Exists() const = 0;

  // The deal. The card views are made once, before the first deal is prepared.
  virtual void MakeCards() = 0;
  // Stacks the deck as the stock, in this order, ready to be dealt.
  virtual void StackDeck(CardSpan codes) = 0;
  // Puts every card back as it was before any deal.
  virtual void ResetCards() = 0;
  // Empties the piles.
  virtual void ClearPiles() = 0;
  virtual void CancelDrags() = 0;

  // What lies on the table.
  // No card left in the columns, the stock or the waste.
  virtual bool IsCleared() const = 0;
  virtual bool IsAllFaceUp() const = 0;
  virtual bool HasStockOrWaste() const = 0;
  // A card is dragged or flies.
  virtual bool IsCarryingCard() const = 0;
  // Where the next card on the pile will lie.
  virtual Vec2 NextPosition(GamePos pile) const = 0;

  // The foundations' chain.
  virtual bool IsChainPending() const = 0;
  virtual bool IsChainCollecting() const = 0;
  virtual double ChainPauseSeconds() const = 0;
  // The seconds that a card flying to a foundation has until it lands; none when none flies.
  virtual std::optional<double> FlightLeftToAFoundation() const = 0;
  // Ends that card's flight now, with what follows its landing.
  virtual void LandTheCardFlyingToAFoundation() = 0;
  // Plays the card as a tap would.
  virtual void TapCard(int card) = 0;

  // Auto-collection and the celebration of a win.
  // One step. False when it moved no card, though it may have used the stock.
  virtual bool CollectOneStep() = 0;
  virtual void ShowAutoCollectButton(bool shown) = 0;
  virtual void ShowSkipCollectButton(bool shown) = 0;
  // One of the celebration's figures, at random, with the button that skips it.
  virtual Routine Celebrate() = 0;
  virtual void StopCelebration() = 0;

  // Hints and moves that the game controller plays.
  virtual void ShowHint(const HintPath& path) = 0;
  virtual void BlinkStock(bool blinking) = 0;
  virtual void EndHint() = 0;
  // Ends the glow that invites a move when the player waits.
  virtual void RemoveAutoHint() = 0;
  // Plays one magic move; `times` counts them from 1 within one use.
  virtual void PlayMagic(const HintPath& path, int times, Action onComplete) = 0;
  // Shows a move taken back, which the board record has taken back already.
  virtual void TakeBack(const MovePath& move) = 0;
};

// The table that start-up provided.
CardTable& TheTable();

}  // namespace solitaire

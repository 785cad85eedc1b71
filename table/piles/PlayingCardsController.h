// The seven columns, by index from the left, and the moves that auto-collection and magic make on the table.
#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "rules/HintPath.h"
#include "table/piles/CardPile.h"

namespace solitaire {

class PlayingCardsController final : public Component, public SceneSingleton<PlayingCardsController> {
 public:
  explicit PlayingCardsController(const Node& node);

  void InitData();
  void SortCards() const;

  CardPile& Column(int index) { return columns_.at(index); }
  const std::vector<CardPile>& Columns() const { return columns_; }
  // An index out of range is logged and answers the origin.
  Vec2 GetHolderPos(int index) const;
  bool IsHaveCards() const;
  // The number of face-down cards.
  int GetLockCardInTable() const;

  // One flight of the deal, for a card just taken from the stock.
  void DealCard(CardBehaviour& card, int column, bool turns_up);
  // Turns up every face-down top card, and scores it.
  void UnlockLastCards();

  // One step of auto-collection. False when it moved no card, though it may have used the stock.
  bool CollectCardsToResultHolder();
  // Plays one magic move; `times` counts them from 1 within one use.
  void Magic(const HintPath& path, int times, Action onComplete);

 private:
  bool PlayHintedMove();
  bool PlayAnyCardUp();
  void PlayMagicMove(CardBehaviour& card, GamePos target);

  std::vector<CardPile> columns_;
  int most_collected_ = 0;
  int steps_without_progress_ = 0;
};

}  // namespace solitaire

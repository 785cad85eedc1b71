#include "table/piles/CardPile.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/piles/PileLayout.h"

namespace solitaire {

CardBehaviour* CardPile::FaceUpTop() const { return Top() && Top()->IsUnlocked() ? Top() : nullptr; }

CardViews CardPile::RunFrom(const CardBehaviour& card) const {
  return {std::ranges::find(cards_, &card), cards_.end()};
}

Vec2 CardPile::NextPosition() const {
  return GameUtils::IsTablePos(pos_) && Top() ? Helper::PositionAfter(*Top()) : anchor_.Position();
}

void CardPile::Add(CardBehaviour& card) {
  // The shadows of a whole stack would add up to a black rim.
  if (GameUtils::IsFoundationPos(pos_) && Top()) Top()->SetShadowState(false);
  card.SetShadowState(true);
  card.CardPos = pos_;
  cards_.push_back(&card);
}

void CardPile::Remove(const CardBehaviour& card) {
  std::erase(cards_, &card);
  if (Top()) Top()->SetShadowState(true);
}

void CardPile::Seat(CardBehaviour& card) const {
  card.node().SetParent(anchor_);
  card.node().SetPosition(card.TargetPositionCards);
  // A card that set off later may have landed first.
  for (const CardBehaviour* above : RunFrom(card)) {
    if (above->node().Parent() == anchor_) above->node().SetAsLastSibling();
  }
}

}  // namespace solitaire

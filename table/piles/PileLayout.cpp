/*
 * Works out the resting place of each card in a pile and sends the card there. The place is stored
 * on the card before it moves, and later places are worked out from that stored value, so a layout
 * is right even while cards are still on their way.
 */
#include "table/piles/PileLayout.h"

#include <algorithm>

#include "table/cards/CardBehaviour.h"

namespace solitaire::Helper {
namespace {

constexpr double FAN_SECONDS = 0.3;
constexpr double STAGGER_SECONDS = 0.01;

void Lay(const CardPile& pile, CardBehaviour& card, Vec2 position, const MoveOptions& options) {
  card.node().SetParent(pile.Anchor());
  card.TargetPositionCards = position;
  card.MovingToPosition(position, {}, options);
}

}  // namespace

void SortCards(const CardPile& pile, const StackLayout& layout) {
  const int count = static_cast<int>(pile.Cards().size());
  const int stacked = std::max(0, count - layout.nubmerLastCard);
  // With five cards of which three fan out, two are stacked: cards 0 to 2 lie on the anchor, cards
  // 3 and 4 one and two steps away, and cards 2 to 4 cast shadows. With no fan, only the top card
  // casts one.
  const int first_in_sight = std::min(stacked, count - 1);
  const Vec2 anchor = pile.Anchor().Position();
  for (int index = 0; index < count; ++index) {
    const bool is_fanned = index >= stacked;
    MoveOptions options{.isCompleteAtOnce = !layout.IsUseAnimation};
    if (is_fanned) options.stockToWaste = FAN_SECONDS;
    // A stock of 24 has no fanned cards, so its delays run from 0.24 to 0.47 seconds.
    if (layout.isDelay) options.delay = (is_fanned ? index : index + stacked) * STAGGER_SECONDS;

    CardBehaviour& card = *pile.Cards()[index];
    card.SetShadowState(index >= first_in_sight);
    Lay(pile, card, anchor + layout.step * std::max(0, index - stacked), options);
  }
}

void SortUnlockedCards(const CardPile& pile) {
  Vec2 position = pile.Anchor().Position();
  for (CardBehaviour* card : pile.Cards()) {
    Lay(pile, *card, position, {.isCompleteAtOnce = true});
    // Must follow Lay, which stores the place that PositionAfter reads. A face-down card followed
    // by a face-up one puts the third card 0.15 + 0.35 = 0.5 units below the anchor.
    position = PositionAfter(*card);
  }
}

Vec2 PositionAfter(const CardBehaviour& card) {
  return card.TargetPositionCards -
         Vec2{0, card.IsUnlocked() ? DISTANCE_SORT_UNLOCKED_CARDS : DISTANCE_SORT_LOCKED_CARDS};
}

}  // namespace solitaire::Helper

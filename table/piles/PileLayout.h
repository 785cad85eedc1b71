// Where the cards of a pile lie. Distances are world units.
#pragma once

#include "table/piles/CardPile.h"

namespace solitaire::Helper {

// From one card of a column to the next: face up, face down.
inline constexpr float DISTANCE_SORT_UNLOCKED_CARDS = 0.35f;
inline constexpr float DISTANCE_SORT_LOCKED_CARDS = 0.15f;

struct StackLayout {
  int nubmerLastCard = 0;  // so many of the last cards fan out
  Vec2 step;               // from one fanned card to the next
  bool IsUseAnimation = false;
  bool isDelay = false;  // the cards set off one after another
};

// Stacks the pile on its anchor. Only the cards that can be seen cast a shadow.
void SortCards(const CardPile& pile, const StackLayout& layout = {});
// Fans a column downwards, at once.
void SortUnlockedCards(const CardPile& pile);
// Where the card that covers this one in a column lies.
Vec2 PositionAfter(const CardBehaviour& card);

}  // namespace solitaire::Helper

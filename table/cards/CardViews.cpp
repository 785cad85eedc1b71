/*
 * Turns card views into codes and finds the views for given codes, keeping the order of the input
 * both ways.
 */
#include "table/cards/CardViews.h"

#include <algorithm>

#include "table/cards/CardBehaviour.h"

namespace solitaire::Helper {

CardList ReadPokersValue(const CardViews& views) {
  CardList codes;
  codes.reserve(views.size());
  for (const CardBehaviour* view : views) codes.push_back(view->GetCardValue());
  return codes;
}

CardViews FindCardsFromCardSource(CardSpan codes, const CardViews& views) {
  using GameUtils::RemoveVisible;
  CardViews found;
  for (const int code : codes) {
    // Both sides drop the face-up bit, so a face-down code still finds a face-up view. A repeated
    // code yields the same view again.
    const auto view = std::ranges::find(views, RemoveVisible(code),
                                        [](const CardBehaviour* card) { return RemoveVisible(card->GetCardValue()); });
    found.push_back(view == views.end() ? nullptr : *view);
  }
  return found;
}

}  // namespace solitaire::Helper

/*
 * Hangs a run's first card under the layer and the other cards under that first card, so that
 * moving one node moves the whole run, and reads the run back from the same nesting.
 */
#include "table/piles/HelperCardsController.h"

#include "table/cards/CardBehaviour.h"

namespace solitaire {

void HelperCardsController::Carry(const CardViews& run) const {
  const CardBehaviour* head = run.front();
  for (const CardBehaviour* card : run) card->node().SetParent(card == head ? node() : head->node());
}

CardViews HelperCardsController::CarriedRun(CardBehaviour& head) {
  CardViews run = {&head};
  for (const Node& child : head.node().Children()) {
    if (auto* card = child.Get<CardBehaviour>()) run.push_back(card);
  }
  return run;
}

}  // namespace solitaire

// The drag layer, above the piles and the toolbars. A card is its child while it is dragged or flies to a column or a
// foundation, and carries the rest of its run as children of its own. While the layer holds a card, no other can be
// picked up.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "table/cards/CardViews.h"

namespace solitaire {

class HelperCardsController final : public Component, public SceneSingleton<HelperCardsController> {
 public:
  using Component::Component;

  const Node& GetTheTransformOfHolder() const { return node(); }
  bool IsHoldingCard() const { return node().ChildCount() > 0; }
  // Takes up a run by its first card.
  void Carry(const CardViews& run) const;
  // The run that `head` carries, itself first.
  static CardViews CarriedRun(CardBehaviour& head);
};

}  // namespace solitaire

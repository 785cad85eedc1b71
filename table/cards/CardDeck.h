// The 52 card views. They are made before the first deal, wear the faces and backs of the themes in use, and go with
// the table that they lie on.
#pragma once

#include "engine/core/Singleton.h"
#include "table/cards/CardViews.h"

namespace solitaire {

class CardDeck final : public Singleton<CardDeck> {
 public:
  // Unless they are made already.
  void MakeCards();
  const CardViews& GetAllCards() const { return cards_; }
  CardViews FindCards(CardSpan codes) const { return Helper::FindCardsFromCardSource(codes, cards_); }
  // Orders the views as the codes are, and stacks them as the stock.
  void StackDeck(CardSpan codes);
  void ResetForDeal() const;
  void CancelDrags() const;
  CardBehaviour* CardFlyingToAFoundation() const;
  void OnTableDestroyed() { cards_.clear(); }

 private:
  void OnSingletonInit() override;
  void ChangeStyleCards();
  void ChangeStyleCardBacks();

  CardViews cards_;
};

}  // namespace solitaire

// The stock and the waste: drawing, turning the waste over, the counter and the blink that invites a draw.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Widgets.h"
#include "table/piles/CardPile.h"

namespace solitaire {

class HidenCardsController final : public Component, public SceneSingleton<HidenCardsController> {
 public:
  explicit HidenCardsController(const Node& node);

  void InitData();
  // Stacks a whole deck as the stock, ready to be dealt.
  void Reset(const CardViews& deck);
  // Sends the cards of both piles to their places; `isDelay` one after another.
  void RefreshCards(bool isDelay = false);

  CardPile& Stock() { return stock_; }
  CardPile& Waste() { return waste_; }
  bool IsHaveLockedCards() const { return !stock_.IsEmpty(); }
  bool IsExistAnyCards() const { return !stock_.IsEmpty() || !waste_.IsEmpty(); }
  // Takes the top card off the stock, for the deal. Null when there is none.
  CardBehaviour* GetLastCardHolderInLock();

  // One stock action: a draw or, with an empty stock, turning the waste over.
  void DoShowingLockedCards(bool isNeedPlaySound);

  void EnableHintAnimation() const { node().Set("isStockBlinking", true); }
  void DisableHintAnimation() const { node().Set("isStockBlinking", false); }
  // Lets the waste's top card glow if it has a move.
  void CheckUseHintAni() const;
  // A waste card that can move now or in a later pass, with the card that would take it; empty when there is none.

 private:
  void OnHidenClick();
  void PlayFlipSound() const;
  void Draw();
  void TurnWasteOver();
  void RefreshCardsCounter() const;

  CardPile stock_{GamePos::StockA, Find("Stock")};
  CardPile waste_{GamePos::WasteA, Find("Waste")};
  Node CardCounter = Find("CardCounter");
  Text TxtCardCounter = Find<Text>("TxtCardCounter");
  Image ImgRefresh = Find<Image>("ImgRefresh");
};

}  // namespace solitaire

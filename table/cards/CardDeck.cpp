/*
 * Builds the card views from a pool and keeps them in one list that the later calls work on.
 * MakeCards fills the list in sorted order, and StackDeck puts the same views into the order of a
 * deal and hands them to the stock. Theme events arrive through the two handlers registered in
 * OnSingletonInit, which restyle the views in place.
 */
#include "table/cards/CardDeck.h"

#include <algorithm>

#include "engine/core/RecordPool.h"
#include "foundation/events/GEvent.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "progression/themes/ThemeManager.h"
#include "rules/Deal.h"
#include "table/cards/CardBehaviour.h"
#include "table/piles/HidenCardsController.h"

namespace solitaire {
namespace {

using namespace GameUtils;
using GConstDefine::MAX_CARDS_NUM;

constexpr int FACE_RECORDS = 2 * MAX_CARDS_NUM;  // one deck on the table and one to change to

CardBaseData::Handle CurrentFaceOf(int card) {
  CardBaseData::Handle face = RecordPool<CardBaseData>::Instance().Allocate();
  ThemeManager::Instance().GetCurCardBaseData(GEnum::CardType{GetCardColor(card)},
                                              GEnum::CardVariables{GetCardPoint(card)}, *face);
  return face;
}

}  // namespace

void CardDeck::OnSingletonInit() {
  Events().On(*this, GEvent::Update_Theme_CardFront, &CardDeck::ChangeStyleCards);
  Events().On(*this, GEvent::Update_Theme_CardBack, &CardDeck::ChangeStyleCardBacks);
}

void CardDeck::MakeCards() {
  // The list is empty again after OnTableDestroyed, so the next call makes a new set.
  if (!cards_.empty()) return;
  RecordPool<CardBaseData>::Instance().Init(FACE_RECORDS, FACE_RECORDS);
  ObjectPoolManager& pools = ObjectPoolManager::Instance();
  pools.InitPool("card", ObjectPoolName::CARD_ITEM_POOL, MAX_CARDS_NUM, PoolInflationType::DOUBLE);
  for (const int card : SortedDeck()) {
    cards_.push_back(&pools.GetObjectFromPool(ObjectPoolName::CARD_ITEM_POOL).Add<CardBehaviour>(CurrentFaceOf(card)));
  }
  CardBehaviour::InitEffectPools();
}

void CardDeck::ChangeStyleCards() {
  for (CardBehaviour* card : cards_) card->UpdateStyle(CurrentFaceOf(card->GetCardValue()));
}

void CardDeck::ChangeStyleCardBacks() {
  for (CardBehaviour* card : cards_) {
    if (!card->IsUnlocked()) card->UnlockCard(false);
  }
}

void CardDeck::StackDeck(CardSpan codes) {
  // The codes must name every card once: the result replaces the list, so a card left out would be
  // lost to it, and an unmatched code would put in a null that the loops here dereference.
  cards_ = FindCards(codes);
  HidenCardsController::Instance().Reset(cards_);
}

void CardDeck::ResetForDeal() const {
  for (CardBehaviour* card : cards_) card->ResetForDeal();
}

void CardDeck::CancelDrags() const {
  for (CardBehaviour* card : cards_) card->CancelDrag();
}

CardBehaviour* CardDeck::CardFlyingToAFoundation() const {
  // Takes the first match in stacking order, not the one that set off first.
  const auto flying = std::ranges::find_if(
      cards_, [](const CardBehaviour* card) { return IsFoundationPos(card->CardPos) && card->IsMoving(); });
  return flying == cards_.end() ? nullptr : *flying;
}

}  // namespace solitaire

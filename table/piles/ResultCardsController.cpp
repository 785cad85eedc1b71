#include "table/piles/ResultCardsController.h"

#include "foundation/events/GEvent.h"
#include "game/flow/GameManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/piles/PileLayout.h"

namespace solitaire {
namespace {

constexpr double CHAIN_PAUSE_SECONDS = 0.1;

}  // namespace

ResultCardsController::ResultCardsController(const Node& node) : Component(node) {
  for (int index = 0; index < GConstDefine::MAX_FOUND_NUM; ++index) {
    foundations_.emplace_back(GameUtils::FoundationPos(index), Find(Format("Foundation{0}", index)));
  }
  Events().On(*this, GEvent::NewCardToResultHolder, &ResultCardsController::OnNewCardToResultHolder);
}

void ResultCardsController::InitData() {
  for (CardPile& foundation : foundations_) foundation.Clear();
}

void ResultCardsController::SortCards() const {
  for (const CardPile& foundation : foundations_) Helper::SortCards(foundation);
}

int ResultCardsController::CardCount() const {
  int count = 0;
  for (const CardPile& foundation : foundations_) count += static_cast<int>(foundation.Cards().size());
  return count;
}

CardBehaviour* ResultCardsController::GetCardResult(const CardBehaviour& cardCompare) const {
  using namespace GameUtils;
  for (const CardPile& foundation : foundations_) {
    CardBehaviour* top = foundation.FaceUpTop();
    if (top && CanMove(cardCompare.GetCardValue(), top->GetCardValue(), MoveType::ToFoundation)) return top;
  }
  return nullptr;
}

void ResultCardsController::OnCardLanded() {
  chain_ = GameManager::Instance().CurrentDeal().After(CHAIN_PAUSE_SECONDS,
                                                       [] { Events().Send(GEvent::NewCardToResultHolder, false); });
}

void ResultCardsController::OnNewCardToResultHolder() {
  const GameManager& game = GameManager::Instance();
  if (!game.IsTakingMoves()) return;
  if (const auto move = game.GetGameData()->NextChainMove()) game.FindCards(move->cards).front()->OnPointerClick();
}

}  // namespace solitaire

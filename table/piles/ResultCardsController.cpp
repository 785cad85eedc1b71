/*
 * Keeps the foundation piles and drives the chain through an event. A landing starts a short timer
 * on the current deal, the timer sends the event, and the handler taps the card that the board
 * names next; when that card lands, the cycle starts again. It ends when the board has no further
 * chain move.
 */
#include "table/piles/ResultCardsController.h"

#include "foundation/events/GEvent.h"
#include "foundation/log/RuvoLog.h"
#include "game/flow/GameManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/cards/CardDeck.h"
#include "table/piles/PileLayout.h"

namespace solitaire {
namespace {}  // namespace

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

Vec2 ResultCardsController::GetHolderPos(int index) const {
  if (index >= 0 && index < std::ssize(foundations_)) return foundations_[index].Anchor().Position();
  RuvoLog::LogError(*this, "ResultCardsManager", "The index is out rangle:{0}", index);
  return {};
}

int ResultCardsController::CardCount() const {
  int count = 0;
  for (const CardPile& foundation : foundations_) count += static_cast<int>(foundation.Cards().size());
  return count;
}

void ResultCardsController::OnCardLanded() {
  // The job is kept so that IsChainPending can tell whether the pause is still running.
  chain_ = GameManager::Instance().CurrentDeal().After(CHAIN_PAUSE_SECONDS,
                                                       [] { Events().Send(GEvent::NewCardToResultHolder, false); });
}

bool ResultCardsController::IsChainCollecting() const {
  const GameData* board = GameManager::Instance().GetGameData();
  // A running timer alone is not enough, as it also runs after the last card that fits. The board
  // may be null here, so it is tested before it is asked.
  return IsChainPending() && board && board->NextChainMove();
}

void ResultCardsController::OnNewCardToResultHolder() {
  const GameManager& game = GameManager::Instance();
  // Even a tap that is refused counts as a touch, which keeps the idle countdown out of an auto-collection.
  if (const auto move = game.GetGameData()->NextChainMove())
    CardDeck::Instance().FindCards(move->cards).front()->OnPointerClick();
}

}  // namespace solitaire

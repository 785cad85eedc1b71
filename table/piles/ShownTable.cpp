/*
 * Gives the game flow one place from which to question and steer what is on the screen. Most
 * methods pass the call on to the controller that owns the matter, so the table has to exist
 * first, which Exists can tell. Taking back a move is the exception with steps of its own: it
 * returns cards to the pile they came from, either at once for the stock and the waste or in a
 * flight for the other piles.
 */
#include "table/piles/ShownTable.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/flow/IQManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/cards/CardDeck.h"
#include "table/effects/AutoCollectAni.h"
#include "table/effects/HintCardsController.h"
#include "table/piles/HelperCardsController.h"
#include "table/piles/HidenCardsController.h"
#include "table/piles/PlayingCardsController.h"
#include "table/piles/ResultCardsController.h"
#include "table/piles/Table.h"
#include "table/screens/CommonComController.h"

namespace solitaire {
namespace {

using namespace GameUtils;

void ReturnToStockOrWaste(CardViews cards, CardPile& home) {
  const bool is_draw = IsStockPos(home.Pos());
  // A draw is recorded from the top of the stock down, so its last card goes back first.
  if (is_draw) std::ranges::reverse(cards);
  // With a draw of A, B, C, the card C is put back first and A ends on top of the stock again.
  // Cards that return to the waste keep their recorded order and lie face up.
  for (CardBehaviour* card : cards) {
    // Has to come before Add, which overwrites CardPos and with it the only trace here of the pile
    // the card is leaving.
    Table::Pile(card->CardPos).Remove(*card);
    card->UnlockCard(!is_draw);
    home.Add(*card);
  }
  HidenCardsController::Instance().RefreshCards();
}

}  // namespace

bool ShownTable::Exists() const { return Table::Exists(); }

void ShownTable::MakeCards() { CardDeck::Instance().MakeCards(); }

void ShownTable::StackDeck(CardSpan codes) { CardDeck::Instance().StackDeck(codes); }

void ShownTable::ResetCards() { CardDeck::Instance().ResetForDeal(); }

void ShownTable::ClearPiles() {
  // Only the lists are emptied. The card nodes stay where they are until a new deck is stacked.
  PlayingCardsController::Instance().InitData();
  HidenCardsController::Instance().InitData();
  ResultCardsController::Instance().InitData();
}

void ShownTable::CancelDrags() { CardDeck::Instance().CancelDrags(); }

bool ShownTable::IsCleared() const {
  return !PlayingCardsController::Instance().IsHaveCards() && !HidenCardsController::Instance().IsExistAnyCards();
}

// Looks at the columns alone. Face-down cards in the stock do not count.
bool ShownTable::IsAllFaceUp() const { return PlayingCardsController::Instance().GetLockCardInTable() == 0; }

bool ShownTable::HasStockOrWaste() const { return HidenCardsController::Instance().IsExistAnyCards(); }

bool ShownTable::IsCarryingCard() const { return HelperCardsController::Instance().IsHoldingCard(); }

Vec2 ShownTable::NextPosition(GamePos pile) const { return Table::Pile(pile).NextPosition(); }

bool ShownTable::IsChainPending() const { return ResultCardsController::Instance().IsChainPending(); }

bool ShownTable::IsChainCollecting() const { return ResultCardsController::Instance().IsChainCollecting(); }

double ShownTable::ChainPauseSeconds() const { return ResultCardsController::CHAIN_PAUSE_SECONDS; }

std::optional<double> ShownTable::FlightLeftToAFoundation() const {
  const CardBehaviour* card = CardDeck::Instance().CardFlyingToAFoundation();
  // Empty when no card is on its way to a foundation, which differs from a flight with zero
  // seconds left.
  return card ? std::optional(card->SecondsToLand()) : std::nullopt;
}

void ShownTable::LandTheCardFlyingToAFoundation() {
  if (CardBehaviour* card = CardDeck::Instance().CardFlyingToAFoundation()) card->CompleteAni();
}

// Takes the same path as a tap by the player, so the card may refuse it. The code has to belong to
// a card of the deck, as the first card found is used unchecked.
void ShownTable::TapCard(int card) { CardDeck::Instance().FindCards(CardList{card}).front()->OnPointerClick(); }

bool ShownTable::CollectOneStep() { return PlayingCardsController::Instance().CollectCardsToResultHolder(); }

void ShownTable::ShowAutoCollectButton(bool shown) {
  if (shown) {
    CommonComController::Instance().ShowAutoCollectBtn();
  } else {
    CommonComController::Instance().HideAutoCollectBtn();
  }
}

void ShownTable::ShowSkipCollectButton(bool shown) {
  if (shown) {
    CommonComController::Instance().ShowSkipAutoCollectBtn();
  } else {
    CommonComController::Instance().HideSkipAutoCollectBtn();
  }
}

Routine ShownTable::Celebrate() {
  using Figure = GEnum::AutoCollectAniType;
  CommonComController::Instance().ShowSkipAutoCollectBtn();
  // The number drawn is cast straight to a figure, so the values from Heart to Star must follow
  // one another without gaps.
  AutoCollectAni::Instance().PlayAni(static_cast<Figure>(Rng().Range(int(Figure::Heart), int(Figure::Star) + 1)));
  // The skip button stays up until the animation reports that it is no longer playing.
  QWaitUntil over([] { return !AutoCollectAni::Instance().IsPlayingAni(); });
  co_await over;
  CommonComController::Instance().HideSkipAutoCollectBtn();
}

void ShownTable::StopCelebration() { AutoCollectAni::Instance().KillAni(); }

void ShownTable::ShowHint(const HintPath& path) {
  const CardViews run = CardDeck::Instance().FindCards(path.From.MoveCards);
  // Starts from the card's resting place, not from where its node happens to be. Over a column
  // whose top card is face up, the ghost ends 0.35 units below that card; an empty column gives
  // its anchor.
  HintCardsController::Instance().ShowHint(run.front()->TargetPositionCards, Table::Pile(path.Target).NextPosition(),
                                           run);
}

void ShownTable::BlinkStock(bool blinking) {
  if (blinking) {
    HidenCardsController::Instance().EnableHintAnimation();
  } else {
    HidenCardsController::Instance().DisableHintAnimation();
  }
}

void ShownTable::EndHint() { HintCardsController::Instance().DisableHint(); }

void ShownTable::RemoveAutoHint() { HintCardsController::Instance().RemoveAutoHint(); }

void ShownTable::PlayMagic(const HintPath& path, int times, Action onComplete) {
  PlayingCardsController::Instance().Magic(path, times, std::move(onComplete));
}

void ShownTable::TakeBack(const MovePath& move) {
  const CardViews cards = CardDeck::Instance().FindCards(move.cards);
  CardPile& home = Table::Pile(move.source);
  // Covers three cases: a draw goes back to the stock, while a turned waste and a card played from
  // the waste both go back to the waste. None of them needs the uncovered card handled below.
  if (IsStockPos(move.source) || IsWastePos(move.source)) return ReturnToStockOrWaste(cards, home);

  // Takes the cards off the piles they lie on now, before they are sent to another.
  Table::TakeOff(cards);
  // Must come before the flight, while the top of `home` is still the card that the move
  // uncovered. Turning it down also takes back the score that UnlockLastCards gave for it.
  if (move.flipCard == FLIP && home.Top()) {
    home.Top()->UnlockCard(false);
    IQManager::Instance().ChangeScore(AddScoreType::UnFlipCard);
  }
  // The first card leads the flight and the whole run goes with it.
  cards.front()->FlyTo(home, cards, {});
}

}  // namespace solitaire

/*
 * Keeps the stock and the waste in step with the board record. A press on the stock ends in either
 * a draw or a turned waste, and both work alike: the game plays the tap on its record and answers
 * with the cards concerned, these change piles and faces here, and RefreshCards then sends the
 * nodes to their places. The lists therefore change at once, while the cards on the screen follow.
 */
#include "table/piles/HidenCardsController.h"

#include <algorithm>

#include "engine/scene/ResourceKit.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/events/GEvent.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoveAccount.h"
#include "game/flow/TimeSystem.h"
#include "progression/rewards/LuckyCardManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/cards/CardDeck.h"
#include "table/effects/HintCardsController.h"
#include "table/piles/PileLayout.h"
#include "table/piles/PlayingCardsController.h"
#include "table/piles/ResultCardsController.h"
#include "table/piles/Table.h"
#include "table/screens/PanelPopVegasScoreRemind.h"

namespace solitaire {
namespace {

constexpr double LUCKY_CARD_DELAY = 0.2;
constexpr int CARDS_PER_RUSTLE = 4;
constexpr double RUSTLE_SECONDS = 0.08;
constexpr float DISTANCE_SORT_HINT_CARDS = 0.25f;  // world units between the fanned cards of the waste

int CardsPerDraw() { return GameManager::Instance().CardsPerDraw(); }

Routine Rustle(int times) {
  for (int i = 0; i < times; ++i) {
    SoundManager::PlaySound(GSoundKey::FlipCardSound);
    co_await Seconds(RUSTLE_SECONDS);
  }
}

}  // namespace

HidenCardsController::HidenCardsController(const Node& node) : Component(node) {
  Find<Button>("PressRegion").OnClick(*this, [this] { OnHidenClick(); });
}

void HidenCardsController::InitData() {
  stock_.Clear();
  waste_.Clear();
}

// Adds to whatever the stock already holds, so InitData has to empty the piles first. The last
// card of `deck` ends on top and is the first to be dealt.
void HidenCardsController::Reset(const CardViews& deck) {
  const bool is_vegas = GameManager::Instance().IsVegasMode();
  ImgRefresh.SetSprite(Resources().LoadSprite(is_vegas ? "ic_used_forbid_unit_refresh" : "ic_used_unit_refresh"));
  for (CardBehaviour* card : deck) {
    card->node().SetParent(stock_.Anchor(), Node::Keep::Local);
    card->node().ResetTransform();
    stock_.Add(*card);
  }
  RefreshCards();
}

void HidenCardsController::RefreshCards(bool isDelay) {
  // The sign mirrors the fan for left-handed play: the waste spreads by 0.25 units per card to the
  // right or to the left.
  const double fan = (Table::Instance().IsRightHanded() ? 1 : -1) * DISTANCE_SORT_HINT_CARDS;
  Helper::SortCards(stock_, {.IsUseAnimation = true, .isDelay = isDelay});
  Helper::SortCards(
      waste_,
      {.nubmerLastCard = GConstDefine::MAX_WASTE_NUM, .step = {fan, 0}, .IsUseAnimation = true, .isDelay = isDelay});
  RefreshCardsCounter();
}

void HidenCardsController::RefreshCardsCounter() const {
  CardCounter.SetActive(IsHaveLockedCards());
  TxtCardCounter.SetText(std::to_string(stock_.Cards().size()));
}

// Changes only the list and the counter. The card's node stays where it is until the caller moves
// it.
CardBehaviour* HidenCardsController::GetLastCardHolderInLock() {
  CardBehaviour* top = stock_.Top();
  if (top) stock_.Remove(*top);
  RefreshCardsCounter();
  return top;
}

void HidenCardsController::OnHidenClick() {
  // A press is ignored while the waste's top card is being dragged, since a draw would put new
  // cards over it in the list.
  if (!GameManager::Instance().IsTakingMoves() || (waste_.Top() && waste_.Top()->IsDragged())) return;
  TimeSystem::Instance().StartTime();
  HintCardsController::Instance().ResetAutoHint();
  DoShowingLockedCards(/*isNeedPlaySound=*/true);
}

void HidenCardsController::DoShowingLockedCards(bool isNeedPlaySound) {
  GameManager& game = GameManager::Instance();
  // In Vegas mode an empty stock opens the panel instead of turning the waste over. The return
  // comes before the move is counted and before a running hint is stopped.
  if (game.IsVegasMode() && stock_.IsEmpty()) {
    SoundManager::PlaySound(GSoundKey::ButtonClick);
    Panels().Open<PanelPopVegasScoreRemind>();
    return;
  }
  // Has to come before the piles change, because the number of sounds depends on what they hold
  // now.
  if (isNeedPlaySound) PlayFlipSound();
  MoveAccount::CountMove();
  game.DisableHintGame();
  if (IsHaveLockedCards()) {
    Draw();
  } else if (!waste_.IsEmpty()) {
    TurnWasteOver();
  }
}

void HidenCardsController::PlayFlipSound() const {
  if (!IsExistAnyCards()) return;
  const int cards = IsHaveLockedCards() ? 1 : static_cast<int>(waste_.Cards().size());
  // One sound for every four cards turned, but at least one: a waste of 24 gives six, a waste of
  // three would round down to none and gives one.
  GameManager::Instance().CurrentDeal().StartRoutine(Rustle(std::max(1, cards / CARDS_PER_RUSTLE)));
}

void HidenCardsController::Draw() {
  GameManager& game = GameManager::Instance();
  const MovePath draw = game.TapStock(CardsPerDraw());
  // The cards come from the top of the stock down, so the last one drawn ends on top of the waste.
  for (CardBehaviour* card : CardDeck::Instance().FindCards(draw.cards)) {
    stock_.Remove(*card);
    card->UnlockCard(true, /*isFlipFromStock=*/true);
    waste_.Add(*card);
  }
  RefreshCards();

  // The order of the conditions matters: the unused draw is counted only if the game still takes
  // moves and the new top card has no move of its own. The top exists here, as Draw runs only with
  // cards in the stock.
  if (game.IsTakingMoves() && !waste_.Top()->CheckEureka() && LuckyCardManager::Instance().AddFlipUnuseCardTime()) {
    game.CurrentDeal().After(LUCKY_CARD_DELAY, [] { Events().Send(GEvent::DiaOrFlipUsed); });
  }
  if (stock_.IsEmpty()) game.CheckGameResult();
}

void HidenCardsController::TurnWasteOver() {
  GameManager& game = GameManager::Instance();
  const MovePath turn = game.TapStock(CardsPerDraw());
  const CardViews cards = CardDeck::Instance().FindCards(turn.cards);
  // Goes through the list backwards, so its first card is added last and ends on top of the stock.
  // A waste of A, B, C from the bottom up becomes a stock with A on top, and the next pass draws
  // in the same order.
  for (CardBehaviour* card : CardViews(cards.rbegin(), cards.rend())) {
    waste_.Remove(*card);
    card->UnlockCard(false);
    stock_.Add(*card);
  }
  RefreshCards(/*isDelay=*/true);
}

void HidenCardsController::CheckUseHintAni() const {
  if (waste_.Top() && GameManager::Instance().IsTakingMoves()) waste_.Top()->CheckEureka();
}

}  // namespace solitaire

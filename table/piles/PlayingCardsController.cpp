/*
 * Holds the columns and plays moves on them that the player did not make by hand. Auto-collection
 * takes one step per call, following the hints at first and sending up any card that fits once
 * they bring no gain for too long. A magic move waits for a particle flight to arrive and then
 * goes through the same card methods. The progress counters belong to one deal, so InitData has to
 * run before the next.
 */
#include "table/piles/PlayingCardsController.h"

#include <algorithm>

#include "foundation/log/RuvoLog.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/flow/IQManager.h"
#include "game/undo/UndoManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/cards/CardDeck.h"
#include "table/piles/HidenCardsController.h"
#include "table/piles/PileLayout.h"
#include "table/piles/ResultCardsController.h"
#include "table/piles/Table.h"
#include "table/screens/CommonComController.h"

namespace solitaire {
namespace {

using namespace GameUtils;

// Auto-collection follows the hints for so many steps without a gain: enough for one pass through a full stock.
constexpr int PATIENCE_STEPS = 26;

// Target positions cover foundations and columns alike. The answer tells whether the card was
// moved, and the callers build on it.
bool PlayAidedMove(CardBehaviour& card, GamePos target, bool isMagic) {
  return IsFoundationPos(target) ? card.DoUpdateResultRegions(FoundationIndex(target), isMagic)
                                 : card.DoUpdatePlayingRegions(TableIndex(target), isMagic);
}

}  // namespace

PlayingCardsController::PlayingCardsController(const Node& node) : Component(node) {
  for (int index = 0; index < GConstDefine::MAX_TABLE_NUM; ++index) {
    columns_.emplace_back(TablePos(index), Find(Format("Column{0}", index)));
  }
}

void PlayingCardsController::InitData() {
  for (CardPile& column : columns_) column.Clear();
  // A record left over from the last deal would hide the gains of the new one until it was beaten.
  most_collected_ = 0;
  steps_without_progress_ = 0;
}

void PlayingCardsController::SortCards() const {
  for (const CardPile& column : columns_) Helper::SortUnlockedCards(column);
}

Vec2 PlayingCardsController::GetHolderPos(int index) const {
  if (index >= 0 && index < std::ssize(columns_)) return columns_[index].Anchor().Position();
  RuvoLog::LogError(*this, "PlayingCardsManager", "The index is out rangle:{0}", index);
  return {};
}

bool PlayingCardsController::IsHaveCards() const { return !std::ranges::all_of(columns_, &CardPile::IsEmpty); }

int PlayingCardsController::GetLockCardInTable() const {
  int count = 0;
  for (const CardPile& column : columns_) {
    count += static_cast<int>(std::ranges::count(column.Cards(), false, &CardBehaviour::IsUnlocked));
  }
  return count;
}

void PlayingCardsController::DealCard(CardBehaviour& card, int column, bool turns_up) {
  // The card turns up only in the landing callback, so it flies face down.
  card.FlyTo(Column(column), {&card}, {.isDisCard = true}, [&card, turns_up] {
    if (turns_up) card.UnlockCard(true);
  });
}

void PlayingCardsController::UnlockLastCards() {
  for (const CardPile& column : columns_) {
    CardBehaviour* top = column.Top();
    // Skips tops that already lie face up, so only a card that is turned here is scored.
    if (!top || top->IsUnlocked()) continue;
    top->UnlockCard(true);
    IQManager::Instance().ChangeScore(AddScoreType::FlipCard);
    top->CheckEureka();
  }
}

// The hints may go round in circles, so a long run of steps without a new record on the foundations gives way to plain
// greed. That always gains within one pass through the stock, since every column descends.
bool PlayingCardsController::CollectCardsToResultHolder() {
  if (const int collected = ResultCardsController::Instance().CardCount(); collected > most_collected_) {
    most_collected_ = collected;
    steps_without_progress_ = 0;
  }
  // The step that sees a gain counts as the first, so 26 steps follow the hints and the 27th turns
  // greedy. The count then stays above the limit, and the play greedy, until the foundations hold
  // more cards than ever before in this deal.
  return ++steps_without_progress_ > PATIENCE_STEPS ? PlayAnyCardUp() : PlayHintedMove();
}

bool PlayingCardsController::PlayHintedMove() {
  const GameManager& game = GameManager::Instance();
  // Only hints that move a single card are played, and the first one accepted ends the step. A
  // hint that uses the stock does not end it, so the answer can be false although cards were
  // drawn.
  for (const HintPath& path : game.GetGameData()->GetHintPaths(/*isFromHasK=*/true)) {
    if (path.StockAction != HintStockAction::None) {
      HidenCardsController::Instance().DoShowingLockedCards(/*isNeedPlaySound=*/false);
    } else if (const CardViews cards = CardDeck::Instance().FindCards(path.From.MoveCards); cards.size() == 1) {
      if (PlayAidedMove(*cards.front(), path.Target, /*isMagic=*/false)) return true;
    }
  }
  return false;
}

bool PlayingCardsController::PlayAnyCardUp() {
  HidenCardsController& stock = HidenCardsController::Instance();
  // The waste is tried before the columns, and those from left to right. Empty piles put a null in
  // the list, which the condition of the inner loop passes over.
  CardViews tops = {stock.Waste().Top()};
  for (const CardPile& column : columns_) tops.push_back(column.Top());
  for (CardBehaviour* top : tops) {
    for (int foundation = 0; top && foundation < GConstDefine::MAX_FOUND_NUM; ++foundation) {
      if (top->DoUpdateResultRegions(foundation, /*isMagic=*/false)) return true;
    }
  }
  // Reached only when no top card fits a foundation. The stock action brings up other waste cards
  // for the next step.
  stock.DoShowingLockedCards(/*isNeedPlaySound=*/false);
  return false;
}

void PlayingCardsController::Magic(const HintPath& path, int times, Action onComplete) {
  const GameManager& game = GameManager::Instance();
  CardBehaviour& card = *CardDeck::Instance().FindCards(path.From.MoveCards).front();
  // The target is copied, because `path` need not outlive the flight. `onComplete` runs even if
  // the move is refused on arrival, so whoever waits for it is not left hanging.
  const auto arrive = [this, &card, target = path.Target, onComplete = std::move(onComplete)] {
    PlayMagicMove(card, target);
    onComplete();
  };
  CommonComController::Instance().FlyMagicParticalAni(card.TargetPositionCards, /*isResetPos=*/times == 1,
                                                      game.CurrentDeal().Guard(arrive));
}

void PlayingCardsController::PlayMagicMove(CardBehaviour& card, GamePos target) {
  // Looked up before the move, since CardPos names the new pile as soon as the card has been added
  // there.
  const CardPile& source = Table::Pile(card.CardPos);
  if (!PlayAidedMove(card, target, /*isMagic=*/true)) return;
  card.UnlockCard(true);
  // Turned up here, as the board record has it, before the landing would count it as an uncover.
  if (IsTablePos(source.Pos()) && source.Top()) source.Top()->UnlockCard(true);
  // A refused move has returned above and leaves the undo history as it was.
  UndoManager::Instance().ResetHistory();
}

}  // namespace solitaire

/*
 * Draws a card and animates it. A flip, held in flip_, narrows Body to nothing, swaps back for
 * front and widens it again; a flight, held in move_, takes the node to its resting place. FlyTo
 * changes the piles first and then starts the flight, and Land seats the run when it ends. A new
 * move or flip completes the one before it, so that its callback still runs, while turning face
 * down or resetting kills it without one.
 */
#include "table/cards/CardBehaviour.h"

#include <array>

#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "progression/themes/CardFrontItem.h"
#include "progression/themes/ThemeManager.h"
#include "table/piles/HelperCardsController.h"
#include "table/piles/Table.h"

namespace solitaire {
namespace {

constexpr double HALF_FLIP_SECONDS = 0.1;
constexpr double HALF_DRAW_FLIP_SECONDS = 0.15;
constexpr double DEAL_SECONDS = 0.25;
constexpr float AUTO_SOLVE_MOVE_TIME = 0.15f;
constexpr float DURATION_MOVING_TIME = 0.2f;   // the longest move
constexpr double SHORTEST_MOVE_SAVING = 0.01;  // seconds, against the longest move
constexpr double EUREKA_SECONDS = 0.6;
constexpr double COLUMN_EFFECT_SECONDS = 1;
constexpr double FOUNDATION_EFFECT_SECONDS = 1.5;
constexpr int EFFECTS_PER_POOL = 3;

constexpr double LIFT_SECONDS = 0.1;
constexpr double LIFT_SCALE = 1.05;
constexpr Vec2 LIFT_SHADOW_OFFSET = {5, -5};

struct Suit {
  std::string_view name;
  std::string_view effect;
  std::string_view pool;
};

// In the order of GEnum::CardType.
constexpr std::array<Suit, GameUtils::SUIT_COUNT> SUITS = {{
    {"Heart", "eff_heart", ObjectPoolName::EFF_HEART_CARD_RETURN_FOUND},
    {"Club", "eff_club", ObjectPoolName::EFF_CLUB_CARD_RETURN_FOUND},
    {"Diamond", "eff_diamond", ObjectPoolName::EFF_DIAMOND_CARD_RETURN_FOUND},
    {"Spade", "eff_spade", ObjectPoolName::EFF_SPADE_CARD_RETURN_FOUND},
}};

// Card types count from 1, so type 1 is Heart at index 0 and type 4 is Spade at index 3. at()
// throws for a type outside that range.
const Suit& SuitOf(const CardBehaviour& card) { return SUITS.at(card.CardType() - 1); }

}  // namespace

CardBehaviour::CardBehaviour(const Node& node, CardBaseData::Handle record)
    : Component(node), front_(Attach<CardFrontItem>("CardFrontItem")), record_(std::move(record)) {
  node.SetName(Format("Card-{0}-{1}", CardValue(), SuitOf(*this).name));
  ShowBack();

  const Button area(node);
  area.OnPointer(*this, PointerPhase::Down, [this](const PointerEvent&) { OnPointerDown(); });
  area.OnPointer(*this, PointerPhase::BeginDrag, std::bind_front(&CardBehaviour::OnBeginDrag, this));
  area.OnPointer(*this, PointerPhase::Drag, std::bind_front(&CardBehaviour::OnDrag, this));
  area.OnPointer(*this, PointerPhase::EndDrag, std::bind_front(&CardBehaviour::OnEndDrag, this));
  area.OnClick(*this, [this] { OnPointerClick(); });
}

// Fills the pools that the two holder particles below draw from, one for each suit and one for the
// card frame.
void CardBehaviour::InitEffectPools() {
  const auto init = [](std::string_view effect, std::string_view pool) {
    ObjectPoolManager::Instance().InitPool(effect, pool, EFFECTS_PER_POOL, PoolInflationType::INCREMENT);
  };
  for (const Suit& suit : SUITS) init(suit.effect, suit.pool);
  init("eff_cardframe", ObjectPoolName::EFF_CARD_FRAME);
}

int CardBehaviour::CardValue() const { return static_cast<int>(record_->_cardValue); }

int CardBehaviour::CardType() const { return static_cast<int>(record_->_cardType); }

CardPile& CardBehaviour::Pile() const { return Table::Pile(CardPos); }

void CardBehaviour::UnlockCard(bool IsUnlock, bool isFlipFromStock) {
  is_unlocked_ = IsUnlock;
  if (!IsUnlock) {
    ShowBack();
  } else if (shown_face_ != ThemeManager::GetCardFrontUUID(*record_)) {
    // Ends an older flip first, so that its ShowFront has run and Body is back at full width
    // before the new one starts.
    flip_.Complete();
    const double half = isFlipFromStock ? HALF_DRAW_FLIP_SECONDS : HALF_FLIP_SECONDS;
    // Each half takes the same time: 0.1 + 0.1 = 0.2 seconds as a rule, 0.3 for a card from the
    // stock.
    flip_ = Sequence(*this).Then(Body.ScaleTo({0, 1}, half)).Call([this] { ShowFront(); }).Then(Body.ScaleTo(1, half));
  }
  if (IsUnlock) SetShadowState(true);
}

void CardBehaviour::ShowFront() {
  front_.RefreshCardUI(*record_);
  front_.node().SetActive(true);
  ImgCard.SetActive(false);
  shown_face_ = ThemeManager::GetCardFrontUUID(*record_);
}

void CardBehaviour::ShowBack() {
  // A flip that ran on would bring the face up again.
  flip_.Kill();
  Body.SetScale(1);
  // With no back sprite to be had, the image keeps the one it shows.
  if (const Sprite back = ThemeManager::Instance().GetCurCardBackImg()) ImgCard.SetSprite(back);
  ImgCard.SetActive(true);
  front_.node().SetActive(false);
  shown_face_.reset();
}

void CardBehaviour::UpdateStyle(CardBaseData::Handle record) {
  record_ = std::move(record);
  // A face-up card flips to the new skin because its face id no longer matches; a face-down one
  // just has its back drawn again.
  UnlockCard(is_unlocked_);
}

void CardBehaviour::ResetForDeal() {
  node().KillTweens();
  node().SetActive(true);
  is_drag_ = false;
  SetLifted(false);
  HideEureAni();
  table_particle_.Return();
  found_particle_.Return();
  // Leads to ShowBack, which kills a running flip and restores the scale of Body.
  UnlockCard(false);
}

// The first option that applies wins. Since isDefaultMoveTime starts out true, the distance counts
// only for callers that clear it and set none of the options above it.
double CardBehaviour::MoveTime(Vec2 position, const MoveOptions& options) const {
  if (options.isDisCard) return DEAL_SECONDS;
  if (options.stockToWaste) return *options.stockToWaste;
  if (options.isAutoSolve) return AUTO_SOLVE_MOVE_TIME;
  if (options.isDefaultMoveTime) return DURATION_MOVING_TIME;
  const GameManager& game = GameManager::Instance();
  const double short_by = game.MaxMoveDistance() - Distance(node().Position(), position);
  // With distances from 100 to 1100, a move of 600 falls short by 500 and takes 0.2 - 0.01 * 500 /
  // 1000 = 0.195 seconds; the shortest takes 0.19. The two limits must differ, as their difference
  // is the divisor.
  return DURATION_MOVING_TIME - SHORTEST_MOVE_SAVING * short_by / (game.MaxMoveDistance() - game.MinMoveDistance());
}

void CardBehaviour::MovingToPosition(Vec2 position, Action OnCompletedMoving, const MoveOptions& options) {
  constexpr double SAME_PLACE = 1e-4;
  HideEureAni();
  // Comes before the distance is measured, since completing the old move puts the card at its old
  // target.
  move_.Complete();
  // Most cards of a pile that is laid out again stay where they are, and need no tween.
  const bool stays = !OnCompletedMoving && Distance(node().Position(), position) < SAME_PLACE;
  if (stays) return;
  // The callback runs inside this call, before it returns, and the delay is ignored.
  if (options.isCompleteAtOnce) {
    node().SetPosition(position);
    if (OnCompletedMoving) OnCompletedMoving();
    return;
  }
  move_ = node().MoveTo(position, MoveTime(position, options)).SetDelay(options.delay);
  move_.OnComplete(std::move(OnCompletedMoving));
}

void CardBehaviour::FlyTo(CardPile& pile, const CardViews& run, const MoveOptions& options, Action on_landed) {
  // The old flight has to land before Carry takes the new run, because Land asks the controller
  // which cards are being carried.
  move_.Complete();
  HelperCardsController::Instance().Carry(run);
  for (CardBehaviour* card : run) {
    // Asked anew before each Add, so that every card's place takes account of those of the run
    // already added.
    card->TargetPositionCards = pile.NextPosition();
    pile.Add(*card);
  }
  const auto land = [this, on_landed = std::move(on_landed)] {
    Land();
    if (on_landed) on_landed();
  };
  // Only the first card gets this tween; Land settles the whole run. As a callback is passed,
  // landing happens even if the card is already in place.
  MovingToPosition(TargetPositionCards, land, options);
}

void CardBehaviour::Land() {
  for (CardBehaviour* card : HelperCardsController::CarriedRun(*this)) {
    card->SetLifted(false);
    // Pile() goes by CardPos, which the piles keep, so after FlyTo this is the pile the run was
    // added to.
    Pile().Seat(*card);
  }
}

void CardBehaviour::CompleteAni() {
  move_.Complete();
  flip_.Complete();
}

bool CardBehaviour::CheckEureka() {
  if (!Contains::Eureka.Get()) return false;
  if (GameManager::Instance().GetGameData()->CheckMovePaths(CardPos, {GetCardValue()}).empty()) return false;
  // Drops the hide job of an earlier glow. A card lit at 0 and again at 0.4 seconds stays lit
  // until 1.0 and is not cut off at 0.6.
  hide_eureka_.Cancel();
  ImgEureka.SetActive(true);
  hide_eureka_ = After(EUREKA_SECONDS, [this] { HideEureAni(); });
  return true;
}

void CardBehaviour::HideEureAni() { ImgEureka.SetActive(false); }

void CardBehaviour::DoErrorChoise() {
  for (const CardBehaviour* card : Pile().RunFrom(*this)) card->Lift.Play("Shake");
}

void CardBehaviour::SetLifted(bool lifted) {
  // The frame's active state doubles as the lifted flag, so a repeated call does not restart the
  // tweens.
  if (ImgChooseFG.IsActive() == lifted) return;
  ImgChooseFG.SetActive(lifted);
  Lift.KillTweens();
  Lift.ScaleTo(lifted ? LIFT_SCALE : 1, LIFT_SECONDS);
  ImgShadow.KillTweens();
  ImgShadow.LocalMoveTo(lifted ? LIFT_SHADOW_OFFSET : Vec2{}, LIFT_SECONDS);
}

void CardBehaviour::PlayTableHolderParticle() {
  table_particle_.Play(*this, ObjectPoolName::EFF_CARD_FRAME, COLUMN_EFFECT_SECONDS);
}

void CardBehaviour::PlayFoundHolderParticle() {
  found_particle_.Play(*this, SuitOf(*this).pool, FOUNDATION_EFFECT_SECONDS);
}

void CardBehaviour::WornEffect::Play(const Component& wearer, std::string_view pool, double seconds) {
  // Takes back an effect still being worn, along with its return job, which would otherwise end
  // the new effect early.
  Return();
  // Fetched inactive and shown only once it is attached and its transform reset, so it never
  // appears where it was last used.
  effect_ = ObjectPoolManager::Instance().GetObjectFromPool(pool, /*autoActive=*/false);
  effect_.SetParent(wearer.node(), Node::Keep::Local);
  effect_.ResetTransform();
  effect_.SetActive(true);
  return_ = wearer.After(seconds, [this] { Return(); });
}

void CardBehaviour::WornEffect::Return() {
  return_.Cancel();
  // The exchange empties effect_, so a second Return cannot hand the same object to the pool
  // twice.
  ObjectPoolManager::Instance().ReturnObjectToPool(std::exchange(effect_, {}));
}

}  // namespace solitaire

// How a card answers the pointer: press, tap, drag and drop.
#include <algorithm>

#include "foundation/audio/SoundManager.h"
#include "foundation/events/GEvent.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeSystem.h"
#include "table/cards/CardBehaviour.h"
#include "table/effects/HintCardsController.h"
#include "table/piles/HelperCardsController.h"
#include "table/piles/HidenCardsController.h"
#include "table/piles/Table.h"

namespace solitaire {
namespace {

using namespace GameUtils;

// Keeps a distance that is exactly a limit from falling short of it by a rounding error.
constexpr double ROUNDING = 1e-6;
// World units: the box around a pile that catches a dropped card.
constexpr float DROG_END_OFFSET_WIDTH_CARD = 0.75f;
constexpr float DROG_END_OFFSET_HEIGHT_CARD = 1.0f;
// A drag shorter than this many screen units is a tap.
constexpr float CLICK_CARD_OFFSET_DISTANCE = 20.0f;

// The column or foundation that catches a card let go at `position`. The boxes do not overlap.
CardPile* PileCatching(Vec2 position) {
  for (int id = PosId(GamePos::FoundA); id <= PosId(GamePos::TableG); ++id) {
    CardPile& pile = Table::Pile(static_cast<GamePos>(id));
    const Vec2 miss = position - pile.NextPosition();
    if (std::abs(miss.x) + ROUNDING < DROG_END_OFFSET_WIDTH_CARD / 2 &&
        std::abs(miss.y) + ROUNDING < DROG_END_OFFSET_HEIGHT_CARD / 2) {
      return &pile;
    }
  }
  return nullptr;
}

bool IsTap(const PointerEvent& event) {
  return Distance(event.world, event.press_world) * PIXELS_PER_UNIT + ROUNDING < CLICK_CARD_OFFSET_DISTANCE;
}

}  // namespace

bool CardBehaviour::IsWithinReach() const { return is_unlocked_ && (IsTablePos(CardPos) || Pile().Top() == this); }

void CardBehaviour::OnPointerDown() {
  if (IsWithinReach()) SoundManager::PlaySound(GSoundKey::CardClick);
}

void CardBehaviour::OnBeginDrag(const PointerEvent& event) {
  GameManager& game = GameManager::Instance();
  const HelperCardsController& drag_layer = HelperCardsController::Instance();
  TimeSystem::Instance().StartTime();
  if (!game.IsTakingMoves() || !IsWithinReach() || drag_layer.IsHoldingCard()) return;

  HintCardsController::Instance().RemoveAutoHint();
  game.DisableHintGame();
  // Measured before the card jumps to the end of its flight, so that one caught in mid-air is held where it was caught.
  const Vec2 reach = node().Size() / (2 * PIXELS_PER_UNIT);
  const Vec2 grip = node().Position() - event.press_world;
  grip_ = {std::clamp(grip.x, -reach.x, reach.x), std::clamp(grip.y, -reach.y, reach.y)};
  CompleteAni();
  is_drag_ = true;

  const CardViews run = Pile().RunFrom(*this);
  drag_layer.Carry(run);
  for (CardBehaviour* card : run) card->SetLifted(true);
}

void CardBehaviour::OnDrag(const PointerEvent& event) {
  if (is_drag_) node().SetPosition(event.world + grip_);
}

void CardBehaviour::OnEndDrag(const PointerEvent& event) {
  if (!is_drag_) return;
  TimeSystem::Instance().StartTime();
  HintCardsController::Instance().AddAutoHint();
  if (event.is_cancelled) return CancelDrag();
  if (IsTap(event)) {
    CancelDrag();
    return OnPointerClick();
  }
  OnDrag(event);
  Drop();
}

void CardBehaviour::CancelDrag() {
  if (std::exchange(is_drag_, false)) Land();
}

void CardBehaviour::Drop() {
  CardPile* target = PileCatching(node().Position());
  if (target && target != &Pile()) {
    const CardViews run = Pile().RunFrom(*this);
    if (TryMove(run, *target, {}, Mover::Player)) {
      is_drag_ = false;
      return;
    }
    Events().Send(GEvent::Show_Feedback_Index, CheckMove(run, *target));
  }
  SoundManager::PlaySound(GSoundKey::Error);
  CancelDrag();
  GameManager::Instance().CheckGameResult();
}

void CardBehaviour::OnPointerClick() {
  GameManager& game = GameManager::Instance();
  TimeSystem::Instance().StartTime();
  HintCardsController::Instance().ResetAutoHint();
  if (!game.IsTakingMoves() || !IsWithinReach() || HelperCardsController::Instance().IsHoldingCard()) return;

  CompleteAni();
  game.DisableHintGame();
  const CardViews run = Pile().RunFrom(*this);
  const std::vector<MovePath> paths = game.GetGameData()->CheckMovePaths(CardPos, Helper::ReadPokersValue(run));
  if (paths.empty()) return DoErrorChoise();

  const MovePath& path = paths.front();
  TryMove(run, Table::Pile(path.target), {.isDefaultMoveTime = false}, Mover::Player);
  if (IsWastePos(path.source) || IsTablePos(path.target)) HidenCardsController::Instance().CheckUseHintAni();
}

}  // namespace solitaire

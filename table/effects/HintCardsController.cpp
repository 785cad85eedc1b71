#include "table/effects/HintCardsController.h"

#include <algorithm>
#include <cmath>

#include "engine/panels/PanelKit.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "progression/themes/CardFrontItem.h"
#include "table/cards/CardBehaviour.h"
#include "table/piles/PileLayout.h"

namespace solitaire {
namespace {

constexpr int POOLED_FACES = 6;
constexpr double GLIDE_SECONDS = 1;
constexpr double HIDDEN_SECONDS = 0.4;
constexpr double GHOST_ALPHA = 0.5;
constexpr float AUTO_HINT_INTERVEL = 20.0f;  // seconds without a move before the hint shows by itself
// A soft, translucent ghost looks as smooth at half the screen's rate, and the window then draws half the frames: over
// a still table those frames are all that the game draws.
constexpr double GLIDE_STEP_SECONDS = 1.0 / 30;
constexpr double BEAT_TOLERANCE = 0.01;  // of a step
constexpr double FACE_STEP = Helper::DISTANCE_SORT_UNLOCKED_CARDS * PIXELS_PER_UNIT;

}  // namespace

HintCardsController::HintCardsController(const Node& node) : Component(node) {
  ObjectPoolManager::Instance().InitPool("CardFrontItem", ObjectPoolName::CARD_FRONT_ITEM_POOL, POOLED_FACES,
                                         PoolInflationType::INCREMENT,
                                         [](const Node& face) { face.Add<CardFrontItem>(); });
}

void HintCardsController::ShowHint(Vec2 startPosition, Vec2 endPosition, const CardViews& run) {
  DisableHint();
  Ghost.Set("runLength", FACE_STEP * double(run.size() - 1));
  for (const CardBehaviour* card : run) {
    const Node face = ObjectPoolManager::Instance().GetObjectFromPool(ObjectPoolName::CARD_FRONT_ITEM_POOL);
    face.Get<CardFrontItem>()->RefreshCardUI(card->GetCardData());
    face.SetParent(Faces, Node::Keep::Local);
    // A covered face is cut down to its strip, or it would show through the translucent one on it.
    const Vec2 whole = Faces.Size();
    const double height = card == run.back() ? whole.y : FACE_STEP;
    face.Set("clip", true);
    face.SetSize({whole.x, height});
    face.SetLocalPosition({0, (whole.y - height) / 2 - FACE_STEP * double(faces_.size())});
    faces_.push_back(face);
  }
  glide_ = StartRoutine(Glide(startPosition, endPosition));
}

Routine HintCardsController::Glide(Vec2 start, Vec2 end) {
  for (;;) {
    node().SetActive(true);
    const double alpha = Faces.Alpha();
    const double begun = Clock().Time();
    for (double progress = 0;;) {
      const double eased = progress * (2 - progress);  // out-quad, as a tween eases
      Ghost.SetPosition(Lerp(start, end, eased));
      Faces.SetAlpha(Lerp(alpha, GHOST_ALPHA, eased));
      if (progress >= 1) break;
      // On a steady beat from the start, so that a frame that comes late puts off none of the steps after it. A wait
      // may end a hair early, and this step is then on its beat all the same.
      const double beats = std::floor((Clock().Time() - begun) / GLIDE_STEP_SECONDS + BEAT_TOLERANCE) + 1;
      co_await Seconds(begun + beats * GLIDE_STEP_SECONDS - Clock().Time());
      progress = std::min(1.0, (Clock().Time() - begun + TIME_TOLERANCE) / GLIDE_SECONDS);
    }
    node().SetActive(false);
    co_await Seconds(HIDDEN_SECONDS);
  }
}

void HintCardsController::DisableHint() {
  glide_.Cancel();
  Ghost.KillTweens();
  Faces.KillTweens();
  for (const Node& face : std::exchange(faces_, {})) ObjectPoolManager::Instance().ReturnObjectToPool(face);
  node().SetActive(false);
}

void HintCardsController::AddAutoHint() {
  if (!Contains::IsAutoHint.Get()) return;
  RemoveAutoHint();
  // The wait stands still while a pop-up is open, as the game clock does: a hint behind it would be charged unseen.
  const auto waited = std::make_shared<double>(0);
  auto count = [waited, last = Clock().Time()]() mutable {
    const double now = Clock().Time();
    if (!Panels().IsPopOpen()) *waited += now - last;
    last = now;
    if (*waited + TIME_TOLERANCE < AUTO_HINT_INTERVEL) return;
    *waited = 0;
    if (GameManager::Instance().IsTakingMoves()) GameManager::Instance().ShowHint();
  };
  auto need = [waited] {
    if (Panels().IsPopOpen()) return NEVER_DUE;
    return SecondsUntil(Clock().Time() + AUTO_HINT_INTERVEL - *waited, TimeBase::Scaled);
  };
  auto_hint_ = EveryFrame(std::move(count), std::move(need));
}

void HintCardsController::ResetAutoHint() {
  DisableHint();
  RemoveAutoHint();
  AddAutoHint();
}

}  // namespace solitaire

#include "table/effects/HintCardsController.h"

#include "engine/panels/PanelKit.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "foundation/config/GConstDefine.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "progression/themes/CardFrontItem.h"
#include "table/cards/CardBehaviour.h"

namespace solitaire {
namespace {

constexpr int POOLED_FACES = 6;
constexpr double GLIDE_SECONDS = 1;
constexpr double HIDDEN_SECONDS = 0.4;
constexpr double GHOST_ALPHA = 0.5;
constexpr double FACE_STEP = GConstDefine::DISTANCE_SORT_UNLOCKED_CARDS * PIXELS_PER_UNIT;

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
    Ghost.SetPosition(start);
    Faces.FadeTo(GHOST_ALPHA, GLIDE_SECONDS);
    const Tween glide = Ghost.MoveTo(end, GLIDE_SECONDS);
    co_await glide;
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
    if (*waited + TIME_TOLERANCE < GConstDefine::AUTO_HINT_INTERVEL) return;
    *waited = 0;
    if (GameManager::Instance().IsTakingMoves()) GameManager::Instance().ShowHint();
  };
  auto need = [waited] {
    if (Panels().IsPopOpen()) return NEVER_DUE;
    return SecondsUntil(Clock().Time() + GConstDefine::AUTO_HINT_INTERVEL - *waited, TimeBase::Scaled);
  };
  auto_hint_ = EveryFrame(std::move(count), std::move(need));
}

void HintCardsController::ResetAutoHint() {
  DisableHint();
  RemoveAutoHint();
  AddAutoHint();
}

}  // namespace solitaire

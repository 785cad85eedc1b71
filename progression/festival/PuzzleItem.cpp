/*
 * Turns one puzzle piece from face down to face up and starts its deal when it is clicked. SetData
 * gives the piece its place, picture and side without animation, while FlipCardAni stores the win
 * first and then plays the turn, swapping the sides through SetShowState midway. A notice goes out
 * when a turn begins and ends, and every piece listens to it, so a click on any of them is ignored
 * while one is turning.
 */
#include "progression/festival/PuzzleItem.h"

#include "foundation/ui/ToastSystem.h"
#include "game/flow/GameManager.h"
#include "progression/festival/PanelPopFestivalChallenge.h"

namespace solitaire {
namespace {

constexpr double FlipCardMaxScale = 1.3;
constexpr double FlipCardDoBigScaleTime = 0.3;
constexpr double FlipCardFlipTime = 0.15;
constexpr double FlipCardStopInterval = 0.2;
constexpr double FlipCardDoSmallScaleTime = 0.15;
constexpr double SETTLE_SCALE = 0.98;
constexpr double SETTLE_SECONDS = 0.05;
constexpr Vec2 EDGE_ON = {0, 1};

void AnnounceFlipping(bool is_flipping) { Notices().Send(FlipCardItemStateEventArgv{is_flipping}); }

}  // namespace

PuzzleItem::PuzzleItem(const Node& node) : Component(node) {
  Find<Button>("CardBtn").OnClick(*this, [this] { OnClick(); });
  Notices().On<FlipCardItemStateEventArgv>(*this, [this](const auto& state) { IsFlippingCard = state.isFlipingCard; });
}

void PuzzleItem::SetData(const FestivalPiece& piece, const Sprite& picture, int dealId, bool isShown) {
  // A turn still under way is ended before the fields change, as its later steps would put the new
  // piece face up.
  turn_.Complete();
  piece_ = piece;
  // An id outside the deal range leaves LevelId at its former value, at first FIRST_DEAL_ID.
  if (dealId >= GConstDefine::FIRST_DEAL_ID && dealId <= GConstDefine::LAST_DEAL_ID) LevelId = dealId;
  ImgTar.SetSprite(picture);
  SetShowState(isShown);
}

void PuzzleItem::SetShowState(bool isShown) {
  IsShowCard = isShown;
  ObjFront.SetActive(isShown);
  ImgBack.SetActive(!isShown);
  // A turn leaves the back with no width, so without this a piece laid face down again would not
  // be seen.
  ImgBack.SetScale(1);
}

void PuzzleItem::FlipCardAni(const Action& onSaveData, Action onComplete, double delay) {
  // IsShowCard is set before the animation starts, so a second call during the turn stops here and
  // stores nothing twice.
  if (IsShowCard) return;
  IsShowCard = true;
  AnnounceFlipping(true);
  SaveData();
  onSaveData();

  node().SetAsLastSibling();
  // The front waits with no width while the back shrinks to none, so the swap happens when neither
  // can be seen. After the delay the steps take 0.15 + 0.15 + 0.3 + 0.2 + 0.15 + 0.05 = 1 second.
  ObjFront.SetScale(EDGE_ON);
  ImgEdge.SetActive(true);
  turn_ = Sequence(*this)
              .Wait(delay)
              .Then(ImgBack.ScaleTo(EDGE_ON, FlipCardFlipTime))
              .Call([this] { SetShowState(true); })
              .Then(ObjFront.ScaleTo(1, FlipCardFlipTime))
              .Then(ObjFront.ScaleTo(FlipCardMaxScale, FlipCardDoBigScaleTime))
              .Wait(FlipCardStopInterval)
              .Then(ObjFront.ScaleTo(SETTLE_SCALE, FlipCardDoSmallScaleTime))
              .Then(ObjFront.ScaleTo(1, SETTLE_SECONDS))
              .Call([this] { ImgEdge.SetActive(false); })
              .Call([] { AnnounceFlipping(false); })
              .Call(std::move(onComplete));
}

void PuzzleItem::SaveData() const {
  FestivalChallengeManager::Instance().CompleteLevel(piece_.sectionId, piece_.index);
}

void PuzzleItem::OnClick() const {
  if (IsFlippingCard) return;
  auto& festival = FestivalChallengeManager::Instance();
  // The next challenge may have begun while the panel stood open.
  if (festival.FestivalChallengeType() == FestivalChallengeManager::Type::End ||
      festival.CurChallengeId() != piece_.challengeId) {
    return ToastSystem::Instance().ShowToast(Localize(GLanguageKey::TOAST_CHALLENGE_OVER));
  }
  festival.LastClickPuzzleItem = piece_;
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  Panels().Close<PanelPopFestivalChallenge>();
  Events().Send(GEvent::CLICK_PUZZLE_ITEM);  // the table's menu, from which the panel was opened, closes on it
  GameManager::Instance().StartGame(GEnum::GameType::FastivalChallenge, LevelId);
}

}  // namespace solitaire

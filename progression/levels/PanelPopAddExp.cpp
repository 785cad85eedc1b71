/*
 * Plays the gain as a timed sequence that Present leads: the bar comes in, stars fly to it, it
 * fills, and if the level's need is met the badges swap and a second bar fills from zero. Present
 * waits for the bar tweens, while the stars and the badge swap run alongside. The end value is the
 * manager's current progress plus AddExp, so the experience must not be added before Present has
 * read it, or it would count twice.
 */
#include "progression/levels/PanelPopAddExp.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr double BADGE_DROP = 100;
constexpr double STAR_INTERVAL = 0.08;
constexpr double STAR_FLIGHT_SECONDS = 0.6;
constexpr double WHOLE_BAR_SECONDS = 1;
constexpr double LINGER_SECONDS = 1;

}  // namespace

void PanelPopAddExp::OnInit() {
  const LevelUpManager& levels = LevelUpManager::Instance();
  TextAddExp.SetText(Format("+ {0}", mUIData.AddExp));
  ShowExp(levels.GetCurLevelTotalExp(), levels.GetNeedExpThisLevel());
  TextLevelOne.SetText(LevelText(levels.CurLevelId));
  TextLevelTwo.SetText(LevelText(levels.CurLevelId + 1));
  ImageLvelUpOne.Show(levels.CurLevelId);
  ImageLvelUpOne.SetAlpha(0);
  // Beyond the last level this badge has no picture, but it stays hidden, since SwapLevels runs
  // only when a next level exists.
  ImageLvelUpTwo.Show(levels.CurLevelId + 1);
  ImageLvelUpTwo.SetActive(false);
  StartRoutine(Present());
}

Routine PanelPopAddExp::Present() {
  co_await BringInBar();
  FlyExp();
  // The first star needs 0.6 seconds to arrive, so the bar starts to fill while the stars are
  // still in flight.
  co_await Seconds(0.2);

  const LevelUpManager& levels = LevelUpManager::Instance();
  const int need = levels.GetNeedExpThisLevel();
  // With 80 of 100 and a gain of 50, reached is 130: the first bar runs from 80 to 100, the second
  // from 0 to 30. At most one rise is shown; a larger gain stops at the next level's full bar.
  const int reached = levels.GetCurLevelTotalExp() + mUIData.AddExp;
  co_await FillBar(levels.GetCurLevelTotalExp(), reached, need);
  if (reached >= need && !levels.IsHighestLevel()) {
    SwapLevels();
    const int next_need = levels.GetNeedExpNextLevel();
    // A need of 0 two levels on means that the table ends with the next level. That one is shown
    // full, as GetCurLevelTotalExp reports the highest level.
    const bool is_next_highest = levels.GetNeedExpNextTwoLevel() == 0;
    co_await FillBar(0, is_next_highest ? next_need : reached - need, next_need);
  }
  co_await Seconds(LINGER_SECONDS);
  CloseSelf();
}

Tween PanelPopAddExp::BringInBar() const {
  // The resting place has to be read before the badge is lifted, because it is the target of the
  // drop.
  const double badge_place = ImageLvelUpOne.LocalPosition().y;
  ImageLvelUpOne.SetLocalY(badge_place + BADGE_DROP);
  return Sequence(*this)
      .Wait(0.5)
      .Then(ObjBottomExp.ScaleTo(0.8, 0.4))
      .With(ObjBottomExp.LocalMoveYTo(-260, 0.4))
      .Then(ObjBottomExp.LocalMoveYTo(-240, 0.3))
      .With(ImageLvelUpOne.LocalMoveYTo(badge_place, 0.4))
      .With(ImageLvelUpOne.FadeTo(1, 0.4))
      .With(ObjMiddleSlider.FadeTo(1, 0.4))
      .With(ObjMiddleSlider.LocalMoveYTo(-18, 0.4))
      .Then(ObjMiddleSlider.LocalMoveYTo(-35, 0.2))
      .Then(ObjMiddleSlider.LocalMoveYTo(-30, 0.5));
}

void PanelPopAddExp::FlyExp() const {
  for (int index = 0; const Node& star : ObjExp.Children()) {
    // Each star has its own sequence, 0.08 seconds after the one before, so the third sets out at
    // 0.16 and lands at 0.76.
    Sequence(*this)
        .Wait(STAR_INTERVAL * index++)
        .Then(star.MoveTo(SliderBar.Position(), STAR_FLIGHT_SECONDS))
        .With(star.ScaleTo(0.6, STAR_FLIGHT_SECONDS))
        .Call([star] { star.SetActive(false); });
  }
  SoundManager::PlaySound(GSoundKey::AddExp);
  After(0.3, [] { SoundManager::PlaySound(GSoundKey::progress_bar); });
  After(1, [this] { TextAddExp.SetActive(false); });
}

Tween PanelPopAddExp::FillBar(int from, int to, int need) const {
  to = std::min(to, need);
  // The time follows the share of the bar that is filled, so the speed is the same for every
  // level: 80 to 100 of 100 takes 0.2 seconds. The lower bound of 1 avoids a division by zero for
  // a level without a need.
  const double seconds = WHOLE_BAR_SECONDS * (to - from) / std::max(1, need);
  return Tween::Value(*this, from, to, seconds, [this, need](double exp) { ShowExp(exp, need); }).SetEase(Ease::Linear);
}

void PanelPopAddExp::ShowExp(double exp, int need) const {
  SliderBar.Set("value", exp / std::max(1, need));
  TextExpPro.SetText(Format("{0}/{1}", static_cast<int>(exp), need));
}

void PanelPopAddExp::SwapLevels() const {
  TextLevelOne.LocalMoveYTo(69, 0.5);
  TextLevelOne.FadeTo(0, 0.5);
  TextLevelTwo.LocalMoveYTo(23, 0.5);
  TextLevelTwo.FadeTo(1, 0.5);
  ImageLvelUpOne.ScaleTo(0, 0.5);
  // Scaled to nothing before it is activated, so the badge does not flash up at full size before
  // it grows.
  ImageLvelUpTwo.SetScale(0);
  ImageLvelUpTwo.SetActive(true);
  Sequence(*this)
      .Then(ImageLvelUpTwo.ScaleTo(1.5, 0.3))
      .Call([this] {
        SoundManager::PlaySound(GSoundKey::level_up);
        node().Play("Sparks");
      })
      .Then(ImageLvelUpTwo.ScaleTo(0.9, 0.3))
      .Then(ImageLvelUpTwo.ScaleTo(1, 0.2));
}

}  // namespace solitaire

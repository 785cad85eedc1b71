/*
 * Builds the countdown as one tween sequence, which ends in TimeUp unless the continue button
 * kills it first.
 */
#include "game/screens/PanelPopCountDown.h"

#include "game/screens/PanelPopPause.h"

namespace solitaire {
namespace {

constexpr int FIRST_COUNT = 3;
constexpr double COUNT_SECONDS = 1.5;
constexpr double BIG_SCALE = 2;

}  // namespace

void PanelPopCountDown::OnInit() {
  OnButton(Find<Button>("BtnContinue"), [this] {
    // Without this the sequence could still reach TimeUp and open the pause panel.
    count_.Kill();
    CloseSelf();
  });

  const auto show = [this](int count) {
    TextCountDown.SetScale(1);
    TextCountDown.SetText(std::to_string(count));
  };
  show(FIRST_COUNT);
  const Sequence steps(*this);
  // Three steps of 1.5 seconds show 3, 2 and 1; the 0 is set right before TimeUp, after 4.5
  // seconds.
  for (int next = FIRST_COUNT - 1; next >= 0; --next) {
    steps.Then(TextCountDown.ScaleTo(BIG_SCALE, COUNT_SECONDS)).Call([show, next] { show(next); });
  }
  count_ = steps.Call([this] { TimeUp(); });
}

void PanelPopCountDown::OnLanguageChange() {
  UIExtension::LocalizationText(TextDes, GLanguageKey::COUNT_DOWN_DES);
  UIExtension::LocalizationText(TextContinue, GLanguageKey::PAUSE_CONTINUE);
}

void PanelPopCountDown::TimeUp() {
  Panels().Open<PanelPopPause>(UILevel::Top);
  CloseSelf();
}

}  // namespace solitaire

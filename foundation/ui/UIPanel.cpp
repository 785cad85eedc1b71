#include "foundation/ui/UIPanel.h"

#include "engine/storage/PreferenceStore.h"

namespace solitaire {
namespace {

constexpr double SHOW_FROM_Y = -375;
constexpr double HIDE_TO_Y = -1500;
constexpr double HIDE_FADE_SECONDS = 0.2;
constexpr double HIDE_SLIDE_SECONDS = 0.8;

}  // namespace

void UIPanel::Init() {
  Notices().On<EventLanguageChange>(*this, [this](const EventLanguageChange&) { OnLanguageChange(); });
  OnInit();
}

void UIPanel::Open() {
  OnOpen();
  if (Panels().Get(node().Name()) != this) return;  // it has closed itself
  OnLanguageChange();
  ShowAnimation();
}

void UIPanel::Close() {
  // Once it has faded out, the backdrop no longer keeps taps from the table.
  After(HIDE_FADE_SECONDS, [this] { node().SetInputEnabled(false); });
  HideAnimation([this] {
    if (const Action closed = std::exchange(mOnClosed, nullptr)) closed();
    node().SetActive(false);
    node().Destroy();
    OnClose();
    // A closed panel is a quiet moment, and what it paid or settled leaves the log for the file.
    Prefs().RequestCheckpoint();
  });
}

void UIPanel::ShowAnimation() {
  if (!UseAnimation || !UIBase) return;
  node().SetAlpha(0);
  UIBase.SetLocalY(SHOW_FROM_Y);
  animation_.Kill();
  animation_ = Sequence(*this)
                   .Then(node().FadeTo(1, AniTime))
                   .With(UIBase.LocalMoveYTo(0, AniTime).SetEase(Ease::OutBack))
                   .Call([this] { ShowAnimationComplete(); });
}

void UIPanel::HideAnimation(Action callback) {
  if (!UseAnimation || !UIBase) return callback();
  animation_.Kill();
  // The body slides for as long as it can be seen. Unseen, its motion would still have every frame drawn.
  const double seen_until_y = Lerp(UIBase.LocalPosition().y, HIDE_TO_Y, HIDE_FADE_SECONDS / HIDE_SLIDE_SECONDS);
  animation_ = Sequence(*this)
                   .Then(node().FadeTo(0, HIDE_FADE_SECONDS).SetEase(Ease::Linear))
                   .With(UIBase.LocalMoveYTo(seen_until_y, HIDE_FADE_SECONDS).SetEase(Ease::Linear))
                   .Call([this] { node().SetActive(false); })
                   .Wait(HIDE_SLIDE_SECONDS - HIDE_FADE_SECONDS)
                   .Call(std::move(callback));
}

void UIPanel::OnButton(const Button& button, Action action) {
  button.OnClick(*this, [action = std::move(action)] {
    SoundManager::PlaySound(GSoundKey::ButtonClick);
    action();
  });
}

}  // namespace solitaire

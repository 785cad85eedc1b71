/*
 * Shows two kinds of message, each with one view that is built when needed, reused while it is
 * still up, and destroyed at the end of its sequence.
 */
#include "foundation/ui/ToastSystem.h"

#include "engine/panels/PanelKit.h"
#include "engine/scene/Widgets.h"

namespace solitaire {
namespace {

// Answers the part of the view that shows the message, building the view if there is none.
Node Show(Node& view, UILevel level, std::string_view part) {
  if (!view) view = PanelKit::Place("toastprefab", level);
  // A reused view may still be fading, and the old sequence would remove it under the new message.
  view.KillTweens();
  Node body = view.Find(part);
  body.SetActive(true);
  body.SetAlpha(1);
  return body;
}

Action Remover(Node& view) {
  // The member is emptied before the view is destroyed, so the next Show builds a new one.
  return [&view] { std::exchange(view, {}).Destroy(); };
}

}  // namespace

void ToastSystem::ShowToast(std::string_view msg, double linger) {
  const Node body = Show(_toast, UILevel::Top, "ImgToast");
  body.Find<Text>("TextMessage").SetText(msg);
  body.SetLocalPosition({0, 200});
  Sequence(_toast.Life())
      .Wait(linger)
      .Then(body.FadeTo(0, 1).SetDelay(1))
      .With(body.LocalMoveYTo(0, 1.5).SetDelay(0.8))
      .Call(Remover(_toast));
}

void ToastSystem::ShowToastHint(std::string_view msg) {
  const Node body = Show(_hintToast, UILevel::AbovePage, "ImgToastHint");
  body.Find<Text>("TextMessageHint").SetMarkup(msg);
  Sequence(_hintToast.Life()).Wait(1.5).Then(body.FadeTo(0, 0.01)).Call(Remover(_hintToast));
}

// This only makes the hint transparent; its sequence still removes it, and Show sets the alpha
// back to 1.
void ToastSystem::HideHintToast() const { _hintToast.TryFind("ImgToastHint").SetAlpha(0); }

}  // namespace solitaire

// The base of every screen. A panel says only what is particular to it; PanelPopQuit is a small example.
//
// Its life: OnInit once; at every opening OnOpen, OnLanguageChange and the opening animation; OnLanguageChange again
// whenever the language changes; after the closing animation the OnClosed callback and OnClose; then its destructor at
// the end of that frame. Its listeners, timers, routines and tweens end with it.
#pragma once

#include "engine/panels/PanelKit.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/events/GEvent.h"
#include "foundation/l10n/LanguageManager.h"

namespace solitaire {

class UIPanel : public KitPanel {
 public:
  using KitPanel::KitPanel;

  void CloseSelf() { Panels().Close(this); }
  // Runs once, when the closing animation is over. A second call replaces the first.
  void OnClosed(Action callback) { mOnClosed = std::move(callback); }

 protected:
  virtual void OnInit() {}
  // `mUIData` holds the record of this opening.
  virtual void OnOpen() {}
  virtual void OnLanguageChange() {}
  virtual void OnClose() {}

  virtual void ShowAnimation();
  virtual void ShowAnimationComplete() {}
  virtual void HideAnimation(Action callback);

  // The usual button: it clicks, then acts.
  void OnButton(const Button& button, Action action);
  // The close button of a Dialog.
  void BindCloseButton() {
    OnButton(Find<Button>("BtnClose"), [this] { CloseSelf(); });
  }

  bool UseAnimation = node().GetBool("useAnimation");
  // The body that slides in and out; a template need not have one.
  Node UIBase = node().TryFind("PanelBase/ImgBaseUI");
  double AniTime = 0.375;

 private:
  void Init() final;
  void Open() final;
  void Close() final;

  Action mOnClosed;
  Tween animation_;
};

template <typename Record>
class Panel : public UIPanel {
 public:
  using Data = Record;
  using UIPanel::UIPanel;

  Data mUIData;
};

}  // namespace solitaire

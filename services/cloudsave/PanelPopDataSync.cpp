/*
 * Spins an image and, after a short wait, runs the callback that the opener gave. Closing the
 * panel when the work ends is left to others; only the player's cancel closes it from here.
 */
#include "services/cloudsave/PanelPopDataSync.h"

#include "foundation/util/Util.h"

namespace solitaire {
namespace {

constexpr double SECONDS_PER_TURN = 1;
constexpr double SECONDS_BEFORE_CALL = 1;

}  // namespace

void PanelPopDataSync::OnInit() {
  OnButton(BtnClose, [this] { Cancel(); });
  OnButton(BtnBaseCancel.btn, [this] { Cancel(); });
}

void PanelPopDataSync::OnOpen() {
  BtnClose.SetActive(mUIData._isShowCancel);
  BtnBaseCancel.node().SetActive(mUIData._isShowCancel);

  // The turning loops for ever, so an earlier one must end before a new one starts from angle 0.
  ImgSyncing.KillTweens();
  ImgSyncing.SetRotation(0);
  ImgSyncing.RotateTo(-360, SECONDS_PER_TURN).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);

  // Drops a wait left from an earlier opening, which would otherwise run the callback too.
  call_.Cancel();
  call_ = Util::Delay(*this, SECONDS_BEFORE_CALL, [this] { Call(); });
}

void PanelPopDataSync::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::DATA_MIGRATION_DATA_SYNC_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::DATA_MIGRATION_DATA_SYNC_DES);
  BtnBaseCancel.LocalizationText(GLanguageKey::COMMON_CANCEL);
}

void PanelPopDataSync::Call() const { ActionExtension::SafeInvoke(mUIData._showCallback); }

// A press within the first second stops the callback from running at all; after that, only the
// event tells the others of the cancel.
void PanelPopDataSync::Cancel() {
  call_.Cancel();
  Events().Send(GEvent::Data_Sync_Cacenl_Click);
  CloseSelf();
}

}  // namespace solitaire

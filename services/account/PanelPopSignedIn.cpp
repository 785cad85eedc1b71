/*
 * Passes a button press to LoginManager together with a callback that remembers the provider. On
 * success that callback announces the change, closes the panel, and only then hands over to the
 * cloud-save flow.
 */
#include "services/account/PanelPopSignedIn.h"

#include "foundation/native/PlatformUtil.h"
#include "foundation/ui/ToastSystem.h"
#include "services/account/LoginManager.h"
#include "services/cloudsave/SyncDataManager.h"
#include "services/cloudsave/SyncProcessManager.h"

namespace solitaire {
namespace {

constexpr int FIRST_SYSTEM_WITH_APPLE_SIGN_IN = 13;

}  // namespace

void PanelPopSignedIn::OnInit() {
  BindCloseButton();
  const auto answer_for = [this](AccountType type) {
    return Guard([this, type](bool isSuccess) { OnSignedIn(isSuccess, type); });
  };
  // The handlers capture by copy because answer_for is a local of OnInit and is gone by the time a
  // button is pressed.
  OnButton(BtnSignWithFb.btn, [=] { LoginManager::Instance().LoginFb(answer_for(AccountType::Facebook)); });
  OnButton(BtnSignWithApple.btn, [=] { LoginManager::Instance().LoginApple(answer_for(AccountType::Apple)); });
  BtnSignWithApple.node().SetActive(PlatformUtil::IsHighVersion(FIRST_SYSTEM_WITH_APPLE_SIGN_IN));
}

void PanelPopSignedIn::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::FB_SIGNED_IN_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::FB_SIGNED_IN_DES);
  BtnSignWithFb.LocalizationText(GLanguageKey::FB_SIGNED_IN_BTN);
  BtnSignWithApple.LocalizationText(GLanguageKey::APPLE_SIGNED_IN_BTN);
}

void PanelPopSignedIn::OnSignedIn(bool isSuccess, AccountType type) {
  // A failed or cancelled sign-in leaves the panel open, so the player can try again.
  if (!isSuccess) return;
  Events().Send(GEvent::Third_Part_Logined_State_Change);
  CloseSelf();
  SyncProcessManager::Instance().LoginThirdPartCallback(true);
  // LoginManager stores the id before reporting success, so an id missing at this point means the
  // sign-in did not last, and the toast says so for that provider.
  if (SyncDataManager::Instance().IsNullAccountUserId(type)) {
    ToastSystem::Instance().ShowToast(
        Localize(type == AccountType::Apple ? GLanguageKey::APPLE_SIGNED_IN_FAILED : GLanguageKey::FB_SIGN_ID_FAILED));
  }
}

}  // namespace solitaire

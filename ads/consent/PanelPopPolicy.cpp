/*
 * Shows the policy prompt: the two links open the configured pages and leave the panel open, and
 * the OK button stores the acceptance before closing it.
 */
#include "ads/consent/PanelPopPolicy.h"

#include "engine/native/SystemShell.h"
#include "foundation/config/GameConfig.h"
#include "foundation/prefs/Contains.h"

namespace solitaire {

void PanelPopPolicy::OnInit() {
  OnButton(TextTerms, [] { System().OpenUrl(GameConfig::Instance().URL_Terms); });
  OnButton(TextPrivacyPolicy, [] { System().OpenUrl(GameConfig::Instance().URL_Privacy); });
  BtnOk.btn.OnClick(*this, [this] {
    Contains::IsAcceptPolicy.Set(true);
    CloseSelf();
  });
}

void PanelPopPolicy::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::PRIVACY_POLICY_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::PRIVACY_POLICY_DES);
  // Both links are buttons, so their wording goes to the child text named Title.
  UIExtension::LocalizationText(TextTerms.Find<Text>("Title"), GLanguageKey::PRIVACY_POLICY_TERMS_OF_SERVICES);
  UIExtension::LocalizationText(TextPrivacyPolicy.Find<Text>("Title"), GLanguageKey::PRIVACY_POLICY_PRIVACY_POLICY);
  BtnOk.LocalizationText(GLanguageKey::PRIVACY_POLICY_OK);
}

}  // namespace solitaire

/*
 * Ties each link to an address that is read from GameConfig at the press, and writes the texts
 * anew when the language changes. The consent link calls the ad manager instead, and each opening
 * decides whether it is shown.
 */
#include "table/screens/PanelPopAbout.h"

#include "ads/policy/AdManager.h"
#include "engine/native/SystemShell.h"
#include "foundation/config/GEnum.h"
#include "foundation/config/GameConfig.h"

namespace solitaire {
namespace {

constexpr int CAPTION_SIZE = 40;
constexpr int RUSSIAN_CAPTION_SIZE = 35;

Text CaptionOf(const Button& link) { return link.Find<Text>("Title"); }

}  // namespace

void PanelPopAbout::OnInit() {
  BindCloseButton();
  OnButton(TextTerms, [] { System().OpenUrl(GameConfig::Instance().URL_Terms); });
  OnButton(TextPrivacyPolicy, [] { System().OpenUrl(GameConfig::Instance().URL_Privacy); });
  OnButton(TxtUpgrade, [] { System().OpenUrl(GameConfig::Instance().URL_STORE); });
  OnButton(TxtPrivacySetting, [] { AdManager::Instance().ShouldShowConsentDialog(true); });
}

void PanelPopAbout::OnOpen() {
  // Asked at every opening, so the link follows the ad manager's present answer on whether the
  // GDPR applies.
  TxtPrivacySetting.SetActive(AdManager::Instance().IsSubjectToGdpr());
  InitFontSize();
}

void PanelPopAbout::OnLanguageChange() {
  std::string version = System().AppVersion();
  // The dots are dropped for display: 1.20.3 reads v1203.
  std::erase(version, '.');
  UIExtension::LocalizationText(TextTitle, GLanguageKey::ABOUT_TITLE);
  TextDes.SetText(Localize(GLanguageKey::ABOUT_PACKAGE_NAME) + " v" + version);
  UIExtension::LocalizationText(CaptionOf(TextTerms), GLanguageKey::ABOUT_TERMS_OF_SERVICE);
  UIExtension::LocalizationText(CaptionOf(TextPrivacyPolicy), GLanguageKey::ABOUT_PRIVACY_POLICY);
  UIExtension::LocalizationText(CaptionOf(TxtPrivacySetting), GLanguageKey::ABOUT_PRIVACY_SETTING);
  UIExtension::LocalizationText(CaptionOf(TxtUpgrade), GLanguageKey::ABOUT_VERSION_UPDATE);
}

void PanelPopAbout::InitFontSize() const {
  const auto language = static_cast<GEnum::LanguageKey>(LanguageManager::Instance().CurrentLanguage());
  // The size is set for every language, not just Russian; otherwise a panel opened again after a
  // change from Russian would keep 35.
  CaptionOf(TextPrivacyPolicy)
      .Set("size", language == GEnum::LanguageKey::Russian ? RUSSIAN_CAPTION_SIZE : CAPTION_SIZE);
}

}  // namespace solitaire

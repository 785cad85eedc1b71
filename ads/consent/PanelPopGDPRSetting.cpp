/*
 * Lets the player switch personalised ads on or off and read the privacy pages. The switch works
 * on a copy of the stored choice, which Save writes back, passes to the ad SDK and records as the
 * answer, while Back drops it.
 */
#include "ads/consent/PanelPopGDPRSetting.h"

#include "ads/consent/Consent.h"
#include "ads/consent/PanelPopGDPR.h"
#include "ads/policy/AdManager.h"
#include "engine/native/SystemShell.h"
#include "foundation/config/GameConfig.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {
namespace {

constexpr int PARTNER_COUNT = 19;
constexpr double BANNER_DELAY = 1;

}  // namespace

void PanelPopGDPRSetting::OnInit() {
  OnButton(Find<Button>("BtnBack"), [this] { OnBtnBackClick(); });
  OnButton(Find<Button>("BtnSave"), [this] { OnBtnSaveClick(); });
  OnButton(BtnToggle, [this] {
    _isSelect = !_isSelect;
    SetData();
  });
  OnButton(Find<Button>("BtnPrivacy"), [] { System().OpenUrl(GameConfig::Instance().URL_Privacy); });
  // Each partner is a section of the one configured page.
  for (int partner = 1; partner <= PARTNER_COUNT; ++partner) {
    // Partner 3, for example, binds the button Content/Partner3 to the partners page at its
    // #partner-3 section.
    OnButton(Find<Button>(Format("Content/Partner{0}", partner)),
             [partner] { System().OpenUrl(Format("{0}#partner-{1}", GameConfig::Instance().URL_Partners, partner)); });
  }

  _isSelect = Consent::IsPersonalizedAdvertising.Get();
  SetData();
  AnalyticManager::Instance().LogEvent(GAnalyticKey::show_sdk_consent_option);
  if (!Consent::IsShowedDialogGDPR.Get()) return;
  AnalyticManager::Instance().LogEvent(GAnalyticKey::consent_gdpr_reprompt);
}

void PanelPopGDPRSetting::SetData() const { BtnToggle.Set("checked", _isSelect); }

void PanelPopGDPRSetting::OnBtnSaveClick() {
  AdManager& ads = AdManager::Instance();
  Consent::IsPersonalizedAdvertising.Set(_isSelect);
  ads.SetHasUserConsent(_isSelect);
  Consent::RecordAnswer(_isSelect);
  AnalyticManager::Instance().LogEvent(_isSelect ? GAnalyticKey::click_sdk_consent_save_accept
                                                 : GAnalyticKey::click_sdk_consent_save_reject);
  CloseSelf();
  if (!Panels().IsOpen<PanelPopGDPR>()) return;
  Panels().Close<PanelPopGDPR>();
  // The timer runs on the ad manager and the lambda captures nothing else, because this panel has
  // already closed itself when it fires.
  ads.After(BANNER_DELAY, [&ads] { ads.ShowBanner(); });  // both panels are gone by then
}

void PanelPopGDPRSetting::OnBtnBackClick() {
  CloseSelf();
  // With the first prompt still open the banner would be refused; accepting that prompt asks for
  // it instead.
  if (!Panels().IsOpen<PanelPopGDPR>()) AdManager::Instance().ShowBanner();
}

}  // namespace solitaire

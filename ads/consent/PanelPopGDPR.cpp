/*
 * Runs the first consent prompt. Accepting records whatever personalisation choice is stored,
 * which is true until the settings panel saves another, then closes the prompt and asks for the
 * banner.
 */
#include "ads/consent/PanelPopGDPR.h"

#include "ads/consent/Consent.h"
#include "ads/consent/PanelPopGDPRSetting.h"
#include "ads/policy/AdManager.h"
#include "foundation/log/RuvoLog.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {

void PanelPopGDPR::OnInit() {
  OnButton(Find<Button>("BtnBase"), [this] { OnBtnAcceptClick(); });
  OnButton(Find<Button>("BtnLearnMore"), [] { Panels().Open<PanelPopGDPRSetting>(); });
}

void PanelPopGDPR::OnOpen() {
  if (Consent::IsShowedDialogGDPR.Get()) return;
  AnalyticManager::Instance().LogEvent(GAnalyticKey::show_sdk_consent_privacy);
}

void PanelPopGDPR::OnBtnAcceptClick() {
  const bool is_personalized = Consent::IsPersonalizedAdvertising.Get();
  if (!is_personalized) RuvoLog::Log(*this, "GDPR ", " false");
  Consent::RecordAnswer(is_personalized);
  AnalyticManager::Instance().LogEvent(GAnalyticKey::click_sdk_consent_accept);
  CloseSelf();
  // ShowBanner does nothing while a consent panel is open, so the close has to come first.
  AdManager::Instance().ShowBanner();
}

}  // namespace solitaire

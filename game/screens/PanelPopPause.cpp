/*
 * Keeps the sound toggle in step with the stored setting: a press stores the new value and sends
 * an event, and the handler of that event redraws the toggle. Opening and closing the panel mirror
 * each other in the ads that they show and hide.
 */
#include "game/screens/PanelPopPause.h"

#include "ads/policy/AdManager.h"
#include "foundation/prefs/Contains.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {

void PanelPopPause::OnInit() {
  OnButton(BtnContinue.btn, [this] {
    AnalyticManager::Instance().LogEvent(GAnalyticKey::paused_page_start_click);
    CloseSelf();
  });
  OnButton(ImgSoundToggle, [] {
    Contains::IsSoundOn.Set(!Contains::IsSoundOn.Get());
    Events().Send(GEvent::Sound_Setting_State_Change);
  });
  Events().On(*this, GEvent::Sound_Setting_State_Change, &PanelPopPause::OnSoundSettingStateChange);
}

void PanelPopPause::OnOpen() {
  // Draws the toggle once without the event, which a press sends only after changing the setting.
  OnSoundSettingStateChange();
  AdManager::Instance().HideBanner();
  AdManager::Instance().ShowMrec();
  AnalyticManager::Instance().LogEvent(GAnalyticKey::paused_page_show);
}

void PanelPopPause::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::PAUSE_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::PAUSE_GAME_PROCESS_RESERVED);
  UIExtension::LocalizationText(TextSound, GLanguageKey::SETTING_SOUND);
  BtnContinue.LocalizationText(GLanguageKey::PAUSE_CONTINUE);
}

// Gives back what OnOpen took: without it the MRec would stay and the banner remain hidden.
void PanelPopPause::OnClose() {
  AdManager::Instance().HideMrec();
  AdManager::Instance().ShowBanner();
}

void PanelPopPause::OnSoundSettingStateChange() { ImgSoundToggle.Set("checked", Contains::IsSoundOn.Get()); }

}  // namespace solitaire

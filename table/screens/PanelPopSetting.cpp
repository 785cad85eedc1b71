/*
 * Binds the rows of the settings screen to preferences, panels and services. Each row is made
 * through AddRow, which records its title key, and OnLanguageChange later writes all the titles in
 * one pass. A plain switch stores its preference and then runs a follow-up; the three-card switch
 * stores nothing until a dialog has been answered. Rows whose text or state changes later are also
 * kept as pointers, which the two Bind methods fill and the other methods use without a check.
 */
#include "table/screens/PanelPopSetting.h"

#include "ads/policy/AdManager.h"
#include "engine/native/SystemShell.h"
#include "foundation/config/GameConfig.h"
#include "foundation/native/PlatformUtil.h"
#include "foundation/ui/ToastSystem.h"
#include "foundation/util/Util.h"
#include "game/flow/GameManager.h"
#include "game/flow/IQManager.h"
#include "game/screens/PanelPopConfirmation.h"
#include "game/screens/PanelPopQuit.h"
#include "game/stats/PanelPopStatistics.h"
#include "progression/themes/PanelPopSkin.h"
#include "services/account/LoginManager.h"
#include "services/account/PanelPopSignedIn.h"
#include "services/cloudsave/SyncDataManager.h"
#include "services/cloudsave/SyncProcessManager.h"
#include "services/feedback/PanelPopFeedback.h"
#include "table/effects/HintCardsController.h"
#include "table/screens/LanguageFlag.h"
#include "table/screens/PanelPopAbout.h"
#include "table/screens/PanelPopChangeScoreMode.h"
#include "table/screens/PanelPopHowToPlay.h"
#include "table/screens/PanelPopLanguage.h"

namespace solitaire {
namespace {

// Turns a panel type into a plain function that can be handed over as a row's action. It passes no
// data, so the panel opens with its defaults.
template <typename T>
void OpenPopUp() {
  Panels().Open<T>();
}

void OnToggleLeftHandModeClick(bool is_on) {
  // The row speaks of the left hand and the preference of the right, so the value is turned round:
  // switch on stores false. BindSwitches turns it round again when it sets the switch.
  Contains::IsRightHanded.Set(!is_on);
  Events().Send(GEvent::Update_Portrait);
}

void OnShareClick() {
  // Coming back from the share sheet is no reason to pause.
  GameManager::Instance().SetAppPauseByUser(true);
  const bool is_copied = PlatformUtil::ShareWithText(
      Format("A classic solitaire card game， let's play together！\"{0}\"", GameConfig::Instance().URL_STORE));
  // A copied link means that no share sheet took over, so the pause flag set above is taken back
  // at once and a toast tells the player what happened.
  if (!is_copied) return;
  GameManager::Instance().SetAppPauseByUser(false);
  ToastSystem::Instance().ShowToast(Localize(GLanguageKey::TOAST_LINK_COPIED));
}

void OnBtnFBloginClick() {
  // Without an account there is nothing to sync, so the sign-in panel comes first; with one, the
  // same row leads to the sync dialog.
  if (SyncDataManager::Instance().GetCurLoginedAccountType() == AccountType::None) return OpenPopUp<PanelPopSignedIn>();
  SyncProcessManager::Instance().ShowDataSyncDialog();
}

}  // namespace

void PanelPopSetting::OnInit() {
  BindCloseButton();
  // Both Bind methods must run before the events below are hooked up and before the first
  // OnLanguageChange, since those handlers use the row pointers set here.
  BindSwitches();
  BindLinks();
  Events().On(*this, GEvent::On_Score_Mode_Updata, &PanelPopSetting::SetScoreModeDesText);
  Events().On(*this, GEvent::Third_Part_Logined_State_Change, &PanelPopSetting::OnThirdPartLoginStateChanged);
  Events().On(*this, GEvent::Data_Sync_Delete_Account_Success, [this] { CloseSelf(); });
}

void PanelPopSetting::BindSwitches() {
  using namespace GLanguageKey;
  // Uses the overload with a bool, not the one with a preference, so a tap does not store anything
  // by itself. The new value is ignored because the handler works from the stored one.
  SettingItemThreeCards = &AddSwitch("SettingItemThreeCards", SETTING_THREE_CARDS, Contains::IsThreeCardMode.Get(),
                                     [this](bool /*is_on*/) { OnToggleThreeModeClick(); });
  AddSwitch("SettingItemLeftHandMode", SETTING_LEFT_HAND_MODE, !Contains::IsRightHanded.Get(),
            OnToggleLeftHandModeClick);
  AddSwitch("SettingItemShowMoveTime", SETTING_SHOW_MOVETIME, Contains::IsShowMoveTime,
            [] { Events().Send(GEvent::Setting_State_Show_MoveTime); });
  AddSwitch("SettingItemSkipCollectAni", SETTING_SKIP_WINNING_ANIMATION, Contains::IsSkipCollectAni);
  AddSwitch("SettingItemAutoHint", SETTING_AUTO_HINT, Contains::IsAutoHint,
            [] { HintCardsController::Instance().ResetAutoHint(); });
  AddSwitch("SettingItemAutoHideToolbar", SETTING_AUTO_HIDE_TOOLBAR, Contains::IsAutoHideToolbar);
  // The row is bound like the others but hidden, and its title key is empty.
  AddSwitch("SettingItemVibration", {}, Contains::IsVibrationOn).node().SetActive(false);

  // The pause screen has a sound switch too.
  Toggle& sound = AddSwitch("SettingItemSound", SETTING_SOUND, Contains::IsSoundOn, [] {
                    Events().Send(GEvent::Sound_Setting_State_Change);
                  }).ImgSwitch;
  // A change made elsewhere reaches this switch through the event. A tap here comes back the same
  // way, but the preference was stored before the event was sent, so SetIsOn asks for the state
  // the switch already has and the round ends.
  Events().On(*this, GEvent::Sound_Setting_State_Change, [&sound] { sound.SetIsOn(Contains::IsSoundOn.Get()); });

  SettingItem& iq_mode = AddSwitch("SettingItemEnableIQMode", SETTING_ENABLE_IQ_MODE, Contains::IsIQMode,
                                   [] { IQManager::Instance().UpdateIQModeState(); });
  // Must follow AddSwitch, because MarkAsNew reads the state that AddSwitch has just given the
  // switch.
  MarkAsNew(iq_mode, Contains::IsUserSettedIQMode);
  SettingItemEureka = &AddSwitch("SettingItemEureka", SETTING_EUREKA, Contains::Eureka);
  MarkAsNew(*SettingItemEureka, Contains::IsUserSettedEurekaMode);
}

void PanelPopSetting::BindLinks() {
  using namespace GLanguageKey;
  AddLink("SettingItemStatistics", SETTING_STATISTICS, OpenPopUp<PanelPopStatistics>);
  AddLink("SettingItemThemes", SETTING_THEMES, OpenPopUp<PanelPopSkin>);
  SettingItemScoringStandard =
      &AddLink("SettingItemScoringStandard", SETTING_SCORE_STANDARD, OpenPopUp<PanelPopChangeScoreMode>);
  SettingItemLanguage = &AddLink("SettingItemLanguage", SETTING_LANGUAGE, OpenPopUp<PanelPopLanguage>);
  AddLink("SettingItemHowToPlay", SETTING_HOW_TO_PLAY, OpenPopUp<PanelPopHowToPlay>);
  AddLink("SettingItemAbout", SETTING_ABOUT, OpenPopUp<PanelPopAbout>);
  AddLink("SettingItemPrivacy", SETTING_PRIVACY, [] { AdManager::Instance().ShouldShowConsentDialog(true); });
  AddLink("SettingItemFacebook", SETTING_FACEBOOK, [] { System().OpenUrl(GameConfig::Instance().URL_FACEBOOK_LIKE); });
  AddLink("SettingItemContactUs", RATE_FEEDBACK_TITLE, OpenPopUp<PanelPopFeedback>);
  AddLink("SettingItemShare", SETTING_SHARE, OnShareClick);
  AddLink("SettingItemExit", SETTING_EXIT, OpenPopUp<PanelPopQuit>);
  SettingItemFacebookLogIn = &AddLink("SettingItemFacebookLogIn", SETTING_FB_SIGN_IN, OnBtnFBloginClick);
  // Hidden but still in rows_, so its texts are kept up to date like those of the visible rows.
  SettingItemFacebookLogIn->node().SetActive(false);
}

SettingItem& PanelPopSetting::AddRow(std::string_view name, std::string_view title_key) {
  auto& item = Attach<SettingItem>(name);
  // Keeps a view of the key, not a copy, so the key must outlive the panel; constants do. No title
  // is written here, so a row made without AddRow would stay out of the pass in OnLanguageChange.
  rows_.push_back({&item, title_key});
  return item;
}

SettingItem& PanelPopSetting::AddLink(std::string_view name, std::string_view title_key, Action action) {
  SettingItem& item = AddRow(name, title_key);
  OnButton(item.btn, std::move(action));
  return item;
}

SettingItem& PanelPopSetting::AddSwitch(std::string_view name, std::string_view title_key, bool is_on,
                                        std::function<void(bool)> on_change) {
  SettingItem& item = AddRow(name, title_key);
  // Set without notifying, so that showing the stored state does not count as a tap, with its
  // click sound and its change handler.
  item.ImgSwitch.SetIsOnWithoutNotify(is_on);
  item.ImgSwitch.ValueChanged.Connect(*this, [on_change = std::move(on_change)](bool on) {
    SoundManager::PlaySound(GSoundKey::ButtonClick);
    on_change(on);
  });
  return item;
}

SettingItem& PanelPopSetting::AddSwitch(std::string_view name, std::string_view title_key,
                                        Contains::BoolProperty preference, Action after) {
  // Hands over to the other overload with a handler that stores first and runs the follow-up
  // second, so whoever is told reads the new value. The follow-up may be empty, as for the toolbar
  // row, hence SafeInvoke rather than a direct call.
  return AddSwitch(name, title_key, preference.Get(), [preference, after = std::move(after)](bool on) {
    preference.Set(on);
    ActionExtension::SafeInvoke(after);
  });
}

void PanelPopSetting::MarkAsNew(SettingItem& item, Contains::BoolProperty was_touched) {
  // A feature that is already on counts as known. So the badge shows only for a switch that is off
  // and was never touched; one that is on stores the flag and hides the badge at once.
  if (item.ImgSwitch.IsOn()) was_touched.Set(true);
  item.NewBadge.SetActive(!was_touched.Get());
  // Added beside the switch's own handler, not in its place. Either direction counts as a touch,
  // and since the flag is stored the badge does not return.
  item.ImgSwitch.ValueChanged.Connect(*this, [&item, was_touched](bool /*on*/) {
    was_touched.Set(true);
    item.NewBadge.SetActive(false);
  });
}

void PanelPopSetting::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::SETTING_TITLE);
  for (const Row& row : rows_) row.item->SetContentKey(row.title_key);
  // The loop gives each row its title alone. The Eureka, scoring and sign-in rows have a second
  // text as well, so their calls have to come after it.
  SettingItemEureka->SetContentKey(GLanguageKey::SETTING_EUREKA, GLanguageKey::SETTING_EUREKA_DES);
  SetScoreModeDesText();
  node().Set("newText", Localize(GLanguageKey::SETTING_NEW));
  SettingItemLanguage->node().Set("icon", LanguageFlag(Contains::LanguageUse.Get()));
  OnThirdPartLoginStateChanged();
}

// The switch has already flipped on screen when this runs, while the preference still holds the
// old value. Say it held false: the switch shows on and the dialog opens. Keeping turns the switch
// back to off; changing stores true and starts a new game.
void PanelPopSetting::OnToggleThreeModeClick() {
  const bool old = Contains::IsThreeCardMode.Get();
  // Without notifying, or putting the switch back would count as another flip and open the dialog
  // again.
  const Action keep = Guard([this, old] { SettingItemThreeCards->ImgSwitch.SetIsOnWithoutNotify(old); });
  // Captures only the old value, not this, because it closes the settings panel and then goes on.
  // The preference is stored before StartGame, so the new deal comes under the new rule.
  const Action change = [old] {
    Contains::IsThreeCardMode.Set(!old);
    Panels().Close<PanelPopSetting>();
    Contains::TrySetTotalRandomReply(true);
    GameManager::Instance().StartGame(0);
  };
  // Mind the sides: Yes keeps the present mode and No changes it. Dismissing the dialog counts as
  // keeping, so the switch never stays out of step with the preference.
  Panels().Open<PanelPopConfirmation>({.confirmationType = ConfirmationType::ThreeCardMode,
                                       .OnYesComplete = keep,
                                       .OnNoComplete = change,
                                       .OnCloseComplete = keep});
}

void PanelPopSetting::SetScoreModeDesText() {
  const auto& names = PanelPopChangeScoreMode::MODE_NAME_KEYS;
  const int mode = Contains::ScoreMode.Get();
  // A stored mode outside the list leaves the row's text as it is instead of reading past the
  // names. The signed size lets the comparison work with an int.
  if (mode < 0 || mode >= std::ssize(names)) return;
  SettingItemScoringStandard->SetContentKey(GLanguageKey::SETTING_SCORE_STANDARD, names.at(mode));
}

void PanelPopSetting::OnThirdPartLoginStateChanged() {
  Find("ImgFacebookLoged").SetActive(LoginManager::Instance().IsLoggedInFb());
  Find("ImgAppleLoged").SetActive(LoginManager::Instance().IsLoggedInApple());
  SettingItemFacebookLogIn->SetContentKey(GLanguageKey::SETTING_FB_SIGN_IN, GLanguageKey::SETTING_FB_SIGNED_IN_DES);
}

}  // namespace solitaire

/*
 * Leads one button through its presses with two flags. The first press asks for the permission and
 * starts to listen for a change of the pause state, which turns the label into OK. A later press
 * pays if the permission is there and closes the panel if it is not. Each opening clears both
 * flags and so starts over.
 */
#include "table/screens/PanelPopNotification.h"

#include "foundation/native/PlatformUtil.h"
#include "foundation/wallet/ItemTool.h"

namespace solitaire {
namespace {

constexpr int REWARD_COINS = 300;

}  // namespace

void PanelPopNotification::OnInit() {
  BindCloseButton();
  BtnGrant.btn.OnClick(*this, [this] { OnBtnGrantClick(); });
  Find<Text>("TextReward").SetText(Format("+{0}", REWARD_COINS));
}

void PanelPopNotification::OnOpen() {
  _wasClick = false;
  _wasReward = false;
}

void PanelPopNotification::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::NOTIFICATION_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::NOTIFICATION_DES);
  BtnGrant.LocalizationText(GLanguageKey::NOTIFICATION_GRANT);
}

void PanelPopNotification::OnBtnGrantClick() {
  // After the payment has begun the panel stays up until the coin callback closes it; without this
  // line another tap in that time would pay 300 coins again.
  if (_wasReward) return;
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  if (!_wasClick) {
    _wasClick = true;
    // Listens before asking, so that a pause caused by the system's dialog cannot slip by.
    Events().On(*this, GEvent::Application_Pause_State_Change, &PanelPopNotification::OnApplicationPauseStateChange);
    PlatformUtil::CleanNotification();
    PlatformUtil::RequestNotificationPermission();
  } else if (PlatformUtil::HaveNotificatoinLimits()) {
    // A true answer counts as permission granted. The flag is set before the coins are given, so
    // the guard above already holds while they arrive.
    _wasReward = true;
    ItemTool::GetConsumableItem(GEnum::ItemType::Coin, REWARD_COINS, true, Guard([this] { CloseSelf(); }));
  } else {
    CloseSelf();
  }
}

void PanelPopNotification::OnApplicationPauseStateChange() {
  Events().Off(*this, GEvent::Application_Pause_State_Change);
  BtnGrant.LocalizationText(GLanguageKey::COMMON_OK);
}

}  // namespace solitaire

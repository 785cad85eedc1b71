/*
 * Clears the stored account of the provider in use once the player confirms, then announces the
 * change and closes both this panel and the data-migration panel.
 */
#include "services/account/PanelPopLogout.h"

#include "services/account/LoginManager.h"
#include "services/cloudsave/PanelPopDataMigration.h"
#include "services/cloudsave/SyncDataManager.h"

namespace solitaire {

void PanelPopLogout::OnInit() {
  BindCloseButton();
  OnButton(BtnCancel.btn, [this] { CloseSelf(); });
  OnButton(BtnYes.btn, [this] { LogOut(); });
}

void PanelPopLogout::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::LOG_OUT_TITLE);
  UIExtension::LocalizationText(TextInfo, GLanguageKey::LOG_OUT_DES);
  BtnYes.LocalizationText(GLanguageKey::COMMON_OK);
  BtnCancel.LocalizationText(GLanguageKey::COMMON_CANCEL);
}

void PanelPopLogout::LogOut() {
  const AccountType account = SyncDataManager::Instance().GetCurLoginedAccountType();
  if (account == AccountType::Apple) LoginManager::Instance().LogOutApple();
  if (account == AccountType::Facebook) LoginManager::Instance().LogOutFb();
  // Sent after the logout so that listeners find the id already cleared. It goes out, and both
  // panels close, even when the account was neither Apple nor Facebook.
  Events().Send(GEvent::Third_Part_Logined_State_Change);
  CloseSelf();
  Panels().Close<PanelPopDataMigration>();
}

}  // namespace solitaire

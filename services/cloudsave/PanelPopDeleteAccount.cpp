/*
 * Sends one request to delete the account when the player agrees, and acts on the answer. On
 * success it drops the local token and the stored user id, then tells the other panels; on failure
 * it only closes and shows a toast.
 */
#include "services/cloudsave/PanelPopDeleteAccount.h"

#include "foundation/ui/ToastSystem.h"
#include "services/cloudsave/SyncDataManager.h"

namespace solitaire {

void PanelPopDeleteAccount::OnInit() {
  BindCloseButton();
  OnButton(BtnCancel.btn, [this] { CloseSelf(); });
  BtnYes.btn.OnClick(*this, [this] { Delete(); });
}

void PanelPopDeleteAccount::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::ACCOUNT_DELETE_TITLE);
  UIExtension::LocalizationText(TextDeleteAlarm, GLanguageKey::ACCOUNT_DELETE_ALARM);
  UIExtension::LocalizationText(TextDeleteDes, GLanguageKey::ACCOUNT_DELETE_DES);
  BtnYes.LocalizationText(GLanguageKey::COMMON_OK);
  BtnCancel.LocalizationText(GLanguageKey::COMMON_CANCEL);
}

void PanelPopDeleteAccount::Delete() {
  // Sets the flag and reads its old value in one step, so a second press during the request sends
  // nothing.
  if (std::exchange(_wasClicked, true)) return;
  SoundManager::PlaySound(GSoundKey::ButtonClick);

  // The request is the manager's: the server deletes the account whether or not this panel is still open.
  SyncDataManager& data = SyncDataManager::Instance();
  // The answer may come after the panel has gone, so only the closing touches the panel, and it
  // goes through Guard. The rest works on the manager.
  data.DeleteAccount(data, [&data, close = Guard([this] { CloseSelf(); })](bool isDeleted) {
    close();
    if (!isDeleted) return ToastSystem::Instance().ShowToast(Localize(GLanguageKey::TOAST_DELETE_ACCOUNT_FAILED));
    // Reached only when the deletion succeeded; after a failure the token and the user id stay, as
    // the account still exists.
    data.DeleteLocalToken();
    data.CleanAccountUserId(data.GetCurLoginedAccountType());
    // PanelPopDataMigration closes itself on this event.
    Events().Send(GEvent::Data_Sync_Delete_Account_Success);
    ToastSystem::Instance().ShowToast(Localize(GLanguageKey::TOAST_DELETE_ACCOUNT_SUCCESS));
  });
}

}  // namespace solitaire

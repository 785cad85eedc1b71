/*
 * Shows two summaries, the cloud's from the data given at opening and the device's from
 * SyncDataManager. Either button leads to PanelPopUploadDownload, which asks for confirmation and
 * starts the work, so nothing is replaced here. Events from elsewhere block the buttons or close
 * the panel.
 */
#include "services/cloudsave/PanelPopDataMigration.h"

#include "services/account/PanelPopLogout.h"
#include "services/cloudsave/PanelPopUploadDownload.h"
#include "services/cloudsave/SyncDataManager.h"

namespace solitaire {

void PanelPopDataMigration::OnInit() {
  BindCloseButton();
  BtnBaseUpload.btn.OnClick(*this, [this] { ShowUploadDown(true); });
  BtnBaseDownload.btn.OnClick(*this, [this] { ShowUploadDown(false); });
  OnButton(BtnLogOut, [] { Panels().Open<PanelPopLogout>(); });
  // The value sent becomes the flag: true blocks both buttons, false frees them.
  Events().On<bool>(*this, GEvent::Data_Mitration_Success, [this](bool value) { _isDataMigrationSuccess = value; });
  // With the account gone, the cloud's numbers shown here no longer stand for a save.
  Events().On(*this, GEvent::Data_Sync_Delete_Account_Success, [this] { CloseSelf(); });
}

void PanelPopDataMigration::OnOpen() {
  // Clears what an earlier event left, so that each opening starts with working buttons.
  _isDataMigrationSuccess = false;
  MigrateItemCloud.SetData(mUIData._remoteMigrateData);
  MigrateItemLocal.SetData(SyncDataManager::Instance().GetLocalMigratItemData());
}

void PanelPopDataMigration::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::FB_SIGNED_IN_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::FB_SIGNED_IN_DES);
  UIExtension::LocalizationText(TextCloudTitle, GLanguageKey::DATA_MIGRATION_CLOUD);
  UIExtension::LocalizationText(TextLocalTitle, GLanguageKey::DATA_MIGRATION_LOCAL);
  UIExtension::LocalizationText(BtnLogOut.Find<Text>("Title"), GLanguageKey::LOG_OUT);
  BtnBaseUpload.LocalizationText(GLanguageKey::DATA_MIGRATION_UPLOAD);
  BtnBaseDownload.LocalizationText(GLanguageKey::DATA_MIGRATION_DOWNLOAD);
  MigrateItemCloud.OnLangeChange();
  MigrateItemLocal.OnLangeChange();
}

void PanelPopDataMigration::ShowUploadDown(bool isUpload) const {
  // Comes before the sound, so a blocked press is silent.
  if (_isDataMigrationSuccess) return;
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  // The same cloud numbers are handed on, so the next panel shows what the player has just
  // compared.
  Panels().Open<PanelPopUploadDownload>({._isUpload = isUpload, ._remoteMigrateData = mUIData._remoteMigrateData});
}

}  // namespace solitaire

/*
 * The last step before a save is replaced. An upload is handed to SyncProcessManager, while a
 * download is applied here at once through SyncDataManager and its result shown. The flag
 * _isUpload decides the picture, the texts and what the confirm button does.
 */
#include "services/cloudsave/PanelPopUploadDownload.h"

#include "services/cloudsave/PanelPopDataMigration.h"
#include "services/cloudsave/PanelPopNoNetwork.h"
#include "services/cloudsave/SyncDataManager.h"
#include "services/cloudsave/SyncProcessManager.h"

namespace solitaire {

void PanelPopUploadDownload::OnInit() {
  BindCloseButton();
  OnButton(BtnBaseConfirm.btn, [this] { mUIData._isUpload ? SyncProcessManager::Instance().Upload() : Download(); });
}

void PanelPopUploadDownload::OnOpen() {
  upload2Cloud.SetActive(mUIData._isUpload);
  download2Local.SetActive(!mUIData._isUpload);
  MigrateItemCloud.SetData(mUIData._remoteMigrateData);
  // Read at each opening, so the device's side shows its present progress.
  MigrateItemLocal.SetData(SyncDataManager::Instance().GetLocalMigratItemData());
}

void PanelPopUploadDownload::OnLanguageChange() {
  if (mUIData._isUpload) {
    UIExtension::LocalizationText(TextTitle, GLanguageKey::DATA_MIGRATION_UPLOAD2CLOUD);
    UIExtension::LocalizationText(TextDes, GLanguageKey::DATA_MIGRATION_UPLOAD2CLOUD_DES);
  } else {
    UIExtension::LocalizationText(TextTitle, GLanguageKey::DATA_MIGRATION_DOWNLOAD2LOCAL);
    UIExtension::LocalizationText(TextDes, GLanguageKey::DATA_MIGRATION_DOWNLOAD2LOCAL_DES);
  }
  UIExtension::LocalizationText(TextCloudTitle, GLanguageKey::DATA_MIGRATION_CLOUD);
  UIExtension::LocalizationText(TextLocalTitle, GLanguageKey::DATA_MIGRATION_LOCAL);
  BtnBaseConfirm.LocalizationText(GLanguageKey::DATA_MIGRATION_CONFIRM);
  MigrateItemCloud.OnLangeChange();
  MigrateItemLocal.OnLangeChange();
}

void PanelPopUploadDownload::Download() {
  // False means that the save was refused. The answer is kept, since both panels close in either
  // case.
  const bool is_applied = SyncDataManager::Instance().SetRemoteDataToLocal();
  Panels().Close<PanelPopDataMigration>();
  CloseSelf();
  if (!is_applied) {
    // Returns before the events, so no listener is told of a change after a refusal.
    Panels().Open<PanelPopNoNetwork>({._isUnusable = true});
    return;
  }
  // Sent only after the save is applied, so listeners that read the progress find the restored
  // one.
  Events().Send(GEvent::Data_Mitration_Success, false);
  Events().Send(GEvent::CHALLENGE_COMPLETE);
  SyncProcessManager::Instance().SuccessOrFailed(true);
}

}  // namespace solitaire

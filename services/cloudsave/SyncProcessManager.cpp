/*
 * Drives the cloud-save dialogs as a chain of callbacks. ShowDataSyncDialog opens a waiting panel,
 * and once that is shown a token is requested if none is stored, the account is bound, the remote
 * save is fetched and the migration panel opens with it. Upload opens the same waiting panel and
 * sends the local save instead. Both begin by ending what flow_ still owns; a failed fetch chain
 * ends in ShowFailure, a finished upload in SuccessOrFailed.
 */
#include "services/cloudsave/SyncProcessManager.h"

#include "services/cloudsave/PanelPopDataMigration.h"
#include "services/cloudsave/PanelPopDataSync.h"
#include "services/cloudsave/PanelPopNoNetwork.h"
#include "services/cloudsave/PanelPopSuccessFailed.h"
#include "services/cloudsave/PanelPopUploadDownload.h"
#include "services/cloudsave/SyncDataManager.h"

namespace solitaire {
namespace {

SyncDataManager& Data() { return SyncDataManager::Instance(); }

void ShowFailure(bool isUnusable = false) {
  Panels().Close<PanelPopDataSync>();
  Panels().Open<PanelPopNoNetwork>({._isUnusable = isUnusable});
}

}  // namespace

SyncProcessManager::SyncProcessManager() {
  Events().On(*this, GEvent::Data_Sync_Cacenl_Click, &SyncProcessManager::OnCancelDataSyncMsg);
}

void SyncProcessManager::ShowDataSyncDialog() {
  flow_.EndAll();
  // The requests start from the shown callback, so the panel is already there when an answer comes
  // to close it.
  Panels().Open<PanelPopDataSync>(
      {._showCallback = [this] { DataSyncThirdPartLoginedShowedCallback(); }, ._isShowCancel = true});
}

void SyncProcessManager::DataSyncThirdPartLoginedShowedCallback() {
  // A device with a stored token skips registering and goes straight to binding.
  if (Data().HaveLocalToken()) return BindAndFetch();
  Data().RequestToken(flow_, [this](bool isSuccess) { RequestTokenCallback(isSuccess); });
}

void SyncProcessManager::RequestTokenCallback(bool isSuccess) {
  if (!isSuccess) return ShowFailure();
  // With no account there is nothing to bind, and the dialog waits to be cancelled.
  if (Data().GetCurLoginedAccountType() != AccountType::None) BindAndFetch();
}

void SyncProcessManager::BindAndFetch() {
  Data().BindingToken(flow_, Data().GetCurLoginedAccountType(), [this](bool isBound) {
    if (!isBound) return ShowFailure();
    // Nested in the bind's answer, so the save is asked for only after the server has accepted the
    // account.
    Data().RequestRemoteData(flow_,
                             [this](const std::optional<MigrateItemData>& remote, SyncDataManager::RemoteFault fault) {
                               // Only Unusable is told apart for the player; any other fault shows
                               // the panel in its default form.
                               RequestRemoteDataCallback(remote, fault == SyncDataManager::RemoteFault::Unusable);
                             });
  });
}

void SyncProcessManager::RequestRemoteDataCallback(const std::optional<MigrateItemData>& remote,
                                                   bool isUnusable) const {
  if (!remote) return ShowFailure(isUnusable);
  Panels().Close<PanelPopDataSync>();
  Panels().Open<PanelPopDataMigration>({._remoteMigrateData = *remote});
}

void SyncProcessManager::Upload() {
  flow_.EndAll();
  Panels().Open<PanelPopDataSync>({._showCallback = [this] { DataSyncLocalToCloud(); }, ._isShowCancel = false});
}

void SyncProcessManager::DataSyncLocalToCloud() {
  // The panels close on failure too. Only the event depends on success, and it goes out before the
  // result panel opens.
  Data().SendLocalDataToRemote(flow_, [this](bool isSuccess) {
    Panels().Close<PanelPopDataSync>();
    Panels().Close<PanelPopDataMigration>();
    if (isSuccess) Events().Send(GEvent::Data_Mitration_Success, true);
    SuccessOrFailed(isSuccess);
    Panels().Close<PanelPopUploadDownload>();
  });
}

void SyncProcessManager::SuccessOrFailed(bool isSuccess) const {
  Panels().Open<PanelPopSuccessFailed>({._isSuccess = isSuccess});
}

}  // namespace solitaire

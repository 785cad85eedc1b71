// Leads through the dialogs of cloud save: register, bind and fetch, then the player's choice, then the upload.
//
// Every request belongs to the flow that sent it. Cancelling or starting another ends that flow, so a late answer
// reaches nobody; a server that stays silent fails by the transport's time limit.
#pragma once

#include <optional>

#include "engine/core/Singleton.h"
#include "services/cloudsave/MigrateItemData.h"

namespace solitaire {

class SyncProcessManager final : public Singleton<SyncProcessManager> {
 public:
  SyncProcessManager();

  void ShowDataSyncDialog();
  void LoginThirdPartCallback(bool isSuccess) {
    if (isSuccess) ShowDataSyncDialog();
  }
  void Upload();
  void SuccessOrFailed(bool isSuccess) const;

 private:
  void OnCancelDataSyncMsg() { flow_.EndAll(); }

  void DataSyncThirdPartLoginedShowedCallback();
  void RequestTokenCallback(bool isSuccess);
  void BindAndFetch();
  void RequestRemoteDataCallback(const std::optional<MigrateItemData>& remote, bool isUnusable) const;
  void DataSyncLocalToCloud();

  Owner flow_;
};

}  // namespace solitaire

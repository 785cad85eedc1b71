// The local side of cloud save: the account's token and user ids, and the save as the preferences hold it.
//
// Nothing is merged: a download replaces the local progress, an upload the cloud's. A request belongs to its caller's
// owner, so the answer of one that was called off changes nothing here either.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Singleton.h"
#include "services/account/AccountType.h"
#include "services/cloudsave/MigrateItemData.h"
#include "services/cloudsave/SyncDataInfo.h"

namespace solitaire {

class SyncDataManager final : public Singleton<SyncDataManager> {
 public:
  // May be empty.
  using Done = std::function<void(bool isSuccess)>;

  // The account
  bool HaveLocalToken() const { return !GetLocalToken().empty(); }
  // Empty also when the stored one is past its bound.
  std::string GetLocalToken() const;
  void DeleteLocalToken() const;
  // At the launch: a stored token past its bound is dropped, so that the next sync registers again.
  void DropUnboundedToken() const;
  std::string GetAccountUserId(AccountType type) const;
  void SetAccountUserId(const std::string& userId, AccountType type) const;
  void CleanAccountUserId(AccountType type) const { SetAccountUserId("", type); }
  bool IsNullAccountUserId(AccountType type) const { return GetAccountUserId(type).empty(); }
  // Apple when both are signed in.
  AccountType GetCurLoginedAccountType() const;

  // Registers the device and stores its token.
  void RequestToken(const Owner& owner, Done callBack) const;
  // A token that the server does not know is dropped, so that the next attempt registers again.
  void BindingToken(const Owner& owner, AccountType type, Done callBack) const;
  // The caller clears the local state.
  void DeleteAccount(const Owner& owner, Done callBack) const;

  enum class RemoteFault { None, NoAnswer, Unusable };
  using RemoteAnswer = std::function<void(const std::optional<MigrateItemData>& summary, RemoteFault fault)>;
  // Downloads and keeps the cloud's save. Answers its summary; nothing, with the reason, when there was no good answer
  // or the save could not come from a real game. The kept save then stays as it was.
  void RequestRemoteData(const Owner& owner, RemoteAnswer callBack);
  // Fails at once, and sends nothing, when damaged preferences make an unusable save.
  void SendLocalDataToRemote(const Owner& owner, Done callBack) const;
  [[nodiscard]] bool SetRemoteDataToLocal() const { return SetLocalData(_syncDataInfoRemote); }

  // The save; see SyncDataManagerSave.cpp
  SyncDataInfo GetLocalSyncData() const;
  // Writes all of it within this frame, and so in one transaction; or, when it is unusable, nothing.
  [[nodiscard]] bool SetLocalData(const SyncDataInfo& save) const;
  // That of a new player.
  SyncDataInfo GetSyncDataInfoDefault() const;
  MigrateItemData SyncDataInfoToMigratItemData(const SyncDataInfo& save) const;
  MigrateItemData GetLocalMigratItemData() const { return SyncDataInfoToMigratItemData(GetLocalSyncData()); }

 private:
  std::optional<SyncDataInfo> ReadRemoteData(const std::string& gameData) const;
  bool IsUsable(const SyncDataInfo& save) const;

  SyncDataInfo _syncDataInfoRemote;
};

}  // namespace solitaire

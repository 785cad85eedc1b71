/*
 * Keeps the account's token and user ids in the preferences and moves whole saves between them and
 * the server. Requests go through SyncDataNetWorkTool, whose answers are boiled down to a success
 * flag or a RemoteFault for the caller. A download is read and judged, then kept in
 * _syncDataInfoRemote; the preferences change only when SetRemoteDataToLocal is called afterwards.
 * An upload takes a fresh snapshot and must pass the same IsUsable test before it is sent.
 */
#include "services/cloudsave/SyncDataManager.h"

#include "foundation/log/RuvoLog.h"
#include "foundation/prefs/Contains.h"
#include "foundation/util/Util.h"
#include "services/cloudsave/SyncDataCheck.h"
#include "services/cloudsave/SyncDataNetWorkTool.h"

namespace solitaire {
namespace {

using ActionExtension::SafeInvoke;

constexpr std::string_view TAG = "SyncData";

}  // namespace

std::string SyncDataManager::GetLocalToken() const { return SyncDataNetWorkTool::StoredToken(); }

void SyncDataManager::DropUnboundedToken() const {
  // Written by an older version, it would make every sync fail; without it the next one registers again.
  if (Contains::AccountToken.Get().size() > SyncDataNetWorkTool::MAX_TOKEN_LENGTH) {
    RuvoLog::LogError(*this, TAG, "The stored token is too long, and is dropped");
    DeleteLocalToken();
  }
}

// An empty text stands for no token, which is what HaveLocalToken tests.
void SyncDataManager::DeleteLocalToken() const { Contains::AccountToken.Set(""); }

std::string SyncDataManager::GetAccountUserId(AccountType type) const {
  return Contains::AccountUserId.Get(NameOf(type));
}

void SyncDataManager::SetAccountUserId(const std::string& userId, AccountType type) const {
  Contains::AccountUserId.Set(NameOf(type), userId);
}

AccountType SyncDataManager::GetCurLoginedAccountType() const {
  for (const AccountType type : {AccountType::Apple, AccountType::Facebook}) {
    if (!IsNullAccountUserId(type)) return type;
  }
  return AccountType::None;
}

void SyncDataManager::RequestToken(const Owner& owner, Done callBack) const {
  SyncDataNetWorkTool::RequestToken(owner, [this, callBack](const std::optional<std::string>& token) {
    // An empty answer counts as a failure and is not stored, so it cannot wipe a token that is
    // already there.
    const bool has_token = token && !token->empty();
    if (has_token) {
      Contains::AccountToken.Set(*token);
    } else {
      RuvoLog::Log(*this, "RequestToken", "token is null");
    }
    SafeInvoke(callBack, has_token);
  });
}

void SyncDataManager::BindingToken(const Owner& owner, AccountType type, Done callBack) const {
  using SyncDataNetWorkTool::BindResult;
  const auto answer = [this, callBack](BindResult result) {
    // Any other failure keeps the token, so that a retry can bind the same one. The token is
    // dropped before the callback runs, which may therefore ask for a new one at once.
    if (result == BindResult::UnknownToken) DeleteLocalToken();
    SafeInvoke(callBack, result == BindResult::Bound);
  };
  SyncDataNetWorkTool::BindingToken(owner, GetAccountUserId(type), std::string(NameOf(type)), answer);
}

void SyncDataManager::DeleteAccount(const Owner& owner, Done callBack) const {
  SyncDataNetWorkTool::DeleteAccount(owner, GetLocalToken(), [callBack](bool done) { SafeInvoke(callBack, done); });
}

void SyncDataManager::SendLocalDataToRemote(const Owner& owner, Done callBack) const {
  const SyncDataInfo save = GetLocalSyncData();
  // It would replace a good save by one that no device could download, or get past to upload again.
  if (!IsUsable(save)) return SafeInvoke(callBack, false);
  SyncDataNetWorkTool::SendLocalDataToRemote(owner, GetAccountUserId(GetCurLoginedAccountType()), save.ToJson(),
                                             [callBack](bool done) { SafeInvoke(callBack, done); });
}

void SyncDataManager::RequestRemoteData(const Owner& owner, RemoteAnswer callBack) {
  const auto read = [this, callBack](const std::optional<std::string>& gameData) {
    if (!gameData) return SafeInvoke(callBack, std::nullopt, RemoteFault::NoAnswer);
    const std::optional<SyncDataInfo> save = ReadRemoteData(*gameData);
    if (!save) return SafeInvoke(callBack, std::nullopt, RemoteFault::Unusable);
    // Stored before the callback, so that the callback can call SetRemoteDataToLocal straight
    // away. The returns above leave the previously kept save in place.
    _syncDataInfoRemote = *save;
    SafeInvoke(callBack, SyncDataInfoToMigratItemData(*save), RemoteFault::None);
  };
  const auto tooLarge = [this, callBack] {
    RuvoLog::LogError(*this, TAG, "The save is unusable: it is larger than any that the game makes");
    SafeInvoke(callBack, std::nullopt, RemoteFault::Unusable);
  };
  SyncDataNetWorkTool::RequestRemoteData(owner, read, tooLarge);
}

std::optional<SyncDataInfo> SyncDataManager::ReadRemoteData(const std::string& gameData) const {
  // A cloud without a save counts as a new player's, not as a fault; the tests below would refuse
  // both texts.
  if (gameData.empty() || gameData == "{}") return GetSyncDataInfoDefault();
  // Tested before parsing, so that an oversized text costs no more than this comparison.
  if (std::ssize(gameData) > SyncDataNetWorkTool::MAX_SAVE_BYTES) {
    RuvoLog::LogError(*this, TAG, "The save is unusable: it is larger than any that the game makes");
    return std::nullopt;
  }
  try {
    // Must come before FromJson, which would quietly fill the gap with defaults.
    if (const auto missing = FindMissingMember(gameData)) {
      RuvoLog::LogError(*this, TAG, "The save is unusable: it has no {0}", *missing);
      return std::nullopt;
    }
    SyncDataInfo save = SyncDataInfo::FromJson(gameData);
    if (IsUsable(save)) return save;
  } catch (const std::exception& error) {
    // Catches broken JSON from either parse as well as a member of the wrong type, so a bad
    // download ends as Unusable and no exception reaches the network callback.
    RuvoLog::LogError(*this, TAG, "The save is unreadable: {0}", error.what());
  }
  return std::nullopt;
}

bool SyncDataManager::IsUsable(const SyncDataInfo& save) const {
  const std::optional<std::string_view> fault = FindFault(save);
  // The reason goes to the log alone; callers learn only yes or no.
  if (fault) RuvoLog::LogError(*this, TAG, "The save is unusable: it holds {0}", *fault);
  return !fault;
}

}  // namespace solitaire

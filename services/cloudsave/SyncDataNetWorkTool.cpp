#include "services/cloudsave/SyncDataNetWorkTool.h"

#include <nlohmann/json.hpp>

#include "engine/native/SystemShell.h"
#include "foundation/net/NetworkUtil.h"
#include "foundation/prefs/Contains.h"
#include "foundation/startup/GameConfig.h"
#include "foundation/time/TimeTool.h"

namespace solitaire::SyncDataNetWorkTool {
namespace {

using NetworkUtil::ResponseData;
using NetworkUtil::SignedForm;

constexpr std::string_view UNKNOWN_TOKEN = "unknown token";

std::string RegisterUrl() { return GameConfig::Instance().URL_ACCOUNT_ROOT + "/api/v1/register"; }
std::string BindUrl() { return GameConfig::Instance().URL_ACCOUNT_ROOT + "/api/v1/bind"; }
// A developer's build uses these too: saves have no test server.
std::string GetDataUrl() { return GameConfig::Instance().URL_PRODUCT_ROOT + "/api/v1/getData"; }
std::string ReportDataUrl() { return GameConfig::Instance().URL_PRODUCT_ROOT + "/api/v1/reportData"; }
std::string DeleteAccountUrl() { return GameConfig::Instance().URL_PRODUCT_ROOT + "/api/v1/logOff"; }

std::string StoredToken() { return Contains::GetPlayerPrefsString(Contains::AccountToken); }

std::string TextMember(const Json& object, const char* name) {
  return object.contains(name) && !object[name].is_null() ? object[name].get<std::string>() : std::string();
}

struct GetTokenResponseData : ResponseData {
  void ReadFrom(const Json& json) {
    ResponseData::ReadFrom(json);
    if (json.contains("data")) token = TextMember(json["data"], "token");
  }

  std::string token;
};

struct RemoteResponseData : ResponseData {
  void ReadFrom(const Json& json) {
    ResponseData::ReadFrom(json);
    game_data = TextMember(json, "game_data");
  }

  std::string game_data;
};

bool IsAccepted(const ResponseData* reply) { return reply && reply->result; }

void PostForResult(const Owner& owner, const std::string& url, const HttpFields& fields, Done callBack) {
  const auto read = [callBack = std::move(callBack)](const ResponseData* reply) { callBack(IsAccepted(reply)); };
  NetworkUtil::SendPostRequest(owner, url, SignedForm(fields), read, GetRequestHeader());
}

}  // namespace

HttpFields GetRequestHeader() {
  const std::string token = StoredToken();
  const std::string time = std::to_string(TimeTool::GetUtcSecond());
  return {{"UID", token}, {"TIMESTAMP", time}, {"RANDKEY", NetworkUtil::Sign(token + time)}};
}

void RequestToken(const Owner& owner, TextCallback callBack) {
  const HttpFields fields = {{"os", "Android"},
                             {"model", SystemShell::DeviceModel()},
                             {"country", SystemShell::CountryName()},
                             {"os_version", SystemShell::OperatingSystem()},
                             {"package_name", std::string(GameConfig::PackageName)}};
  const auto read = [callBack = std::move(callBack)](const GetTokenResponseData* reply) {
    callBack(IsAccepted(reply) ? std::optional(reply->token) : std::nullopt);
  };
  NetworkUtil::SendPostRequest<GetTokenResponseData>(owner, RegisterUrl(), SignedForm(fields), read);
}

void BindingToken(const Owner& owner, const std::string& accountId, const std::string& accountType,
                  std::function<void(BindResult)> callBack) {
  const HttpFields fields = {{"token", StoredToken()}, {"account_id", accountId}, {"account_type", accountType}};
  const auto read = [callBack = std::move(callBack)](const ResponseData* reply) {
    if (IsAccepted(reply)) return callBack(BindResult::Bound);
    callBack(reply && reply->message == UNKNOWN_TOKEN ? BindResult::UnknownToken : BindResult::Failed);
  };
  NetworkUtil::SendPostRequest(owner, BindUrl(), SignedForm(fields), read);
}

void RequestRemoteData(const Owner& owner, TextCallback callBack) {
  const auto read = [callBack = std::move(callBack)](const RemoteResponseData* reply) {
    callBack(IsAccepted(reply) ? std::optional(reply->game_data) : std::nullopt);
  };
  NetworkUtil::SendPostRequest<RemoteResponseData>(owner, GetDataUrl(), SignedForm({{"token", StoredToken()}}), read,
                                                   GetRequestHeader());
}

void SendLocalDataToRemote(const Owner& owner, const std::string& accountId, const std::string& gameData,
                           Done callBack) {
  PostForResult(owner, ReportDataUrl(), {{"token", StoredToken()}, {"account_id", accountId}, {"game_data", gameData}},
                std::move(callBack));
}

void DeleteAccount(const Owner& owner, const std::string& token, Done callBack) {
  PostForResult(owner, DeleteAccountUrl(), {{"token", token}}, std::move(callBack));
}

}  // namespace solitaire::SyncDataNetWorkTool

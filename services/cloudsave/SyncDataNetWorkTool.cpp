/*
 * Sends the form posts that register a device, bind an account, fetch and store a save, and delete
 * an account. A request function gathers its fields, picks the reply type to parse and goes
 * through Post, which signs the form and sets a size limit on the answer. A small lambda then
 * turns the reply, which may be null, into the caller's bool, optional text or BindResult. The
 * stored token is read afresh when a request is built, so a new one takes effect with the next
 * call.
 */
#include "services/cloudsave/SyncDataNetWorkTool.h"

#include <nlohmann/json.hpp>

#include "engine/native/SystemShell.h"
#include "foundation/config/GameConfig.h"
#include "foundation/net/NetworkUtil.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"

namespace solitaire::SyncDataNetWorkTool {
namespace {

using NetworkUtil::ResponseData;
using NetworkUtil::SignedForm;

// Compared whole with the reply's message in BindingToken; any other wording from the server
// counts as a plain Failed.
constexpr std::string_view UNKNOWN_TOKEN = "unknown token";
// A register or bind reply holds a few short texts.
constexpr std::int64_t MAX_ACCOUNT_REPLY_BYTES = 16 << 10;
// A save past its bound still comes whole up to this, so that it is read and refused as any unusable one; a reply
// beyond it is cut off, and refused as unusable too.
constexpr std::int64_t MAX_SAVE_REPLY_BYTES = 8 * MAX_SAVE_BYTES;

std::string RegisterUrl() { return GameConfig::Instance().URL_ACCOUNT_ROOT + "/api/v1/register"; }
std::string BindUrl() { return GameConfig::Instance().URL_ACCOUNT_ROOT + "/api/v1/bind"; }
// A developer's build uses these too: saves have no test server.
std::string GetDataUrl() { return GameConfig::Instance().URL_PRODUCT_ROOT + "/api/v1/getData"; }
std::string ReportDataUrl() { return GameConfig::Instance().URL_PRODUCT_ROOT + "/api/v1/reportData"; }
std::string DeleteAccountUrl() { return GameConfig::Instance().URL_PRODUCT_ROOT + "/api/v1/logOff"; }

// A missing or null member reads as empty text, and so does any member of a value that is not an
// object, since contains is false there. A member of another type makes get throw.
std::string TextMember(const Json& object, const char* name) {
  return object.contains(name) && !object[name].is_null() ? object[name].get<std::string>() : std::string();
}

// The token lies one level down, inside `data`, while a save's game_data is a top-level member of
// its reply.
struct GetTokenResponseData : ResponseData {
  void ReadFrom(const Json& json) {
    ResponseData::ReadFrom(json);
    if (json.contains("data")) token = TextMember(json["data"], "token");
    // Stored, it would go with every later request, and each would fail.
    if (token.size() > MAX_TOKEN_LENGTH) throw std::runtime_error("the token is too long");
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

// The null test comes first, so that no reply and a refusal look the same to the callers.
bool IsAccepted(const ResponseData* reply) { return reply && reply->result; }

// Only RequestRemoteData hands in a `tooLarge`; the other requests leave it empty. The headers are
// the caller's choice, as register and bind go without them.
template <typename Reply>
void Post(const Owner& owner, std::string url, const HttpFields& fields, HttpFields headers, std::int64_t size_limit,
          NetworkUtil::ReplyCallback<Reply> read, std::function<void()> tooLarge = {}) {
  const HttpRequest request = {
      .url = std::move(url), .body = SignedForm(fields), .headers = std::move(headers), .size_limit = size_limit};
  NetworkUtil::SendRequest<Reply>(owner, request, std::move(read), std::move(tooLarge));
}

// For requests where nothing but acceptance matters. The header is built here, at the moment of
// sending, so its time is fresh.
void PostForResult(const Owner& owner, const std::string& url, const HttpFields& fields, Done callBack) {
  const auto read = [callBack = std::move(callBack)](const ResponseData* reply) { callBack(IsAccepted(reply)); };
  Post<ResponseData>(owner, url, fields, GetRequestHeader(), MAX_ACCOUNT_REPLY_BYTES, read);
}

}  // namespace

std::string StoredToken() {
  std::string token = Contains::AccountToken.Get();
  // Exactly 512 bytes still pass, as in GetTokenResponseData, so a token accepted from the server
  // is not dropped here.
  return token.size() <= MAX_TOKEN_LENGTH ? token : std::string();
}

HttpFields GetRequestHeader() {
  const std::string token = StoredToken();
  // One reading of the clock serves both TIMESTAMP and the signature; two readings could fall in
  // different seconds and disagree. For token "abc" at second 100 the signed text is "abc100".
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
  // Sent without GetRequestHeader, whose UID is the very token that this call asks for.
  Post<GetTokenResponseData>(owner, RegisterUrl(), fields, {}, MAX_ACCOUNT_REPLY_BYTES, read);
}

void BindingToken(const Owner& owner, const std::string& accountId, const std::string& accountType,
                  std::function<void(BindResult)> callBack) {
  const HttpFields fields = {{"token", StoredToken()}, {"account_id", accountId}, {"account_type", accountType}};
  const auto read = [callBack = std::move(callBack)](const ResponseData* reply) {
    if (IsAccepted(reply)) return callBack(BindResult::Bound);
    // A null reply ends up as Failed, because the message is looked at only when there is one.
    callBack(reply && reply->message == UNKNOWN_TOKEN ? BindResult::UnknownToken : BindResult::Failed);
  };
  Post<ResponseData>(owner, BindUrl(), fields, {}, MAX_ACCOUNT_REPLY_BYTES, read);
}

void RequestRemoteData(const Owner& owner, TextCallback callBack, std::function<void()> tooLarge) {
  const auto read = [callBack = std::move(callBack)](const RemoteResponseData* reply) {
    callBack(IsAccepted(reply) ? std::optional(reply->game_data) : std::nullopt);
  };
  // The token travels in the form and again in the UID header. The limit is 8 times 1 MiB, or
  // 8,388,608 bytes, where the other requests allow 16,384.
  Post<RemoteResponseData>(owner, GetDataUrl(), {{"token", StoredToken()}}, GetRequestHeader(), MAX_SAVE_REPLY_BYTES,
                           read, std::move(tooLarge));
}

void SendLocalDataToRemote(const Owner& owner, const std::string& accountId, const std::string& gameData,
                           Done callBack) {
  // The small account limit inside PostForResult bounds the server's answer, not the save that is
  // sent.
  PostForResult(owner, ReportDataUrl(), {{"token", StoredToken()}, {"account_id", accountId}, {"game_data", gameData}},
                std::move(callBack));
}

void DeleteAccount(const Owner& owner, const std::string& token, Done callBack) {
  // The form carries the caller's token, but UID still comes from the stored one. Clearing the
  // stored token before this call would send an empty UID.
  PostForResult(owner, DeleteAccountUrl(), {{"token", token}}, std::move(callBack));
}

}  // namespace solitaire::SyncDataNetWorkTool

/*
 * Builds the JSON body of a feedback message and posts it to the feedback server. The signature
 * covers the time alone, not the rest of the body. Response maps this server's own reply shape
 * onto the inherited result and message, so the caller's callback gets a single bool.
 */
#include "services/feedback/RateFeedbackNetworkTool.h"

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/native/SystemShell.h"
#include "foundation/config/GameConfig.h"
#include "foundation/net/NetworkUtil.h"
#include "foundation/time/TimeTool.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace solitaire {
namespace {

// This server answers {"ret":200,"msg":"..."} in place of the usual two members.
struct Response : NetworkUtil::ResponseData {
  static constexpr int ACCEPTED = 200;

  void ReadFrom(const Json& json) {
    // A reply without `ret` counts as 0 and so as refused.
    const int ret = json.value("ret", 0);
    result = ret == ACCEPTED;
    // The member is written back as JSON, so it may be of any type; a missing one is passed on as
    // null.
    message = Format("ret {}, msg {}", ret, WriteJson(json.value("msg", Json())));
  }
};

// Ticked issues and free text share one shape, a list with a single question. The text "hi"
// becomes [{"title":"1","answer":["hi"]}].
Json Question(const std::vector<std::string>& answers) {
  return Json::array({Json{{"title", "1"}, {"answer", answers}}});
}

}  // namespace

void RateFeedbackNetworkTool::SendFeedback(const std::vector<std::string>& answers, const std::string& desContent,
                                           std::function<void(bool)> callBack, const std::string& email) const {
  // Only the part before the first slash is sent: "A/B" gives "A". Without a slash, find returns
  // npos and substr keeps the whole text.
  const std::string system = SystemShell::OperatingSystem();
  Json body = {{"package", GameConfig::PackageName},
               {"uid", FirebaseManager::Instance().GetInstanceId()},
               {"option", Question(answers)},
               {"content", Question({desContent})},
               {"appversion", System().AppVersion()},
               {"device", SystemShell::DeviceModel()},
               {"sysversion", system.substr(0, system.find('/'))},
               {"networktype", GetNetworkStatus()}};
  if (!email.empty()) body["email"] = email;
  // Read once, so that the time in the body is the very number that is signed.
  const std::int64_t time = TimeTool::GetUtcSecond();
  body["time"] = time;
  body["signature"] = NetworkUtil::Sign(std::to_string(time));

  NetworkUtil::SendPostRequest<Response>(
      *this, GameConfig::Instance().RATE_FEEDBACK_URL, HttpBody::Json(WriteJson(body)),
      [callBack = std::move(callBack)](const Response* reply) { callBack(reply && reply->result); });
}

std::string RateFeedbackNetworkTool::GetNetworkStatus() {
  switch (SystemShell::NetworkReachability()) {
    case Reachability::Carrier:
      return "wwan";
    case Reachability::LocalNetwork:
      return "wifi";
    case Reachability::None:
      break;
  }
  // Reached with no connection, and with any value that the switch does not name.
  return "unknown";
}

}  // namespace solitaire

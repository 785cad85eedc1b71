/*
 * Sends requests through the shared HTTP transport and turns each reply into a parsed record or a
 * picture's bytes. For records, the transport's failure, malformed JSON and a reader's exception
 * all meet in one catch, which reports an Outcome. Signing is a separate step that callers apply
 * to their form fields before sending.
 */
#include "foundation/net/NetworkUtil.h"

#include <nlohmann/json.hpp>

#include "foundation/config/GameConfig.h"
#include "foundation/config/TestManager.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/util/Util.h"

namespace solitaire::NetworkUtil {
namespace {

constexpr std::string_view TAG = "NetworkTool";
// The largest of the festival's pictures is 1380 x 600.
constexpr std::int64_t MAX_PICTURE_BYTES = 4 << 20;

}  // namespace

// A missing "result" reads as false, but one of another type throws, which SendRequest turns into
// a failure. "message" may be absent or null and then keeps its earlier value.
void ResponseData::ReadFrom(const Json& json) {
  result = json.value("result", false);
  if (json.contains("message") && !json["message"].is_null()) message = json["message"].get<std::string>();
}

const std::string& MD5Key() { return GameConfig::Instance().MD5_Key; }

const std::string& requestHead() {
  const GameConfig& config = GameConfig::Instance();
  return TestManager::Instance().product ? config.URL_PRODUCT_ROOT : config.URL_TEST_ROOT;
}

std::string Sign(const std::string& values) { return Utilities::CalculateMD5Hash(values + MD5Key()); }

// Only the values are signed, in field order and without names or separators: "7" and "90" sign as
// "790" plus the constant. Reordering the fields therefore changes the signature.
HttpBody SignedForm(HttpFields fields) {
  std::string values;
  for (const auto& field : fields) values += field.second;
  fields.emplace_back("md5", Sign(values));
  return HttpBody::Form(fields);
}

void SendRequest(const Owner& owner, const HttpRequest& request, std::function<const ResponseData&(const Json&)> read,
                 std::function<void(Outcome)> done) {
  RuvoLog::StaticLog(TAG, request.body ? "网络调试————发送请求：{0}" : "Send request:{0}", request.url);
  Http().Send(owner, request,
              [url = request.url, read = std::move(read), done = std::move(done)](const HttpReply& reply) {
                try {
                  // Thrown so that a transport failure takes the same path as a parsing error.
                  if (!reply.IsSuccess()) throw std::runtime_error(reply.failure);
                  const ResponseData& record = read(ParseJson(reply.body));
                  RuvoLog::StaticLog(TAG, "Request success:{0}", url);
                  RuvoLog::StaticLog(TAG, "Result:{0}", record.result);
                  RuvoLog::StaticLog(TAG, "Message:{0}", record.message);
                } catch (const std::exception& error) {
                  RuvoLog::StaticLog(TAG, "Request failed:{0}", error.what());
                  return done(reply.too_large ? Outcome::TooLarge : Outcome::Failed);
                }
                // Outside the try, so an exception from the callback is not mistaken for a failed
                // request and answered with a second call.
                done(Outcome::Read);
              });
}

void SendGetImageRequest(const Owner& owner, const std::string& url, std::function<void(const std::string*)> callBack) {
  const HttpRequest request = {.url = url, .size_limit = MAX_PICTURE_BYTES};
  Http().Send(owner, request, [url, callBack = std::move(callBack)](const HttpReply& reply) {
    if (reply.IsSuccess()) {
      RuvoLog::StaticLog(TAG, "Download Success:{0}", url);
    } else {
      RuvoLog::StaticLog(TAG, "Request failed:{0}", reply.failure);
    }
    // The pointer leads into the reply, so a callback that needs the bytes later must copy them.
    callBack(reply.IsSuccess() ? &reply.body : nullptr);
  });
}

}  // namespace solitaire::NetworkUtil

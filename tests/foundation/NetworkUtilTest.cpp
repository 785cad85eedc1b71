#include "foundation/net/NetworkUtil.h"

#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>

#include "foundation/util/Util.h"
#include "tests/engine/EngineTest.h"

namespace solitaire {
namespace {

using NetworkUtil::ResponseData;

class NetworkUtilTest : public EngineTest {
 protected:
  NetworkUtilTest() {
    server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      const std::string said = request.get_param_value("text") + "/" + request.get_header_value("TOKEN");
      response.body = WriteJson({{"result", true}, {"message", said}});
    });
    server_.Get("/say", [](const httplib::Request& request, httplib::Response& response) {
      response.status = std::stoi(request.get_param_value("status"));
      response.body = request.get_param_value("body");
    });
    server_.Get("/huge",
                [](const httplib::Request&, httplib::Response& response) { response.body.assign(9 << 20, ' '); });
    server_.Get("/hang", [released = release_.get_future().share()](const httplib::Request&, httplib::Response&) {
      released.wait();
    });
    server_.set_keep_alive_max_count(1);
    root = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~NetworkUtilTest() override {
    release_.set_value();
    server_.stop();
  }

  // Without letting game time pass, so that no request runs into its time limit.
  void AwaitReplies() {
    while (Http().PendingCount() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Wait(0.1);
  }
  auto NoteReply() {
    return [this](const ResponseData* reply) {
      trace += reply ? (reply->result ? "yes:" : "no:") + reply->message : "null";
    };
  }

  Owner owner;
  std::string root;

 private:
  httplib::Server server_;
  std::promise<void> release_;
  std::jthread listener_;
};

TEST_F(NetworkUtilTest, AFormAndItsHeadersArriveIntact) {
  NetworkUtil::SendPostRequest(owner, root + "/echo", HttpBody::Form({{"text", "a+b &=世界"}}), NoteReply(),
                               {{"TOKEN", "t\r\nEvil: 1"}});
  AwaitReplies();
  EXPECT_EQ(trace, "yes:a+b &=世界/t  Evil: 1");
}

TEST_F(NetworkUtilTest, ARecordRequestCallsBackExactlyOnce) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {root + R"(/say?status=200&body={"result":false,"message":"x"})", "no:x"},
      {root + R"(/say?status=500&body={"result":true})", "null"},
      {root + "/say?status=200&body=<html>", "null"},
      {root + "/say?status=200&body=[1]", "null"},
      {root + R"(/say?status=200&body={"result":"yes"})", "null"},
      {root + "/huge", "null"},
      {"http://127.0.0.1:1/", "null"},
      {"file:///etc/hostname", "null"},
  };
  for (const auto& [url, expected] : cases) {
    trace.clear();
    NetworkUtil::SendGetRequest(owner, url, NoteReply());
    AwaitReplies();
    EXPECT_EQ(trace, expected) << url;
  }
}

TEST_F(NetworkUtilTest, OnlyASuccessGivesPictureBytes) {
  for (const std::string status : {"404", "200"}) {
    NetworkUtil::SendGetImageRequest(owner, root + "/say?body=bytes&status=" + status,
                                     [this](const std::string* bytes) { trace += bytes ? *bytes : "null "; });
    AwaitReplies();
  }
  EXPECT_EQ(trace, "null bytes");
}

TEST_F(NetworkUtilTest, ASilentServerRunsIntoTheTimeLimitAndADeadOwnerHearsNothing) {
  auto gone = std::make_unique<Owner>();
  NetworkUtil::SendGetRequest(*gone, root + "/say?status=200&body={}", NoteReply());
  NetworkUtil::SendGetRequest(owner, root + "/hang", NoteReply());
  gone.reset();
  Wait(14);
  EXPECT_EQ(trace, "");
  Wait(2);
  EXPECT_EQ(trace, "null");
  NetworkUtil::SendGetRequest(owner, root + "/hang", NoteReply());  // still under way when the engine goes
}

TEST(Signing, TheDigestIsTakenOverAscii) {
  EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Utilities::CalculateMD5Hash("é世"), Utilities::CalculateMD5Hash("??"));
}

}  // namespace
}  // namespace solitaire

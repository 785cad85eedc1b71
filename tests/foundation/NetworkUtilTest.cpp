/*
 * Runs the game's requests against a real HTTP server on the local machine and checks what the
 * callbacks are given. The fixture serves from a thread of its own, while the replies are handled
 * in the Qt event loop that the test turns. A test sends a request, lets AwaitReplies turn the
 * loop until nothing is pending, and then compares trace, to which the callbacks append. A null
 * pointer in a callback stands for a request that gave no usable reply.
 */
#include "foundation/net/NetworkUtil.h"

#include <httplib.h>

#include <atomic>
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
    // Up to STREAM_CAP bytes however they are framed, or as much as the client takes before it ends the transfer.
    server_.Get("/stream", [this](const httplib::Request& request, httplib::Response& response) {
      const std::string framing = request.get_param_value("framing");
      // Returning false ends the transfer, either at the cap or when the client has gone. A block
      // of 64 KiB is counted after its write has succeeded, so streamed_ tells how far the server
      // got.
      const auto provide = [this](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= STREAM_CAP || !sink.write(block_.data(), block_.size())) return false;
        streamed_ += block_.size();
        return true;
      };
      if (framing == "chunked") response.set_chunked_content_provider("image/png", provide);
      if (framing == "close") response.set_content_provider("image/png", provide);
      // The full 256 MiB is announced in the header here, while "chunked" and "close" give the
      // client no size in advance.
      if (framing == "length") {
        response.set_content_provider(
            STREAM_CAP, "image/png",
            [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) { return provide(offset, sink); });
      }
    });
    server_.Get("/moved", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("status")));
    });
    server_.Post("/moved", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("to"), 307);
    });
    server_.Get("/cookie", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("Set-Cookie", "session=kept; Path=/");
      response.body = WriteJson({{"result", true}, {"message", "cookie:" + request.get_header_value("Cookie")}});
    });
    // The future can be taken from the promise once, so it is taken here and shared, which lets
    // several hanging requests wait on it.
    server_.Get("/hang", [released = release_.get_future().share()](const httplib::Request&, httplib::Response&) {
      released.wait();
    });
    // One request for each connection, so that no server thread sits waiting for a next request on
    // an idle one.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port. It is bound before the thread starts, so root is known by
    // then, and the constructor waits until the server runs before a test can send to it.
    root = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~NetworkUtilTest() override {
    // Handlers in /hang have to be let go before the server stops, or their threads would never
    // end and the listener could not be joined.
    release_.set_value();
    server_.stop();
  }

  // Without letting game time pass, so that no request runs into its time limit.
  void AwaitReplies() {
    while (Http().PendingCount() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A little longer than the last reply needs: a second callback in this time would show in
    // trace.
    Wait(0.1);
  }
  auto NoteReply() {
    return [this](const ResponseData* reply) {
      // Replies are appended without a separator, so a callback that came twice would give
      // "nullnull" and fail the comparison.
      trace += reply ? (reply->result ? "yes:" : "no:") + reply->message : "null";
    };
  }

  static constexpr std::size_t STREAM_CAP = std::size_t{256} << 20;

  Owner owner;
  std::string root;
  // Written by the server's threads and read by the test, hence atomic.
  std::atomic<std::size_t> streamed_ = 0;

 private:
  const std::string block_ = std::string(64 << 10, 'x');
  httplib::Server server_;
  std::promise<void> release_;
  // Declared last and so destroyed first: the thread is joined while the server and the promise it
  // uses still exist.
  std::jthread listener_;
};

TEST_F(NetworkUtilTest, AFormAndItsHeadersArriveIntact) {
  NetworkUtil::SendPostRequest(owner, root + "/echo", HttpBody::Form({{"text", "a+b &=世界"}}), NoteReply(),
                               {{"TOKEN", "t\r\nEvil: 1"}});
  AwaitReplies();
  // The plus, the ampersand, the equals sign and the non-ASCII text come through the form's
  // encoding unchanged. The CR and LF in the header turn into two spaces, so what follows them
  // stays part of TOKEN and does not become a header of its own.
  EXPECT_EQ(trace, "yes:a+b &=世界/t  Evil: 1");
}

TEST_F(NetworkUtilTest, ARecordRequestCallsBackExactlyOnce) {
  // A result of false is still a reply. Null comes for an error status even with a good body, for
  // text that is no JSON, an array, a result that is no boolean, a body of 9 MiB, a port that does
  // not answer and a scheme other than HTTP.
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
    // Waiting inside the loop fixes the order of the two answers. The 404 carries the same body,
    // and its bytes must not be handed on as a picture.
    AwaitReplies();
  }
  EXPECT_EQ(trace, "null bytes");
}

// A reply is counted as it comes, so the server gets no further than the limit and what the sockets hold.
TEST_F(NetworkUtilTest, AnOversizedReplyIsCutOffAsItArrivesHoweverItIsFramed) {
  constexpr std::size_t MEBIBYTE = 1 << 20;
  for (const std::string framing : {"chunked", "close", "length"}) {
    for (const bool is_picture : {true, false}) {
      SCOPED_TRACE(framing + (is_picture ? " picture" : " record"));
      streamed_ = 0;
      trace.clear();
      const std::string url = root + "/stream?framing=" + framing;
      if (is_picture) {
        NetworkUtil::SendGetImageRequest(
            owner, url, [this](const std::string* bytes) { trace += bytes ? std::to_string(bytes->size()) : "null"; });
      } else {
        NetworkUtil::SendGetRequest(owner, url, NoteReply());
      }
      // As busy as the game in a slow frame.
      for (int frame = 0; frame < 200 && Http().PendingCount() > 0; ++frame) {
        QCoreApplication::processEvents();
        // The server can go on sending while the loop sleeps, so a limit that was checked late
        // would let streamed_ run up. At most 200 rounds of 50 ms pass here, about ten seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      AwaitReplies();
      EXPECT_EQ(trace, "null");
      // The server would give 256 MiB if it were allowed to, so staying under 24 shows that the
      // transfer was broken off and not read to its end.
      EXPECT_LT(streamed_.load(), 24 * MEBIBYTE);
    }
  }
}

// Another port is another origin: the form, its signature and its headers stay with the server they were sent to.
TEST_F(NetworkUtilTest, RedirectsLeadNowhereElseAndNoCookieIsKept) {
  httplib::Server other;
  std::atomic<int> reached = 0;
  // Catches each request before routing, counts it and gives a valid success. A redirect that was
  // followed would thus show both in reached and in trace.
  other.set_pre_routing_handler([&reached](const httplib::Request&, httplib::Response& response) {
    ++reached;
    response.body = WriteJson({{"result", true}, {"message", "elsewhere"}});
    return httplib::Server::HandlerResponse::Handled;
  });
  const std::string elsewhere = "http://127.0.0.1:" + std::to_string(other.bind_to_any_port("127.0.0.1"));
  std::jthread listening([&other] { other.listen_after_bind(); });
  while (!other.is_running()) std::this_thread::yield();
  const auto moved = [this](const std::string& to, int status) {
    // The target is encoded, so its own "?" and "&" stay inside the parameter "to". This also lets
    // moved() be nested, one hop for each call.
    return root + "/moved?status=" + std::to_string(status) + "&to=" + httplib::detail::encode_query_param(to);
  };

  for (const int status : {301, 302, 303, 307, 308}) {
    trace.clear();
    NetworkUtil::SendGetRequest(owner, moved(elsewhere + "/x", status), NoteReply());
    AwaitReplies();
    NetworkUtil::SendGetImageRequest(owner, moved(elsewhere + "/x.png", status),
                                     [this](const std::string* bytes) { trace += bytes ? *bytes : "/null"; });
    AwaitReplies();
    EXPECT_EQ(trace, "null/null") << status;
  }
  trace.clear();
  // Status 307 asks a client to repeat the POST with its body, so following it would carry the
  // signed form and the token to the other server.
  NetworkUtil::SendPostRequest(owner, moved(elsewhere + "/echo", 307), NetworkUtil::SignedForm({{"text", "secret"}}),
                               NoteReply(), {{"TOKEN", "token"}});
  AwaitReplies();
  EXPECT_EQ(trace, "null");
  EXPECT_EQ(reached.load(), 0);

  trace.clear();
  NetworkUtil::SendGetRequest(owner, moved(root + R"(/say?status=200&body={"result":true,"message":"here"})", 302),
                              NoteReply());
  AwaitReplies();
  NetworkUtil::SendGetRequest(owner, moved(moved(moved(moved(root + "/cookie", 302), 302), 302), 302), NoteReply());
  AwaitReplies();
  EXPECT_EQ(trace, "yes:herenull") << "a move within the server is followed, a chain of four is not";

  trace.clear();
  for (int request = 0; request < 2; ++request) NetworkUtil::SendGetRequest(owner, root + "/cookie", NoteReply());
  AwaitReplies();
  EXPECT_EQ(trace, "yes:cookie:yes:cookie:");
  // Without this the listening thread would never return, and its destructor, which runs before
  // that of the server, would wait for it forever.
  other.stop();
}

TEST_F(NetworkUtilTest, ASilentServerRunsIntoTheTimeLimitAndADeadOwnerHearsNothing) {
  auto gone = std::make_unique<Owner>();
  NetworkUtil::SendGetRequest(*gone, root + "/say?status=200&body={}", NoteReply());
  NetworkUtil::SendGetRequest(owner, root + "/hang", NoteReply());
  gone.reset();
  // This Wait lets game time pass, as AwaitReplies avoids doing. After 14 seconds the hanging
  // request is still open and the destroyed owner's callback has not run; by 16 the time limit has
  // given the one null.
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

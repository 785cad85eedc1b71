#include <arpa/inet.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "engine/storage/Sqlite.h"
#include "platform/server/HttpListener.h"
#include "platform/server/ServerStore.h"
#include "tests/platform/server/ServerFixture.h"

namespace solitaire::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalServerTest : public ServerFixture {
 protected:
  std::vector<std::string> Stored(const char* query) const {
    std::vector<std::string> values;
    for (const SqlRow& row : Sqlite(dir_ / "server.db", Sqlite::Access::ReadOnly).Run(query))
      values.push_back(row.Text(0));
    return values;
  }

  // A socket connected to the server's port on that address, or -1.
  int Connect(const char* host) const {
    const int port = std::stoi(server_->Url().substr(server_->Url().rfind(':') + 1));
    const sockaddr_in address = {AF_INET, htons(port), {inet_addr(host)}};
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return client;
    close(client);
    return -1;
  }

  std::string Address() const { return server_->Url().substr(std::string_view("http://").size()); }

  // What has come on the socket within the time, up to a kilobyte; empty once the server has closed it.
  static std::string Receive(int client, std::chrono::milliseconds wait) {
    pollfd ready = {client, POLLIN, 0};
    std::string bytes(1024, '\0');
    if (poll(&ready, 1, static_cast<int>(wait.count())) != 1) return "nothing";
    const ssize_t size = recv(client, bytes.data(), bytes.size(), 0);
    return bytes.substr(0, std::max<ssize_t>(size, 0));
  }

  // Raises the process's limit of open files, so that the clients can take every place the server has.
  static void AllowEveryPlaceToBeTaken() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = std::max<rlim_t>(descriptors.rlim_cur, std::min<rlim_t>(descriptors.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &descriptors);
  }

  static std::int64_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6)) << 10;
    }
    return 0;
  }

  // The status line of the reply to a request sent as it stands.
  std::string Exchange(const std::string& request) const {
    const int client = Connect("127.0.0.1");
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    const std::string reply = Receive(client, std::chrono::seconds(5));
    close(client);
    return reply.substr(0, reply.find("\r\n"));
  }
};

TEST_F(LocalServerTest, RemoteConfigurationIsWhatTheFileSets) {
  EXPECT_EQ(Read(Client().Get("/remote-config")), Json::object());
  const Json failure = {{"status", 500}};
  const std::pair<std::string, Json> cases[] = {
      {R"({"Interstitial_limit": 3, "on": true})", {{"Interstitial_limit", 3}, {"on", true}}},
      {R"({"UPDATE_WINDOW": {"b": "2.0", "a": "1"}})", {{"UPDATE_WINDOW", R"({"b":"2.0","a":"1"})"}}},
      {"{broken", failure},
      {"[1]", failure},
      {R"({"deep":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}", failure}};
  for (const auto& [file, reply] : cases) {
    std::ofstream(dir_ / "remote-config.json") << file;
    EXPECT_EQ(Read(Client().Get("/remote-config")), reply) << file.substr(0, 50);
  }
}

TEST_F(LocalServerTest, EachUnsetLinkHasAPage) {
  for (const std::string page : {"privacy", "terms", "store", "social", "partners"}) {
    const auto reply = Client().Get("/pages/" + page);
    EXPECT_THAT(reply->get_header_value("Content-Type"), HasSubstr("text/html")) << page;
    EXPECT_THAT(reply->body, HasSubstr("<h1>")) << page;
  }
}

TEST_F(LocalServerTest, OnlySignedFeedbackIsKeptAndItArrivesIntact) {
  const auto send = [this](const std::string& body) {
    return Read(Client().Post("/api/v2/feedbackinsert", body, "application/json"))["ret"];
  };
  const auto feedback = [](const std::string& signature) {
    return R"({"option":[{"title":"1","answer":["广告"]}],"content":[{"title":"1","answer":["Привет ' 🂡"]}],)"
           R"("time":1773133200,"signature":")" +
           signature + "\"}";
  };
  const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"time":1})";
  const std::string good = feedback(Sign("1773133200"));
  EXPECT_EQ(send(good), 200);
  for (const std::string& bad :
       {feedback(Sign("1773133201")), feedback(""), std::string("[]"), std::string("{"), deep}) {
    EXPECT_EQ(send(bad), 400) << bad.substr(0, 50);
  }
  EXPECT_THAT(Stored("SELECT json FROM feedback"), ElementsAre(good));
}

TEST_F(LocalServerTest, FeedbackKeepsTheNewestWithinItsBounds) {
  const std::string signature = Sign("1");
  const auto send = [&](const std::string& text) {
    const std::string body = R"({"option":[],"content":[{"title":"1","answer":[")" + text +
                             R"("]}],"time":1,"signature":")" + signature + "\"}";
    return Read(Client().Post("/api/v2/feedbackinsert", body, "application/json"))["ret"];
  };
  for (const char letter : {'a', 'b', 'c'}) EXPECT_EQ(send(std::string(3 << 20, letter)), 200);
  EXPECT_THAT(Stored("SELECT substr(json, 49, 1) FROM feedback"), ElementsAre("b", "c"));

  Sqlite database(dir_ / "server.db", Sqlite::Access::ReadWrite);
  database.Transaction([&] {
    for (std::int64_t row = 0; row < ServerStore::MAX_FEEDBACK; ++row) {
      database.Run("INSERT INTO feedback VALUES (0, '{}')");
    }
  });
  EXPECT_EQ(send("last"), 200);
  const auto kept = Stored("SELECT json FROM feedback");
  EXPECT_EQ(std::ssize(kept), ServerStore::MAX_FEEDBACK);
  EXPECT_THAT(kept.back(), HasSubstr("last"));
}

TEST_F(LocalServerTest, AnInstallReferrerIsKeptOnce) {
  const std::string referrer = R"(device_{"keys":["network"],"values":["Organic"]})";
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_EQ(Post("/packageLog/installreferrer.php", {{"packagename", "a.b"}, {"referrer", referrer}})["result"],
              true);
  }
  EXPECT_THAT(Stored("SELECT referrer FROM install_referrers"), ElementsAre(referrer));
}

TEST_F(LocalServerTest, OnlyRequestsForThisAddressWithinBoundsAreServed) {
  const Json accepted = {{"result", true}, {"message", "ok"}};
  const Json too_long = Refused("too long a field");
  const Json forbidden = {{"status", 403}};
  const std::string port = Address().substr(Address().find(':') + 1);
  const std::string other_port = std::to_string(std::stoi(port) + 1);
  struct Case {
    httplib::Headers headers;
    std::string package_name;
    std::size_t referrer_bytes;
    Json reply;
  };
  const Case cases[] = {
      {{}, "a.b", 4096, accepted},
      {{}, "a.b", 4097, too_long},
      {{}, "a.b", 4'000'000, too_long},
      {{}, std::string(255, 'p'), 1, accepted},
      {{}, std::string(256, 'p'), 1, too_long},
      {{{"Host", Address()}}, "a.b", 2, accepted},
      {{{"Host", "localhost:" + port}}, "a.b", 3, forbidden},
      {{{"Host", "127.0.0.1"}}, "a.b", 3, forbidden},
      {{{"Host", "127.0.0.1:" + other_port}}, "a.b", 3, forbidden},
      {{{"Host", "game.example:" + port}}, "a.b", 3, forbidden},
      {{{"Origin", "http://" + Address()}}, "a.b", 4, accepted},
      {{{"Origin", "http://game.example"}}, "a.b", 5, forbidden},
      {{{"Origin", "null"}}, "a.b", 5, forbidden},
      {{{"Origin", "https://" + Address()}}, "a.b", 5, forbidden},
      {{{"Origin", "http://127.0.0.1:" + other_port}}, "a.b", 5, forbidden},
  };
  int kept = 0;
  for (const auto& [headers, package_name, referrer_bytes, reply] : cases) {
    SCOPED_TRACE(testing::PrintToString(headers) + " " + std::to_string(package_name.size()) + " " +
                 std::to_string(referrer_bytes));
    const Fields form = {{"packagename", package_name}, {"referrer", std::string(referrer_bytes, 'r')}};
    EXPECT_EQ(Read(Client().Post("/packageLog/installreferrer.php", headers, Encode(form), FORM)), reply);
    EXPECT_EQ(Read(Client().Get("/remote-config", headers)), reply == forbidden ? forbidden : Json::object());
    kept += reply == accepted;
  }
  EXPECT_EQ(Stored("SELECT referrer FROM install_referrers").size(), kept);
  EXPECT_LT(std::filesystem::file_size(dir_ / "server.db"), 1 << 20);

  const std::string host = "Host: " + Address() + "\r\n";
  EXPECT_EQ(Exchange("GET /remote-config HTTP/1.1\r\n" + host + "\r\n"), "HTTP/1.1 200 OK");
  EXPECT_EQ(Exchange("GET /remote-config HTTP/1.1\r\n\r\n"), "HTTP/1.1 403 Forbidden");
  EXPECT_EQ(Exchange("GET /remote-config HTTP/1.1\r\n" + host + host + "\r\n"), "HTTP/1.1 403 Forbidden");
}

TEST_F(LocalServerTest, InstallReferrersStopAtAThousand) {
  const auto post = [this](const std::string& referrer) {
    return Post("/packageLog/installreferrer.php", {{"packagename", "a.b"}, {"referrer", referrer}});
  };
  EXPECT_EQ(post("first")["result"], true);
  Sqlite database(dir_ / "server.db", Sqlite::Access::ReadWrite);
  database.Transaction([&] {
    for (int row = 2; row < 1000; ++row) {
      database.Run("INSERT INTO install_referrers VALUES (0, 'a.b', ?)", {std::to_string(row)});
    }
  });
  EXPECT_EQ(post("last")["result"], true);
  EXPECT_EQ(post("one too many"), Refused("too many referrers"));
  EXPECT_EQ(post("first")["result"], true) << "one that is kept already";
  EXPECT_EQ(Stored("SELECT referrer FROM install_referrers").size(), 1000u);
}

TEST_F(LocalServerTest, OversizedBodiesAreTurnedDownEvenWhenPacked) {
  for (const bool packed : {false, true}) {
    httplib::Client client = Client();
    client.set_compress(packed);
    const std::string body = "packagename=a&referrer=" + std::string(5 << 20, 'x');
    EXPECT_EQ(Read(client.Post("/packageLog/installreferrer.php", body, FORM))["status"], 413) << packed;
  }
}

TEST_F(LocalServerTest, ListensOnOneAddressOnly) { EXPECT_EQ(Connect("127.0.0.2"), -1); }

TEST_F(LocalServerTest, SilentClientsHoldUpNobodyAndAreDroppedAtTheStop) {
  std::vector<int> clients(12);
  for (int& client : clients) client = Connect("127.0.0.1");
  EXPECT_EQ(Read(Client().Get("/remote-config")), Json::object());
  char byte = 0;
  EXPECT_EQ(recv(clients[0], &byte, 1, MSG_DONTWAIT), -1) << "the request waited for a silent client to time out";

  server_.reset();
  for (const int client : clients) {
    EXPECT_EQ(recv(client, &byte, 1, 0), 0);
    close(client);
  }
}

// Each sends a byte of its headers a second, which keeps any time limit on a single read from ending it, and comes back
// as soon as it is dropped.
TEST_F(LocalServerTest, TheGamesRequestsAreServedWhileSlowClientsKeepComingBack) {
  using namespace std::chrono_literals;
  const std::string start = "GET /remote-config HTTP/1.1\r\nHost: " + Address() + "\r\nX-Slow: ";
  std::vector<int> slow(300, -1);
  int reconnections = 0;
  httplib::Client client = Client();
  client.set_connection_timeout(5s);
  client.set_read_timeout(5s);
  int asked = 0;
  int served = 0;
  for (int second = 0; second < 8; ++second) {
    for (int& one : slow) {
      if (one >= 0 && send(one, "x", 1, MSG_NOSIGNAL) == 1 && Receive(one, 0ms) == "nothing") continue;
      if (one >= 0) {
        close(one);
        ++reconnections;
      }
      one = Connect("127.0.0.1");
      send(one, start.data(), start.size(), MSG_NOSIGNAL);
    }
    for (int request = 0; request < 5; ++request, ++asked) {
      served += Read(client.Get("/remote-config")) == Json::object();
      std::this_thread::sleep_for(200ms);
    }
  }
  EXPECT_EQ(served, asked);
  EXPECT_GE(reconnections, std::ssize(slow)) << "the slow clients were never cut off";
  for (const int one : slow) close(one);
}

TEST_F(LocalServerTest, AFullServerDropsItsOldestWaitingConnectionForANewOne) {
  using namespace std::chrono_literals;
  AllowEveryPlaceToBeTaken();
  std::vector<int> waiting(HttpListener::MAX_CONNECTIONS);
  for (int& one : waiting) one = Connect("127.0.0.1");
  EXPECT_EQ(Read(Client().Get("/remote-config")), Json::object());
  EXPECT_EQ(Receive(waiting.front(), 2s), "") << "the oldest is still open";
  EXPECT_EQ(Receive(waiting.back(), 0ms), "nothing") << "the newest was dropped";
  for (const int one : waiting) close(one);
}

// Every place is taken by a client that asks for the largest picture and never reads it.
TEST_F(LocalServerTest, ClientsThatNeverReadTheirRepliesHoldUpNobodyAndAreSoonDropped) {
  using namespace std::chrono_literals;
  AllowEveryPlaceToBeTaken();
  const char* picture = "festival_summer_puzzle_3.png";
  const auto picture_bytes =
      std::filesystem::file_size(SHARE_DIR / std::filesystem::path("art/festival_server") / picture);
  const std::string request = "GET /pictures/" + std::string(picture) + " HTTP/1.1\r\nHost: " + Address() + "\r\n\r\n";
  const std::int64_t before = ResidentBytes();
  std::vector<int> never_reading(HttpListener::MAX_CONNECTIONS);
  for (int& one : never_reading) {
    one = Connect("127.0.0.1");
    const int small = 4096;  // so that the reply waits for the client, not in the socket
    setsockopt(one, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    send(one, request.data(), request.size(), MSG_NOSIGNAL);
  }
  std::this_thread::sleep_for(1s);
  EXPECT_LT(ResidentBytes() - before, 48 << 20) << "the replies that wait are bounded";
  EXPECT_EQ(Read(Client().Get("/remote-config")), Json::object());

  // Well before the connection's deadline, each is dropped without its whole reply.
  std::this_thread::sleep_for(4s);
  int dropped = 0;
  for (const int one : never_reading) {
    std::size_t received = 0;
    std::string part;
    while (!(part = Receive(one, 0ms)).empty() && part != "nothing") received += part.size();
    dropped += part.empty() && received < picture_bytes;
    close(one);
  }
  EXPECT_EQ(dropped, std::ssize(never_reading));
}

// Bodies that are still coming fill what the bodies may hold, and one more goes past it; a request without a body
// still takes nothing from it.
TEST_F(LocalServerTest, ARequestWithoutABodyIsServedWhileTheBodiesBudgetIsSpent) {
  using namespace std::chrono_literals;
  const std::string head =
      "POST /packageLog/installreferrer.php HTTP/1.1\r\nHost: " + Address() +
      "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(4 << 20) + "\r\n\r\n";
  const std::string almost_all((4 << 20) - 1, 'r');
  std::vector<int> uploading(17);
  for (int& one : uploading) {
    const bool is_last = &one == &uploading.back();
    // The last, which goes past the budget, sends a little when the others are in: their bytes have all left and the
    // server has had a moment to take them. It is refused, but stays counted while the server waits for it to finish
    // sending.
    if (is_last) {
      for (const int other : uploading) {
        int unsent = 1;
        for (int tries = 0; other != 0 && tries < 500 && ::ioctl(other, SIOCOUTQ, &unsent) == 0 && unsent > 0;
             ++tries) {
          std::this_thread::sleep_for(10ms);
        }
      }
      std::this_thread::sleep_for(200ms);
    }
    one = Connect("127.0.0.1");
    const timeval limit = {5, 0};
    setsockopt(one, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    send(one, head.data(), head.size(), MSG_NOSIGNAL);
    send(one, almost_all.data(), is_last ? 1 << 16 : almost_all.size(), MSG_NOSIGNAL);
  }
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(Read(Client().Get("/remote-config")), Json::object());
  EXPECT_THAT(Receive(uploading.back(), 2s), testing::StartsWith("HTTP/1.1 503 ")) << "the budget is spent";
  for (const int one : uploading) close(one);
}

// Half the clients send lines of a hundred bytes, half one line that never ends: 16 MiB each, and no blank line.
TEST_F(LocalServerTest, EndlessHeadersAreRefusedWithoutSwellingTheServer) {
  using namespace std::chrono_literals;
  constexpr int MEBIBYTE = 1 << 20;
  std::string lines;
  while (lines.size() < MEBIBYTE) lines += "X-Filler: " + std::string(88, 'f') + "\r\n";
  const std::string endless(MEBIBYTE, 'f');
  std::vector<int> clients(8);
  for (int& client : clients) client = Connect("127.0.0.1");
  const std::int64_t before = ResidentBytes();
  std::vector<std::jthread> senders;
  for (std::size_t index = 0; index < clients.size(); ++index) {
    senders.emplace_back([&, client = clients[index], endless_line = index % 2 == 1] {
      const timeval limit = {10, 0};
      setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
      const std::string head =
          "GET /remote-config HTTP/1.1\r\nHost: " + Address() + "\r\n" + (endless_line ? "X-Endless: " : "");
      send(client, head.data(), head.size(), MSG_NOSIGNAL);
      const std::string& more = endless_line ? endless : lines;
      pollfd answered = {client, POLLIN, 0};
      for (int sent = 0; sent < 16 && poll(&answered, 1, 0) == 0; ++sent) {
        if (send(client, more.data(), more.size(), MSG_NOSIGNAL) <= 0) break;
      }
    });
  }
  senders.clear();
  EXPECT_LT(ResidentBytes() - before, 32 * MEBIBYTE);
  for (const int client : clients) {
    EXPECT_THAT(Receive(client, 5s), testing::StartsWith("HTTP/1.1 431 "));
    close(client);
  }
}

TEST_F(LocalServerTest, AmbiguousFramingAndOverlongLinesAreRefusedAndTheConnectionClosed) {
  const std::string host = "Host: " + Address() + "\r\n";
  const std::string post = "POST /packageLog/installreferrer.php HTTP/1.1\r\n" + host;
  const std::string form = "packagename=a&referrer=b";
  const std::string chunked = "18\r\n" + form + "\r\n0\r\n\r\n";
  const std::string get = "GET /remote-config";
  std::string many_headers;
  while (many_headers.size() <= 64 << 10) many_headers += "X-Many: " + std::string(80, 'm') + "\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {post + "Content-Length: 24\r\n\r\n" + form, "200 OK"},
      {post + "Transfer-Encoding: chunked\r\n\r\n" + chunked, "200 OK"},
      {post + "Content-Length: 24\r\nContent-Length: 25\r\n\r\n" + form + "&", "400 Bad Request"},
      {post + "Content-Length: 24\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked, "400 Bad Request"},
      {post + "Transfer-Encoding: chunked\r\nContent-Length: 24\r\n\r\n" + chunked, "400 Bad Request"},
      {post + "Transfer-Encoding: gzip\r\nContent-Length: 24\r\n\r\n" + form, "400 Bad Request"},
      {post + "Transfer-Encoding: chunked\r\n\r\n18x\r\n" + form + "\r\n0\r\n\r\n", "400 Bad Request"},
      {get + "?" + std::string(9000, 'q') + " HTTP/1.1\r\n" + host + "\r\n", "414 URI Too Long"},
      {get + "?" + std::string(100'000, 'q'), "414 URI Too Long"},
      {get + " HTTP/1.1\r\n" + host + "X-Long: " + std::string(9000, 'l') + "\r\n\r\n",
       "431 Request Header Fields Too Large"},
      {get + " HTTP/1.1\r\n" + host + many_headers + "\r\n", "431 Request Header Fields Too Large"},
  };
  for (const auto& [request, status] : cases) {
    SCOPED_TRACE(request.substr(0, 160));
    const int client = Connect("127.0.0.1");
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    const std::string reply = Receive(client, std::chrono::seconds(5));
    EXPECT_EQ(reply.substr(0, reply.find("\r\n")), "HTTP/1.1 " + status);
    EXPECT_EQ(Receive(client, std::chrono::seconds(5)), "") << "the connection is left open";
    close(client);
  }
}

}  // namespace
}  // namespace solitaire::platform

#include <arpa/inet.h>

#include "engine/storage/Sqlite.h"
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

TEST_F(LocalServerTest, AnInstallReferrerIsKeptOnce) {
  const std::string referrer = R"(device_{"keys":["network"],"values":["Organic"]})";
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_EQ(Post("/packageLog/installreferrer.php", {{"packagename", "a.b"}, {"referrer", referrer}})["result"],
              true);
  }
  EXPECT_THAT(Stored("SELECT referrer FROM install_referrers"), ElementsAre(referrer));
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

}  // namespace
}  // namespace solitaire::platform

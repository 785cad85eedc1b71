#include <set>

#include "tests/platform/server/ServerFixture.h"

namespace solitaire::platform {
namespace {

class FestivalRoutes : public ServerFixture {
 protected:
  Json Info() const { return Post("/activity/getChallengeBaseInfo", Signed({{"uid", "device"}})); }

  // The size in the PNG's header, in canvas pixels.
  std::pair<int, int> PictureSize(const std::string& url) const {
    EXPECT_THAT(url, testing::StartsWith(server_->Url()));
    const std::string png = Client().Get(url.substr(server_->Url().size()))->body;
    const auto number = [&png](int at) { return std::uint8_t(png.at(at)) << 8 | std::uint8_t(png.at(at + 1)); };
    return {number(18) / 2, number(22) / 2};
  }
};

TEST_F(FestivalRoutes, AFestivalFillsItsMonthAndTheNextFollowsAtOnce) {
  now_ = 1798761599;  // 2026-12-31 23:59:59 UTC
  const Json december = Info();
  EXPECT_EQ(december["challengeId"], 202612);
  EXPECT_EQ(december["showTime"], 1796083200);
  EXPECT_EQ(december["startTime"], 1796083200);
  EXPECT_EQ(december["endTime"], 1798761599);

  ++now_;
  const Json january = Info();
  EXPECT_EQ(january["challengeId"], 202701);
  EXPECT_EQ(january["startTime"], 1798761600);
}

TEST_F(FestivalRoutes, EveryMonthHasNewDealsATitleAndAllItsPictures) {
  std::set<int> deals;
  std::set<std::string> titles;
  for (int month = 0; month < 12; ++month) {
    const Json info = Info();
    const Json missions = Post("/activity/getMissionInfo", Signed({{"uid", ""}}));
    const Json awards =
        Post("/activity/getAwardInfo", Signed({{"uid", ""}, {"challengeId", info["challengeId"].dump()}}));
    titles.insert(info["title"].get<std::string>());
    EXPECT_EQ(PictureSize(info["imageUrl"]), std::pair(600, 200));
    EXPECT_EQ(PictureSize(missions["imageUrl"]), std::pair(690, 300));
    ASSERT_EQ(missions["sectionList"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const Json& section = missions["sectionList"][i];
      EXPECT_EQ(section["levelList"].size(), i == 0 ? 6u : 15u);
      EXPECT_EQ(PictureSize(section["imageUrl"]), i == 0 ? std::pair(3 * 102, 2 * 148) : std::pair(5 * 102, 3 * 148));
      for (const Json& level : section["levelList"]) deals.insert(std::stoi(level.get<std::string>()));
      EXPECT_EQ(awards["awardlist"].at(i)["sectionId"], std::to_string(section["sectionId"].get<int>()));
      EXPECT_EQ(PictureSize(awards["awardlist"].at(i)["imageUrl"]), std::pair(160, 160));
    }
    now_ = info["endTime"].get<std::int64_t>() + 1;
  }
  EXPECT_EQ(titles.size(), 12u);
  EXPECT_EQ(deals.size(), 12u * 36);
  EXPECT_GE(*deals.begin(), 500001);
  EXPECT_LE(*deals.rbegin(), 579940);
}

TEST_F(FestivalRoutes, BothRootsCheckSignatures) {
  const std::map<std::string, Fields> requests = {{"getChallengeBaseInfo", {{"uid", "u"}}},
                                                  {"getMissionInfo", {{"uid", "u"}}},
                                                  {"getAwardInfo", {{"uid", "u"}, {"challengeId", "202603"}}}};
  for (const std::string root : {"/activity/", "/solitaire/public/activity/"}) {
    for (const auto& [route, fields] : requests) {
      Fields request = Signed(fields);
      EXPECT_EQ(Post(root + route, request)["result"], true) << root << route;
      request[fields.size() - 1].second += "1";
      EXPECT_EQ(Post(root + route, request), Refused("bad signature")) << root << route;
    }
  }
}

TEST_F(FestivalRoutes, NonsenseIsRefused) {
  for (const char* id : {"-1", "202613", "202600", "202603x", "", "99999999999999999999"}) {
    EXPECT_EQ(Post("/activity/getAwardInfo", Signed({{"uid", "u"}, {"challengeId", id}}))["result"], false) << id;
  }
  for (const char* body : {"uid=%", "uid=%4", "uid=%zz", "uid=a&uid=b"}) {
    EXPECT_EQ(Read(Client().Post("/activity/getMissionInfo", body, FORM)), Refused("malformed form")) << body;
  }
  EXPECT_EQ(Post("/activity/getMissionInfo", {{"uid", "u"}}), Refused("missing field md5"));
  EXPECT_EQ(Client().Get("/pictures/../festival_server/festival_spring_top.png")->status, 404);
}

}  // namespace
}  // namespace solitaire::platform

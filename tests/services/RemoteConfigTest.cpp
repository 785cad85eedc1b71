/*
 * Tests how fetched configuration values replace the built-in defaults, and when they must not.
 * Values come from a file in the data folder or from a scripted server and are read back through
 * FirebaseManager after a launch. The fixture counts the success notices of the current launch, so
 * a test can tell a fetch that failed from one whose values were turned down singly.
 */
#include "ads/sdk/ZythAdHandler.h"
#include "engine/native/SystemShell.h"
#include "engine/sdk/RemoteConfigSdk.h"
#include "engine/storage/Files.h"
#include "foundation/events/GEvent.h"
#include "services/remoteconfig/FirebaseManager.h"
#include "tests/services/ServicesTest.h"

namespace solitaire {
namespace {

using testing::HasSubstr;

class RemoteConfigTest : public ServicesTest {
 protected:
  RemoteConfigTest() {
    // Runs ahead of the start, so that a notice sent during the launch is counted. Resetting the
    // count here lets a test launch several times and expect 1 after each.
    options.before_start = [this] {
      notices = 0;
      Notices().On<Firebase_Fetch_Success>(owner, [this](const auto&) { ++notices; });
    };
  }

  static FirebaseManager& Config() { return FirebaseManager::Instance(); }

  Owner owner;
  int notices = 0;
};

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsUnlessTheirTypeIsWrong) {
  // Written before the launch that reads it. The string "true" is accepted for a switch, but
  // "soon", an array and "nan" are not accepted for theirs, and s_ad_top30percent is absent; these
  // keep their defaults.
  Files::WriteAtomically(data.Path() / "remote-config.json",
                         R"({"Interstitial_limit":7,"boolean_gdpr_show":"true","s_ad_top10percent":0.9,
                             "interstitial_next_interval":"soon","use_amazon_logic":[1],"s_ad_top20percent":"nan"})");
  LaunchToTable();

  EXPECT_EQ(notices, 1);
  EXPECT_EQ(Config().GetRemoteInterstitialLimit(), 7);
  EXPECT_TRUE(Config().IsShowGDPR());
  EXPECT_EQ(Config().GetAdValueTop10(), 0.9f);
  EXPECT_EQ(Config().GetAdValueTop20(), 0.3f);
  EXPECT_EQ(Instances().Get<RemoteConfigSdk>().Get<double>("s_ad_top20percent"), 0.3) << "as the ad plug-in reads it";
  EXPECT_EQ(Config().GetAdValueTop30(), 0.2f);
  EXPECT_EQ(Config().AbTestGetInterstitialNextLimitTime(), 0);
  EXPECT_FALSE(Config().IsUseAmazonLogic());
  EXPECT_THAT(Logged(), HasSubstr("interstitial_next_interval has the wrong type"));
}

// Each value out of its bound keeps its default, and the others are taken.
TEST_F(RemoteConfigTest, ValuesOutOfTheirBoundsKeepTheDefaults) {
  ScriptedServer server;
  // Several values lie just outside: -1 for the limit, whose lowest value is 0, -2 for the
  // interval, whose lowest is -1, and 1.01 and -0.01 for shares from 0 to 1. 1LL << 40 would
  // become 0 if cut to 32 bits. The update windows are of the wrong kind, cut off in the middle,
  // or name no version.
  const Json cases[] = {
      {{"Interstitial_limit", -2147483648LL},
       {"interstitial_next_interval", -2},
       {"s_ad_top10percent", -7},
       {"s_ad_top20percent", 3.5},
       {"UPDATE_WINDOW", "[]"}},
      {{"Interstitial_limit", 1LL << 40},
       {"interstitial_next_interval", 1LL << 40},
       {"s_ad_top10percent", 1.01},
       {"s_ad_top20percent", -0.01},
       {"UPDATE_WINDOW", "{}"}},
      {{"Interstitial_limit", -1}, {"UPDATE_WINDOW", R"({"upgdate_to_version":)"}},
      {{"UPDATE_WINDOW", R"({"upgdate_to_version":"soon","forced_updating":"1"})"}},
  };
  for (const Json& values : cases) {
    SCOPED_TRACE(values.dump());
    Json fetched = values;
    // A good value in the same reply must still be taken, which shows that values are judged one
    // by one.
    fetched["s_ad_top30percent"] = 0.25;  // within its bound
    server.Answer("/remote-config", fetched.dump());
    StartWith(server);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Config().GetRemoteInterstitialLimit(), 1);
    EXPECT_EQ(Config().AbTestGetInterstitialNextLimitTime(), 0);
    EXPECT_EQ(Config().GetAdValueTop10(), 0.4f);
    EXPECT_EQ(Config().GetAdValueTop20(), 0.3f);
    EXPECT_EQ(Config().GetAdValueTop30(), 0.25f);
    EXPECT_EQ(Config().GetStringRemoteConfig(FirebaseKey::UPDATE_WINDOW), GConstDefine::UPDATE_INFO);
    EXPECT_THAT(Logged(), HasSubstr("UPDATE_WINDOW is out of its bounds"));
    // The next round launches again, so this game has to end first.
    Quit();
  }

  // The lowest permitted values are real settings and must not be mistaken for missing ones.
  server.Answer("/remote-config", R"({"Interstitial_limit":0,"interstitial_next_interval":-1,"s_ad_top10percent":0})");
  StartWith(server);
  EXPECT_EQ(Config().GetRemoteInterstitialLimit(), 0);
  EXPECT_EQ(Config().AbTestGetInterstitialNextLimitTime(), -1) << "no interstitial after a game";
  EXPECT_EQ(Config().GetAdValueTop10(), 0) << "the event switched off";
}

TEST_F(RemoteConfigTest, NonsenseOrNoServerLeavesTheDefaultsAndSendsNoNotice) {
  const auto expect_defaults = [this] {
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(Config().IsRemoteConfigFetchSuccess());
    EXPECT_EQ(Config().GetRemoteInterstitialLimit(), 1);
    // Quits here, so that the game ends before the server of the block below is destroyed.
    Quit();
  };
  {
    ScriptedServer server;
    // The second body is well-formed JSON but nested 30'000 deep, which a parser that recurses
    // without a limit might not survive.
    for (const std::string& body : {std::string("<html>"), std::string(30000, '[') + std::string(30000, ']')}) {
      server.Answer("/remote-config", body);
      StartWith(server);
      expect_defaults();
    }
  }
  LaunchToTable();
  expect_defaults();
  EXPECT_THAT(Logged(), HasSubstr("No remote configuration"));
}

TEST_F(RemoteConfigTest, ASlowServerHoldsUpNeitherTheGameNorItsAdsAndItsLateAnswerStillCounts) {
  options.settings.ads = AdMode::Rewarded;
  ScriptedServer server;
  server.Answer("/remote-config", R"({"Interstitial_limit":7})");
  // Held before the launch, so that the game starts and plays a move with no answer at all.
  server.Hold("/remote-config");
  StartWith(server);
  Do("wait 4");
  Do("tap-stock");
  EXPECT_EQ(Do("state")["moves"], 1);
  EXPECT_TRUE(ZythAdHandler::Instance().Initialized()) << "the ads start without the configuration";
  EXPECT_EQ(Config().GetRemoteInterstitialLimit(), 1);

  server.Release();
  WaitForAnswers();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(Config().GetRemoteInterstitialLimit(), 7);
  const std::string logged = Logged();
  int starts = 0;
  // Stepping on by one character after each match lets the search find the next.
  for (std::size_t at = 0; (at = logged.find("OnFirebaseFetchSuccess", at)) != std::string::npos; ++at) ++starts;
  EXPECT_EQ(starts, 1) << "the late notice starts nothing";
}

TEST_F(RemoteConfigTest, AnUpdateIsOfferedOnlyForAVersionThatIsNewerPartByPart) {
  const std::pair<const char*, bool> cases[] = {
      {"1.7.7", true}, {"2.0", true}, {"1.7.6", false}, {"1.7.6.0", false}, {"1.6.10", false}, {"soon", false},
  };
  ScriptedServer server;
  for (const auto& [version, is_offered] : cases) {
    const Json window = {{"upgdate_to_version", version}, {"forced_updating", "1"}};
    // The window is itself JSON text inside a string, hence the two dumps.
    server.Answer("/remote-config", Json{{"UPDATE_WINDOW", window.dump()}}.dump());
    StartWith(server);
    // The expectations above hold for this version of the game, so the test stops if it changes.
    ASSERT_EQ(System().AppVersion(), "1.7.6");

    const std::optional<UpdateInfo> offer = Config().UpdateCheck();
    ASSERT_EQ(offer.has_value(), is_offered) << version;
    if (offer) {
      EXPECT_EQ(offer->upgdate_to_version, version);
      // Sent as the string "1" and read as a number.
      EXPECT_EQ(offer->forced_updating, 1);
    }
    Quit();
  }
}

}  // namespace
}  // namespace solitaire

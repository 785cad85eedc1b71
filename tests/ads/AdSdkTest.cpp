/*
 * Exercises the layer between the game and the ad plug-in in both directions. Requests are
 * compared as the text of recorded Java calls, and answers are played in as JSON messages. The SDK
 * starts after the remote fetch or, failing that, after five seconds, so the tests set modes and
 * remote values before the launch and then wait. Since taking calls empties the record, one take
 * checks everything since the last, and a take with a prefix loses the calls that do not match.
 */
#include "ads/sdk/DedaRorCallbacks.h"
#include "ads/sdk/ZythAdHandler.h"
#include "ads/sdk/ZythAdSdk.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/events/GEvent.h"
#include "tests/ads/AdTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = AdReport::Kind;

class AdSdkTest : public AdTest {
 protected:
  static ZythAdHandler& Handler() { return ZythAdHandler::Instance(); }

  // Records the calls on each object of the class that is made from now on.
  void RecordObjectsOf(const std::string& name) {
    const JavaRef object = Java().New(name);
    Record(*object);
    // The constructor hands out the one object that is already being recorded, so calls on several
    // bundles or builders end up in the same record, in order.
    Java().DefineConstructor(name, [object](const JavaArguments&) { return object; });
  }
};

TEST_F(AdSdkTest, StartsOnceAfterTheFetchAndAsksForTheBannerFirst) {
  options.settings.ad_units.insert(
      {{"admob-banner", "b"}, {"admob-mrec", "m"}, {"admob-interstitial", "i"}, {"admob-rewarded", "r"}});
  options.settings.links["privacy"] = "https://example.org/p";
  SetRemoteValues(R"({"ad_md_style":1})");
  Launch();
  Do("wait 0.5");
  // Calls that begin with "hide" or "is" are left out, so the list below fixes the order of the
  // others alone.
  std::erase_if(calls, [](const std::string& call) { return call.starts_with("hide") || call.starts_with("is"); });
  EXPECT_THAT(
      TakeCalls(),
      ElementsAre("enableDebug(false)", "onRemoteConfigFetchCompleted()", "getRcBool(adsdk_enable_banner,true)",
                  "getRcBool(adsdk_enable_mrec,true)", "getRcBool(adsdk_enable_interstitial,true)",
                  "getRcBool(adsdk_enable_rewarded,true)", "getRcInt(ad_md_style,0)", "initializeSdkWithMediation(1)",
                  "initConsentManager(0,https://example.org/p)", "setAdjustTokens(object)", "enableDebug(false)",
                  "setDayCountSinceInstall(0)", "destroyBanner(B)", "destroyMRec(M)", "destroyInterstitial(I)",
                  "destroyRv(R)", "loadBanner(b,0,null)", "showConsentDialog(false)", "loadMRec(m,1,null)",
                  "loadInterstitial(i,null)", "loadRv(r,null)"));
  // This passes the five-second fallback, which must not start the SDK a second time.
  Do("wait 6");
  EXPECT_THAT(TakeCalls("initialize"), IsEmpty());

  Do("clock 2026-03-11T21:00:00");
  Do("restart");
  Do("wait 0.5");
  EXPECT_THAT(TakeCalls("setDayCount"), ElementsAre("setDayCountSinceInstall(1)"));
}

TEST_F(AdSdkTest, StartsAfterFiveSecondsWithoutTheFetchAndIgnoresALateOne) {
  SetRemoteValues("nonsense");
  Launch();
  Do("wait 4.8");
  EXPECT_THAT(TakeCalls("initialize"), IsEmpty());
  Do("wait 0.4");
  // Nothing had started at 4.8 seconds, and by 5.2 the fallback has done it. The late notice must
  // not add a second start, so the list holds one call.
  Notices().Send(Firebase_Fetch_Success{});
  EXPECT_THAT(TakeCalls("initialize"), ElementsAre("initializeSdkWithMediation(0)"));
  EXPECT_TRUE(Ads().RewardedVideoLoaded());
}

TEST_F(AdSdkTest, AMissingTokenIsLoggedAndTheStartGoesOn) {
  Launch();
  // The table is replaced before the fetch can have started the SDK.
  ASSERT_THAT(calls, IsEmpty());
  // The cast writes to the manager's own table, so the SDK start reads the shortened one. It has a
  // row for Top10Percent, which makes Top20Percent a missing token.
  auto& table = const_cast<DesignTable<AdanalyticTemplate>&>(TemplateManager::Instance().GetAdanalyticTemplate());
  table = {};
  table.Parse("test", "\r\n\r\n\r\nAdLTV_OneDay_Top10Percent|a|b|False\r\n");
  Do("wait 0.5");
  EXPECT_THAT(Logged(), HasSubstr("Lack of token for event:AdLTV_OneDay_Top20Percent"));
  // The tokens are not passed on at all, as setAdjustTokens would match this prefix too, but the
  // steps after them still run.
  EXPECT_THAT(TakeCalls("set"), ElementsAre("setDayCountSinceInstall(0)"));
  EXPECT_TRUE(Ads().RewardedVideoLoaded());
}

TEST_F(AdSdkTest, ModesAndRemoteSwitchesDecideWhatLoads) {
  struct Case {
    AdMode mode;
    std::string remote;
    std::string loaded;
  };
  // The text "false" switches the rewarded videos off just as the plain value does the banner.
  // "perhaps" is no switch value, so the MRec still loads, and a style that is no number does not
  // stop the start.
  const std::vector<Case> cases = {
      {AdMode::All, "{}", "BMIR"},
      {AdMode::Rewarded, "{}", "R"},
      {AdMode::None, "{}", ""},
      {AdMode::All, R"({"adsdk_enable_banner":false,"adsdk_enable_rewarded":"false"})", "MI"},
      {AdMode::All, R"({"adsdk_enable_mrec":"perhaps","ad_md_style":"second"})", "BMIR"},
  };
  for (const auto& [mode, remote, expected] : cases) {
    options.settings.ads = mode;
    SetRemoteValues(remote);
    Launch();
    Do("wait 0.5");
    std::string loaded;
    for (const AdFormat& format : AD_FORMATS) {
      // Gathers the ids in the order of the formats, so that all four loaded read BMIR.
      if (Handler().IsAdLoaded(format.type)) loaded += AdConfig::GetAdData(format.type).Id;
    }
    EXPECT_EQ(loaded, expected) << remote;
    EXPECT_EQ(Handler().Initialized(), mode != AdMode::None);
    Quit();
  }
  EXPECT_THAT(Logged(), HasSubstr("ad_md_style has the wrong type"));
}

TEST_F(AdSdkTest, RequestsTravelInThePluginsForm) {
  LaunchToTable();
  RecordObjectsOf("android.os.Bundle");
  RecordObjectsOf("com.adsdk.android.ads.ZythAdjustTokens$Builder");
  TakeCalls();

  ZythAdSdk::TrackEvent("e", std::nullopt);
  ZythAdSdk::TrackEvent(
      "e", AdEventParameters{
               {"s", std::string("x")}, {"i", 1}, {"l", std::int64_t{2}}, {"f", 0.5F}, {"d", 0.25}, {"b", true}});
  // A parameter that holds no value is refused by an exception before anything reaches the
  // plug-in: the list below has no trace of it.
  EXPECT_THROW(ZythAdSdk::TrackEvent("e", AdEventParameters{{"n", JavaValue()}}), std::invalid_argument);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("trackEvent(e,null)", "putString(s,x)", "putInt(i,1)", "putLong(l,2)", "putFloat(f,0.5)",
                          "putDouble(d,0.25)", "putBoolean(b,true)", "trackEvent(e,object)"));

  ZythAdjustTokens::Builder builder;
  // Eight slots get the tokens 0 to 7. The ninth is left unset and must still be passed, as null.
  for (int i = 0; i < 8; ++i) builder.TokenOf(ZythAdjustTokens::SLOTS.at(i).event, std::to_string(i));
  ZythAdSdk::SetAdjustTokens(builder.Build());
  EXPECT_THAT(TakeCalls(),
              ElementsAre("tokenOfTop10(0)", "tokenOfTop20(1)", "tokenOfTop30(2)", "tokenOfTop40(3)", "tokenOfTop50(4)",
                          "tokenOfTop60(5)", "tokenOfAdImpressionRevenue(6)", "tokenOfTotalAdsRevenue001(7)",
                          "tokenOfTotalAdsRevenueFB(null)", "build()", "setAdjustTokens(object)"));

  ZythAdSdk::GetFrequencyOfEvent(CountedEvent::Top60);
  Handler().SetExtraParameterForMaxAd(AdType::RewardedVideo, "k", "v");
  ZythAdHandler::SetReloadAfterFailed(AdType::RewardedVideo, true);
  Handler().EnableAdAutoRefresh(AdType::MRec, false);
  // An interstitial has nothing to refresh, so this request leaves no call in the list below.
  Handler().EnableAdAutoRefresh(AdType::Interstitial, false);
  Handler().DestroyAd(AdType::Banner);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("getFrequencyOfEvent(6)", "setRewardedExtraParametersForMax(R,k,v)",
                          "setRVReloadAfterFailed(R,true)", "enableMRecAutoRefresh(M,false)", "destroyBanner(B)"));
  EXPECT_THAT(Logged(), testing::Not(HasSubstr("has no method")));
}

TEST_F(AdSdkTest, MalformedMessagesAreDroppedWithOneLine) {
  LaunchToTable();
  const Owner listener;
  std::string heard;
  DedaRorCallbacks& receiver = DedaRorCallbacks::Instance();
  receiver.OnConsentCheckResultCallback.Connect(listener,
                                                [&](bool is_subject) { heard += Format("consent {0}", is_subject); });
  receiver.Reports.Of(AdType::Banner, Kind::LoadFailed).Connect(listener, [&](const AdReport& report) {
    heard += "failed " + report.error.value_or("null");
  });
  receiver.Reports.Of(AdType::RewardedVideo, Kind::Rewarded).Connect(listener, [&](const AdReport& report) {
    heard += Format("{0} {1}", report.reward_label, report.reward_amount);
  });

  // Both texts lack the closing brace, so that each case can append its own fields and end the
  // object.
  const std::string failure = R"({"type":"OnBannerLoadFailedCallback")";
  const std::string reward = R"({"type":"OnRvRewardedCallback","ad_id":"R")";
  // An error of null is valid and arrives as no value, while a missing error, ad_id or
  // reward_label drops the message. An amount with a fraction or beyond an int becomes -1, and a
  // consent flag sent as text counts as false. A type that nobody knows is passed over without a
  // log line.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{oops", "dropped"},
      {"[1]", "dropped"},
      {R"({"type":null})", "dropped"},
      {R"({"type":"OnAdEventCallback"})", ""},
      {R"({"type":"onbannerloadfailedcallback","ad_id":"B","error":"x"})", ""},
      {failure + R"(,"ad_id":"B","error":null})", "failed null"},
      {failure + R"(,"ad_id":"B"})", "dropped"},
      {failure + R"(,"error":"x"})", "dropped"},
      {reward + R"(,"reward_label":"coins","reward_amount":10})", "coins 10"},
      {reward + R"(,"reward_label":"coins","reward_amount":1.5})", "coins -1"},
      {reward + R"(,"reward_label":"coins","reward_amount":99999999999})", "coins -1"},
      {reward + R"(,"reward_amount":10})", "dropped"},
      {R"({"type":"OnConsentCheckResult","isSubjectToGDPR":"true"})", "consent false"},
  };
  for (const auto& [text, expected] : cases) {
    heard.clear();
    // Remembers the length of the log, so that just the lines of this case are read below.
    const std::size_t logged = Logged().size();
    receiver.OnZythCallback(text);
    const std::string lines = Logged().substr(logged);
    // Exactly one line break is required, so a message that is dropped with two lines fails its
    // case.
    if (lines.find("was dropped") != std::string::npos && std::ranges::count(lines, '\n') == 1) heard += "dropped";
    EXPECT_EQ(heard, expected) << text;
  }
}

TEST_F(AdSdkTest, AUnitIsRequestedOnlyFromAStatusThatAllowsIt) {
  LaunchToTable();
  // With the plug-in's own load and ready answers replaced, no ad arrives by itself and the status
  // moves through the reports of the test.
  Plugin()->Define("loadInterstitial", [](const JavaArguments&) {});
  Plugin()->Define("isInterstitialReady", [](const JavaArguments&) { return false; });
  const auto requests_after = [&](const std::string& report) {
    TakeCalls();
    Report("Interstitial" + report, "I", {{"error", "x"}});
    Ads().LoadInterstitial();
    // Asked twice on purpose of the count: the first request blocks the second, so a status that
    // allows loading gives 1 and not 2.
    Ads().LoadInterstitial();
    return TakeCalls("load").size();
  };
  EXPECT_EQ(requests_after("Loaded"), 0);
  EXPECT_EQ(requests_after("LoadFailed"), 1);
  Handler().SetStatusBydId("I", LoadAdStatus::Showing);
  EXPECT_EQ(requests_after("Opened"), 0);
  // A failed display does not free the unit yet. The close that follows does.
  EXPECT_EQ(requests_after("DisplayFailed"), 0);
  EXPECT_EQ(requests_after("Closed"), 1);
}

}  // namespace
}  // namespace solitaire

/*
 * Runs the ad rules inside a launched game. A test stores wins, remote values or an ad mode,
 * drives the game with pilot commands, and reads the outcome from the screen, the preferences, the
 * recorded plug-in calls and the analytics journal. Remote values are written before a launch or
 * followed by a restart. Taking calls empties the record, so an expectation on them covers the
 * time since the previous take.
 */
#include "ads/policy/AdValueUtils.h"
#include "ads/policy/PanelPopShop.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "tests/ads/AdTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum InterstitialType;

class AdPolicyTest : public AdTest {
 protected:
  static void SetWins(int wins) { Contains::SetPlayerPrefsInt(Contains::CompleteLevelCount.key, wins); }

  // "shown" for an ad, which is closed again, or the reason reported to the plug-in.
  std::string Ask(InterstitialType type) {
    // Drops earlier calls, so that the report read below belongs to this request.
    TakeCalls();
    if (Ads().ShowInterstitial(type)) {
      Do("wait 0.1");
      Do("tap HouseInterstitial/BtnClose");
      Do("wait 0.1");
      return "shown";
    }
    // If nothing was reported, at(0) throws, so a refusal without a reason fails the test.
    const std::string call = TakeCalls("reportShowAdLimitedByClient").at(0);
    const std::string start = Format("reportShowAdLimitedByClient(I,{0},", NameOf(type));
    // For reportShowAdLimitedByClient(I,Replay,SdkNotInit) the rest after the start is
    // "SdkNotInit)", and taking one character less drops the bracket. A report for another type
    // comes back whole, so the failed comparison shows it.
    return call.starts_with(start) ? call.substr(start.size(), call.size() - start.size() - 1) : call;
  }

  void Open(const std::string& panel) {
    Do("open " + panel);
    Do("wait 1");
  }
};

TEST_F(AdPolicyTest, InterstitialsWaitForEnoughWins) {
  LaunchToTable();
  EXPECT_EQ(Ask(MenuNewGame), "LimitedByLevel");
  // One win frees the menu's new game, while CompleteLevel and NextGame are still refused and need
  // the second.
  SetWins(1);
  EXPECT_EQ(Ask(MenuNewGame), "shown");
  EXPECT_EQ(Ask(CompleteLevel), "LimitedByLevel");
  EXPECT_EQ(Ask(NextGame), "LimitedByLevel");
  SetWins(2);
  EXPECT_EQ(Ask(CompleteLevel), "shown");
  EXPECT_EQ(Ask(NextGame), "shown");
}

TEST_F(AdPolicyTest, InterstitialsNeedTheSdkAndAFill) {
  // This mode loads rewarded videos alone, so an interstitial stays without a fill even once the
  // SDK has started.
  options.settings.ads = AdMode::Rewarded;
  Launch();
  SetWins(2);
  // Asked right after the launch, before the SDK is up. A second later the reason has moved on to
  // the missing ad.
  EXPECT_EQ(Ask(Replay), "SdkNotInit");
  Do("wait 1");
  EXPECT_EQ(Ask(Replay), "Ad Not Ready");
  EXPECT_FALSE(Ads().IsAdShowing());
}

TEST_F(AdPolicyTest, OnlyOldInstallsKeepTheNextGameInterval) {
  SetRemoteValues(R"({"interstitial_next_interval":3})");
  LaunchToTable();
  SetWins(2);
  EXPECT_EQ(Ask(CompleteLevel), "shown");
  EXPECT_EQ(Ask(NextGame), "shown");
  // Until here NextGame could follow CompleteLevel at once. With this version stored, the remote
  // interval of 3 applies.
  Contains::InstallVersion.Set("1.7.1");
  Do("wait 3.3");
  // Refused some 3.4 seconds after the last NextGame ad and allowed at some 4.3. The Replay ad
  // between the two is not held back, and it does not start the count again.
  EXPECT_EQ(Ask(NextGame), "FbLessLimitedTime");
  EXPECT_EQ(Ask(Replay), "shown");
  Do("wait 0.7");
  EXPECT_EQ(Ask(NextGame), "shown");

  // A negative interval is refused with a reason of its own, not as a wait that is too short.
  SetRemoteValues(R"({"interstitial_next_interval":-1})");
  Do("restart");
  Do("wait 1");
  EXPECT_EQ(Ask(NextGame), "FbNotPlay");
}

TEST_F(AdPolicyTest, AnInterstitialStopsTimeAndTakesTheBackKey) {
  LaunchToTable();
  SetWins(2);
  ASSERT_TRUE(Ads().ShowInterstitial(Replay));
  Do("wait 1");
  EXPECT_EQ(Clock().TimeScale(), 0);
  EXPECT_TRUE(Ads().IsAdShowing());
  Do("back");
  Do("wait 0.1");
  EXPECT_FALSE(IsOnScreen("HouseInterstitial"));
  // The ad uses up the back key: the same press may not open a pop-up on the table.
  EXPECT_FALSE(Panels().IsPopOpen());
  EXPECT_EQ(Clock().TimeScale(), 1);
  EXPECT_FALSE(Ads().IsAdShowing());
}

TEST_F(AdPolicyTest, AWinGoesOnAfterItsInterstitial) {
  LaunchToTable();
  // The win below is the second, which a CompleteLevel ad needs.
  SetWins(1);
  GameManager::Instance().FastWining();
  pilot().WaitUntil([] { return IsOnScreen("HouseInterstitial"); }, 20);
  EXPECT_THAT(TakeCalls("showInterstitial"), ElementsAre("showInterstitial(I,CompleteLevel)"));
  // A long wait with the ad still open shows that the victory panel depends on the close and not
  // on a timer.
  Do("wait 20");
  EXPECT_FALSE(Panels().IsOpen("PanelPopComplete"));
  Do("tap HouseInterstitial/BtnContinue");
  // A win may bring the level-up panel first, so either one proves that the game went on.
  pilot().WaitUntil([] { return Panels().IsOpen("PanelPopComplete") || Panels().IsOpen("PanelPopLevelUp"); }, 20);
}

TEST_F(AdPolicyTest, ADisplayFailureEndsInACloseAndANewAd) {
  LaunchToTable();
  SetWins(2);
  // The ad is gone but the plug-in is made to call it ready, so the request is accepted and the
  // display itself fails.
  Plugin()->Call("destroyInterstitial", {std::string("I")});
  Plugin()->Define("isInterstitialReady", [](const JavaArguments&) { return true; });
  ASSERT_TRUE(Ads().ShowInterstitial(Replay));
  Do("wait 0.1");
  EXPECT_FALSE(IsOnScreen("HouseInterstitial"));
  EXPECT_FALSE(Ads().IsAdShowing());
  // The test requests no load, so the ad shown here comes from the reload after the failure.
  EXPECT_EQ(Ask(Replay), "shown");
}

TEST_F(AdPolicyTest, AWatchedVideoPaysOnceAndAnAbandonedOneNothing) {
  options.settings.ads = AdMode::Rewarded;
  LaunchToTable();
  const int coins = Contains::CoinCount.Get();
  Open("PanelPopShop");
  Do("tap PanelPopShop/BtnFreeCoin");
  // Closed after 4.5 seconds, the video counts as abandoned. The second one below is left alone
  // for 7 and pays.
  Do("wait 4.5");
  Do("tap HouseVideo/BtnClose");
  Do("wait 3");
  EXPECT_FALSE(Panels().IsOpen("PanelPopReward"));

  Do("tap PanelPopShop/BtnFreeCoin");
  Do("wait 7");
  Report("RvClosed", "R");  // a repeated close must not pay again
  ASSERT_TRUE(Panels().IsOpen("PanelPopReward"));
  Do("wait 12");
  EXPECT_FALSE(Panels().IsOpen("PanelPopReward"));
  // One reward of 300 for two videos: neither the abandoned one nor the repeated close adds
  // another.
  EXPECT_EQ(Contains::CoinCount.Get(), coins + 300);
  EXPECT_THAT(TakeCalls("showRv"), ElementsAre("showRv(R,Shop)", "showRv(R,Shop)"));
  EXPECT_THAT(Journalled("store_get_coins_rv_click"), testing::SizeIs(2));
  EXPECT_THAT(Journalled("Ad_shop"), ElementsAre("Ad_shop_show"));
}

TEST_F(AdPolicyTest, AVideoButtonFollowsTheVideoAndItsOwnCondition) {
  SetRemoteValues("nonsense");  // the SDK starts late
  Launch();
  BtnBase& button = *Panels().Open<PanelPopShop>(UILevel::Top).node().Find("BtnFreeCoin").Get<BtnBase>();
  EXPECT_FALSE(button.btn.IsInteractable());
  // Without a usable fetch the SDK starts after five seconds, so by now a video is loaded.
  Do("wait 5.5");
  EXPECT_TRUE(button.btn.IsInteractable());

  int rewards = 0;
  // True until something is earned. The first reward therefore turns the button off, although the
  // next video is already loaded.
  button.ReadyCondidation = [&] { return rewards == 0; };
  button.AddRewardedVideoListener(
      RewardedVideoType::Dial,
      {.Earn = [] { return RewardData{{RewardItem::Counted(ItemType::Hint, 1)}}; },
       .Show = [&](const OwedReward& hint) { rewards += std::ssize(hint.Take().RewardItems); }},
      /*haveAdAnimal=*/true);
  Do("tap PanelPopShop/BtnFreeCoin");
  Do("wait 7");
  // Earn gives a list of one item and Show adds the size of the list, so one payout makes 1.
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Ads().RewardedVideoLoaded());
  EXPECT_FALSE(button.btn.IsInteractable());
}

TEST_F(AdPolicyTest, BannerAndMrecSwapWithThePausePanel) {
  LaunchToTable();
  // The banner comes first in the pair, the MRec second.
  const auto shown = [] { return std::pair(IsOnScreen("HouseBanner"), IsOnScreen("HouseMRec")); };
  EXPECT_EQ(shown(), std::pair(true, false));
  Open("PanelPopPause");
  // Both load reports arrive while the pause panel is open, and the one for the banner must not
  // bring it back.
  Report("BannerLoaded", "B");
  Report("MRecLoaded", "M");
  EXPECT_EQ(shown(), std::pair(false, true));
  Do("tap PanelPopPause/BtnContinue");
  Do("wait 1");
  EXPECT_EQ(shown(), std::pair(true, false));

  Open("PanelPopComplete");
  Report("BannerLoaded", "B");
  EXPECT_EQ(shown(), std::pair(false, false)) << "a banner that loads over the victory panel";
}

// The toolbars leave a banner its room below them, and take that room where none can show.
TEST_F(AdPolicyTest, TheToolbarsKeepTheBannersRoomOnlyWhereOneCanShow) {
  constexpr double BANNER_HEIGHT = 100;
  const auto room_below_toolbar = [] {
    const Node toolbar = Stage().Canvas().Find("PanelGame/ObjBottomHud");
    // Positions count in units from the middle of the canvas, upwards. On a canvas 2000 high, a
    // toolbar 100 high with its middle at -850 pixels leaves 1000 - 850 - 50 = 100 below it.
    return Stage().Canvas().Size().y / 2 + toolbar.Position().y * PIXELS_PER_UNIT - toolbar.Size().y / 2;
  };
  LaunchToTable();
  ASSERT_TRUE(IsOnScreen("HouseBanner"));
  EXPECT_GE(room_below_toolbar(), BANNER_HEIGHT);

  SetRemoteValues(R"({"adsdk_enable_banner":false})");
  Do("restart");
  Do("wait 8");
  ASSERT_FALSE(IsOnScreen("HouseBanner"));
  EXPECT_LT(room_below_toolbar(), BANNER_HEIGHT / 4);
}

// The MRec covers the pause panel's room for it and none of its rows, however tall the rest of the sheet grows.
TEST_F(AdPolicyTest, ThePausePanelLeavesTheMrecItsRoomWhateverItsRows) {
  LaunchToTable();
  Open("PanelPopPause");
  Report("MRecLoaded", "M");
  Do("wait 1");
  const Node box = Stage().Canvas().Find("HouseMRec/Box");
  const Node room = Stage().Canvas().Find("PanelPopPause/AdRoom");
  ASSERT_TRUE(box.IsShown());
  EXPECT_LT(Distance(room.Position(), box.Position()), 1e-3);
  EXPECT_EQ(room.Size().y, box.Size().y);

  const Node row = Stage().Canvas().Find("PanelPopPause/RowSound");
  // A taller row changes the layout of the open sheet, yet the room must stay where the box is.
  row.Set("height", row.Size().y + 120);
  Do("wait 0.1");
  EXPECT_LT(Distance(room.Position(), box.Position()), 1e-3) << "a taller sheet slid under the box";
}

TEST_F(AdPolicyTest, ThePluginsConsentDialogKeepsTheAnswer) {
  LaunchToTable();
  ASSERT_TRUE(Ads().ShouldShowConsentDialog(/*force=*/true));
  Do("wait 0.1");
  // A return from the background opens the pause panel, as the second trip below shows, but not
  // while the dialog waits for its answer.
  Do("background 5");  // reading the privacy page
  EXPECT_FALSE(Panels().IsOpen("PanelPopPause"));
  Do("tap AdConsentDialog/BtnAllow");
  EXPECT_FALSE(IsOnScreen("AdConsentDialog"));
  Do("wait 0.1");
  Do("background 5");
  EXPECT_TRUE(Panels().IsOpen("PanelPopPause"));
  Do("restart");
  ASSERT_TRUE(Ads().ShouldShowConsentDialog(/*force=*/true));
  EXPECT_TRUE(Stage().Canvas().Find("AdConsentDialog").GetBool("hasConsent"));
}

TEST_F(AdPolicyTest, TheGamesConsentPanelsStoreOnlyWhatIsSaved) {
  LaunchToTable();
  // Hidden by hand, so that its return further down is owed to the end of the consent panels.
  Ads().HideBanner();
  Open("PanelPopGDPR");
  const auto switch_off_and = [&](const std::string& button) {
    Do("tap PanelPopGDPR/BtnLearnMore");
    Do("wait 1");
    // Both runs use the same tap. The second must find the switch on again after BtnBack, or it
    // would switch consent on and not off.
    Do("tap PanelPopGDPRSetting/BtnToggle");
    Do("tap PanelPopGDPRSetting/" + button);
    Do("wait 0.9");
  };
  switch_off_and("BtnBack");
  EXPECT_EQ(Do("pref IsPersonalizedAdvertising")["value"], nullptr);
  switch_off_and("BtnSave");
  EXPECT_EQ(Do("pref IsAcceptGDPR")["value"], 2);
  // Nothing was taken since the launch, so this single call also proves that leaving by BtnBack
  // sent no consent.
  EXPECT_THAT(TakeCalls("setHasUserConsent"), ElementsAre("setHasUserConsent(false)"));
  EXPECT_FALSE(Panels().IsPopOpen());
  EXPECT_FALSE(IsOnScreen("HouseBanner"));
  // The banner is still absent 0.9 seconds after the save and is back by 1.1.
  Do("wait 0.2");
  EXPECT_TRUE(IsOnScreen("HouseBanner"));

  Open("PanelPopGDPR");
  Do("tap PanelPopGDPR/BtnBase");
  EXPECT_THAT(Journalled("consent"),
              ElementsAre("show_sdk_consent_privacy", "show_sdk_consent_option", "show_sdk_consent_option",
                          "consent_gdpr_no", "click_sdk_consent_save_reject", "show_sdk_consent_privacy",
                          "consent_gdpr_no", "click_sdk_consent_accept"));

  Open("PanelPopPolicy");
  Do("tap PanelPopPolicy/BtnBase");
  EXPECT_EQ(Do("pref IsAcceptPolicy")["value"], 1);
}

TEST_F(AdPolicyTest, AdValueThresholdsAreReportedOnceADay) {
  SetRemoteValues(R"({"s_ad_top10percent":0})");
  LaunchToTable();
  MopubAdEvent sink;
  // Two values make 8000 and report nothing; the third makes 12,000 and crosses the threshold.
  for (int i = 0; i < 2; ++i) AdValueUtils::recorderIaaValue(4000, sink);
  EXPECT_THAT(Journalled("Total_Ads"), IsEmpty());
  AdValueUtils::recorderIaaValue(4000, sink);
  EXPECT_THAT(Journalled("Total_Ads"), ElementsAre("Total_Ads_Revenue_001"));

  // The last value would overflow the int total, which stops at INT_MAX. Even then the
  // Top10Percent event stays out, because its remote threshold is 0.
  for (const int micros : {150'000, 100'000, INT_MAX}) AdValueUtils::recorderIaaValue(micros, sink);
  EXPECT_EQ(Contains::PREF_IAA_VALUE.Get(), INT_MAX);
  // Just past midnight the day's events may be reported again, hence the second Top40Percent at
  // the end of the list.
  Do("clock 2026-03-11T00:00:01");
  AdValueUtils::recorderIaaValue(150'000, sink);
  EXPECT_THAT(Journalled("AdLTV"), ElementsAre("AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent",
                                               "AdLTV_OneDay_Top20Percent", "AdLTV_OneDay_Top40Percent"));
}

}  // namespace
}  // namespace solitaire

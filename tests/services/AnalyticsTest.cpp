/*
 * Drives the running game through text commands and compares the events it leaves in the journals
 * named analytics, social and attribution. Settings in options are set before LaunchToTable or
 * StartWith starts the game; Do then acts on the screens, and EventsSentBy picks out what one
 * action added. Where parameters are compared as dumped text, their order and types are pinned as
 * well.
 */
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/storage/Files.h"
#include "foundation/config/MobleInfoManager.h"
#include "foundation/config/TemplateManager.h"
#include "platform/sdk/Journal.h"
#include "services/analytics/AnalyticManager.h"
#include "services/analytics/LogEventUtil.h"
#include "tests/services/ServicesTest.h"

namespace solitaire {
namespace {

using testing::Contains;
using testing::Not;

class AnalyticsTest : public ServicesTest {
 protected:
  static AnalyticManager& Analytics() { return AnalyticManager::Instance(); }

  // The journal is read before and after the action and the earlier entries are skipped by count,
  // so this relies on the journal only growing at its end in between. Anything else logged
  // meanwhile is returned too.
  std::vector<std::string> EventsSentBy(const Action& action) {
    const std::size_t before = Journal("analytics").size();
    action();
    std::vector<std::string> names;
    for (const Json& entry : Journal("analytics")) names.push_back(entry["event"]);
    return {names.begin() + static_cast<std::ptrdiff_t>(before), names.end()};
  }
};

TEST_F(AnalyticsTest, AWonGameReachesTheJournalWithItsParametersInOrder) {
  LaunchToTable();
  Do("start 533902");
  WinCurrentDeal();
  WaitFor("PanelPopComplete");

  const std::vector<Json> entries = Journal("analytics");
  const auto won = std::ranges::find_if(entries, [](const Json& entry) { return entry["event"] == "game_cpl"; });
  ASSERT_NE(won, entries.end());
  // The milestone must stand directly before the end event, not merely somewhere earlier.
  EXPECT_EQ(won[-1]["event"], "level_clear_1");
  EXPECT_EQ((*won)["parameters"].dump(),
            R"({"id":533902,"hint":0,"undo":0,"type":"classic","score_type":"standard","new_record":"True",)"
            R"("theme_front":0,"theme_back":"ic_card_back01","theme_board":"bg_01","left_mode":0,"card_mode":1,)"
            R"("eureka":0,"level":1})");
}

// The end of the game tells how much help its deal had: each press of the hint button, not the hint that shows by
// itself, and each undo that ran, not one pressed while the last still plays out.
TEST_F(AnalyticsTest, AWonGameCountsTheHintsAskedForAndTheUndosThatRanInItsDeal) {
  // Adds one undo to the count, not two, because the second tap comes while the first undo still
  // plays out.
  const auto undo_a_draw = [&] {
    Do("tap-stock");
    Do("settle");
    Do("tap PanelGame/BtnUndo");
    Do("tap PanelGame/BtnUndo");  // too soon
    Do("settle");
  };
  LaunchToTable();
  Do("start 533902");
  Do("tap PanelGame/BtnHint");
  undo_a_draw();
  Do("start 533902");  // counts from nothing
  for (int press = 0; press < 3; ++press) {
    Do("tap PanelGame/BtnHint");
    Do("wait 2");
  }
  undo_a_draw();
  undo_a_draw();
  // A hint that shows by itself lowers iq, so the drop proves that one appeared during the wait.
  // Otherwise the count of 3 below would say nothing about such hints.
  const int iq = Do("state")["iq"];
  Do("wait 25");
  ASSERT_LT(Do("state")["iq"], iq) << "no hint showed by itself";
  WinCurrentDeal();
  WaitFor("PanelPopComplete");

  const std::vector<Json> entries = Journal("analytics");
  const auto won = std::ranges::find_if(entries, [](const Json& entry) { return entry["event"] == "game_cpl"; });
  ASSERT_NE(won, entries.end());
  // The first deal had one hint and one undo; had they been carried over, these would be 4 and 3.
  EXPECT_EQ((*won)["parameters"]["hint"], 3);
  EXPECT_EQ((*won)["parameters"]["undo"], 2);
}

TEST_F(AnalyticsTest, EachScreenAndButtonSendsItsOwnEvents) {
  // The steps run in one session and build on each other: a tap may need the panel that an earlier
  // step opened, and a pref step sets the state for the step after it. An empty list is a check as
  // well, since such a step must send nothing. PanelPopDraw is opened twice because the tutorial
  // flag changes its event.
  const std::pair<const char*, std::vector<std::string>> steps[] = {
      {"tap PanelGame/BtnHint", {"game_main_hints_click"}},
      {"tap-stock", {}},
      {"tap PanelGame/BtnUndo", {"game_main_undo_click"}},
      {"pref MagicCount 0", {}},
      {"tap PanelGame/BtnMagic", {"game_main_magic_click", "Ad_free_magic_show"}},
      {"tap PanelPopStuck/BtnUseCoin", {"magic_get_coins", "Ad_shop_show"}},  // too few coins
      {"tap PanelPopShop/BtnClose", {}},
      {"tap PanelPopStuck/BtnWatchAds", {"magic_get_ad"}},
      {"background 5", {"paused_page_show"}},
      {"tap PanelPopPause/BtnContinue", {"paused_page_start_click"}},
      {"open PanelPopRate", {"rate_us_show"}},
      {"tap PanelPopRate/BtnSubmit", {"rate_us_submit"}},
      {"open PanelPopDraw", {"Ad_luckyw_double_show"}},
      {"tap PanelPopDraw/BtnClose", {}},
      {"pref IsCompleteTutorialDial 0", {}},
      {"open PanelPopDraw", {"Ad_luckywheel_show"}},
      {"open PanelPopFirstComplete", {"first_victory_show", "Ad_first_win_show"}},
      {"tap PanelPopFirstComplete/BtnClaim", {"first_victory_reward_click"}},
      {"open PanelPopComplete", {"Ad_level_clear_show", "game_cpl"}},
      {"tap PanelPopComplete/BtnNext", {"endpage_next_click"}},
      {"open PanelPopRewardCenter", {}},
      {"tap PanelPopRewardCenter/BtnClaim", {"daily_reward_get"}},
  };
  options.settings.ads = AdMode::Rewarded;
  LaunchToTable();
  Do("start 533902");
  for (const auto& step : steps) {
    const auto sent = EventsSentBy([&] {
      Do(step.first);
      Do("wait 9");  // longer than a video or the victory panel's entrance
    });
    EXPECT_EQ(sent, step.second) << step.first;
  }
  for (const Json& entry : Journal("analytics")) {
    if (!entry["event"].get<std::string>().starts_with("game_main_")) continue;
    EXPECT_EQ(entry["parameters"].dump(), R"({"games":533902,"poker_type":2})");  // 1 only after a New Game
  }
}

TEST_F(AnalyticsTest, MilestonesComeBeforeTheEndOfTheGame) {
  const std::map<int, std::vector<std::string>> cases = {
      {10, {"level_clear_10", "game_cpl"}},
      {11, {"game_cpl"}},
      {20, {"level_clear_20", "tutorail_finish", "game_cpl"}},
      {21, {"game_cpl"}},
  };
  LaunchToTable();
  Do("pref CompleteLevelCountHARD 3");
  for (const auto& [wins, events] : cases) {
    // The milestones go by the sum of both counters: 3 hard wins are already set, so 10 wins are
    // written as 7 here.
    Do("pref CompleteLevelCount " + std::to_string(wins - 3));
    EXPECT_EQ(EventsSentBy([] { Analytics().AnalyticLevelClear(false); }), events) << wins;
  }
}

TEST_F(AnalyticsTest, RevenueReachesAllThreeServicesEachInItsOwnForm) {
  LaunchToTable();
  const auto name = GAnalyticKey::Total_Ads_Revenue_001;
  // Widened to a double, 0.1f would print as 0.10000000149011612; the expected 0.1 shows that all
  // three journals get the short form.
  Analytics().TrackRevenue(name, {{"value", 0.1f}, {"revenue", 0.25}, {"currency", "USD"}, {"first", true}});

  EXPECT_EQ(Journal("analytics").back()["parameters"].dump(),
            R"({"value":0.1,"revenue":0.25,"currency":"USD","first":"True"})");
  EXPECT_EQ(Journal("social").back()["parameters"].dump(),
            R"({"value":0.1,"revenue":0.25,"currency":"USD","first":true,"_value_to_sum":0.0})");
  const Json attributed = Journal("attribution").back();
  EXPECT_EQ(attributed["event"], TemplateManager::Instance().GetAdanalyticTemplate().Find(name)->AndroidWord);
  // Attribution gets plain values as text, while revenue and currency move to _amount and
  // _currency.
  EXPECT_EQ(attributed["parameters"].dump(), R"({"value":"0.1","first":"True","_amount":0.25,"_currency":"USD"})");

  // Revenue without a currency leaves no parameter for attribution, though the event is still
  // sent.
  Analytics().TrackRevenue(name, {{"revenue", 0.25}});
  EXPECT_EQ(Journal("attribution").back()["parameters"].dump(), "{}");
}

TEST_F(AnalyticsTest, ADevelopersBuildCountsNamedEvents) {
  options.settings.dev = true;
  LaunchToTable();
  const std::size_t attributed = Journal("attribution").size();
  EXPECT_THAT(LogEventUtil::GetUnUsedEvents(), Contains("Ad_shop_show"));

  const auto sent = EventsSentBy([] {
    // The click adds nothing to the analytics journal, so three statuses give two entries and a
    // count of 2.
    for (const AdStatus status : {AdStatus::UIShow, AdStatus::Click, AdStatus::UIShow}) {
      Analytics().LogEvent(GAnalyticKey::RewardedVideoLog(RewardedVideoType::Shop, status));
    }
  });

  EXPECT_THAT(sent, testing::ElementsAre("Ad_shop_show", "Ad_shop_show"));
  EXPECT_EQ(Journal("attribution").size(), attributed) << "its row has no token";
  EXPECT_THAT(LogEventUtil::GetUnUsedEvents(), Not(Contains("Ad_shop_show")));
  EXPECT_THAT(LogEventUtil::GetMustLogEventDatas(), Contains(testing::FieldsAre("Ad_shop_show", 2)));
}

TEST_F(AnalyticsTest, TheReferrerIsPostedOnceAndThePushTokenIsWrittenNowhere) {
  ScriptedServer server;
  options.settings.dev = true;
  options.settings.attribution_token = "app-secret";
  StartWith(server);
  // The second start must not post again, so the fact that the post was made has to outlast the
  // first run.
  Quit();
  LaunchToTable();

  const auto posts = server.RequestsTo("/packageLog/installreferrer.php");
  ASSERT_EQ(posts.size(), 1);
  EXPECT_EQ(posts[0].body, "packagename=com.example.solitaire&referrer=" + MobleInfoManager::Instance().UUID +
                               "_%7B%22keys%22%3A%5B%22network%22%5D%2C%22values%22%3A%5B%22Organic%22%5D%7D");

  Instances().Get<AnalyticsSdk>().TokenReceived.Emit("push-secret");
  // The token's arrival is journaled as an event, so the check below covers a token that did reach
  // the code that writes.
  EXPECT_EQ(Journal("attribution").back()["event"], "device_token");
  ExpectWrittenNowhere({"push-secret", "app-secret"});
}

TEST_F(AnalyticsTest, TheJournalStaysWithinItsLimitAndPrivate) {
  LaunchToTable();
  // A hundred texts of 10,000 characters make at least 1,000,000 bytes, enough to bring the older
  // file into being.
  for (int event = 0; event < 100; ++event) Analytics().LogEvent("large", {{"text", std::string(10'000, 'x')}});

  for (const char* name : {"journal.jsonl", "journal.jsonl.old"}) {
    using std::filesystem::perms;
    // file_size throws when a file is missing, so this also requires that the older journal
    // exists.
    EXPECT_LE(std::filesystem::file_size(data.Path() / name), platform::Journal::SIZE_LIMIT);
    // The permissions must match exactly: any right for the group or others fails, in the older
    // file too.
    EXPECT_EQ(std::filesystem::status(data.Path() / name).permissions(), perms::owner_read | perms::owner_write);
  }
}

}  // namespace
}  // namespace solitaire

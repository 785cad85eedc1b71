/*
 * Drives the settings panel by tapping through a launched game, and checks what reaches the table,
 * the stored preferences and the other open panels. Tests of a plain switch go through
 * ExpectSwitchWorks, which is given a probe of the table and runs it before the flip, right after
 * it and again after a restart. Some probes play the deal, by tapping the stock or even winning
 * it, so a probe may leave the table changed. The later tests walk the rows that open panels of
 * their own, where confirming, refusing and closing must leave different traces.
 */
#include <map>

#include "engine/audio/AudioKit.h"
#include "engine/native/JavaBridge.h"
#include "foundation/config/GameConfig.h"
#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "table/effects/HintCardsController.h"
#include "tests/table/screens/ScreenTest.h"

namespace solitaire {
namespace {

// A hidden node ends the search of its whole branch, so a shown child under a hidden parent does
// not count.
bool IsAnyShown(const Node& node, std::string_view name) {
  return node.IsShown() && (node.Name() == name || std::ranges::any_of(node.Children(), [&](const Node& child) {
                              return IsAnyShown(child, name);
                            }));
}

class SettingsScreenTest : public ScreenTest {
 protected:
  void SetUp() override { LaunchToTable(); }

  static bool IsOn(const std::string& row) {
    return Object("PanelPopSetting/SettingItem" + row + "/ImgSwitch").GetBool("checked");
  }

  // Starts and ends with the settings closed, since its first tap is on a button of the table.
  void Flip(const std::string& row) {
    Tap("PanelGame/BtnSetting");
    Tap("PanelPopSetting/SettingItem" + row + "/ImgSwitch");
    Tap("PanelPopSetting/BtnClose");
  }

  // `has_effect` looks at the table: it must follow the switch, at once and after a restart.
  void ExpectSwitchWorks(const std::string& row, bool by_default, const std::function<bool()>& has_effect) {
    EXPECT_EQ(has_effect(), by_default);
    // The probe above may have played on the table, so the flip starts from a fresh launch.
    Restart();
    Flip(row);
    // No restart lies between the flip and this probe, so it shows that the running table follows
    // the switch. For a switch that is off by default, the three probes must give false, true and
    // true.
    EXPECT_EQ(has_effect(), !by_default);
    Restart();
    Tap("PanelGame/BtnSetting");
    EXPECT_EQ(IsOn(row), !by_default);
    Tap("PanelPopSetting/BtnClose");
    EXPECT_EQ(has_effect(), !by_default) << "after a restart";
  }

  // Whether the condition comes true within the time.
  bool Happens(double seconds, const std::function<bool()>& condition) {
    // The condition is checked before each frame, so one that already holds costs no time. It is
    // asked once more after the loop, which covers the last frame run, so it must give the same
    // answer twice in a row when no frame lies between.
    for (double time = 0; time < seconds && !condition(); time += Pilot::FRAME) pilot().Frame();
    return condition();
  }

  // Counts the whole last pile, so the result is the number drawn only if that pile was empty
  // before the tap.
  std::size_t CardsDrawnByOneTap() {
    Do("tap-stock");
    Do("settle");
    return State()["piles"].back().size();
  }
};

TEST_F(SettingsScreenTest, Sound) {
  ExpectSwitchWorks("Sound", true, [this] {
    Owner owner;
    bool is_heard = false;
    // Connected before the tap, so that a sound played during the tap itself is heard too. The
    // handler writes to a local of this probe, so its owner is local as well.
    Audio().Played.Connect(owner, [&](std::string_view) { is_heard = true; });
    Do("tap-stock");
    return Happens(1, [&] { return is_heard; });
  });
}

TEST_F(SettingsScreenTest, LeftHandMode) {
  ExpectSwitchWorks("LeftHandMode", false, [this] {
    const int stock_card = State()["piles"][GameUtils::PosId(GamePos::StockA)].back();
    return TablePilot::VisiblePartOf(stock_card).x < 0;
  });
}

TEST_F(SettingsScreenTest, ShowMoveTime) {
  ExpectSwitchWorks("ShowMoveTime", true, [] { return Object("PanelGame/TimeValueTxt").IsShown(); });
}

TEST_F(SettingsScreenTest, IQMode) {
  ExpectSwitchWorks("EnableIQMode", false, [] { return Object("PanelGame/TxtIQ").IsShown(); });
}

TEST_F(SettingsScreenTest, AutoHint) {
  // With the switch on, the probe ends at the first hint. With it off, only the full 25 seconds
  // can show that none comes, and that wait is run twice.
  ExpectSwitchWorks("AutoHint", true,
                    [this] { return Happens(25, [] { return HintCardsController::Instance().node().IsShown(); }); });
}

TEST_F(SettingsScreenTest, AutoHideToolbar) {
  ExpectSwitchWorks("AutoHideToolbar", true, [this] {
    const double before = Object("PanelGame/BtnSetting").Position().y;
    // The first tap on the board after a launch leaves the toolbar where it is.
    for (int tap = 0; tap < 2; ++tap) pilot().Click({0, -2});
    // Any change of height counts, so the slide only has to have begun by now, not to have ended.
    Do("wait 0.5");
    return Object("PanelGame/BtnSetting").Position().y != before;
  });
}

TEST_F(SettingsScreenTest, Eureka) {
  ExpectSwitchWorks("Eureka", false, [this] {
    // The stock is read anew on each turn, and the answer is false only once it has run out
    // without the picture showing within 0.6 seconds of any tap.
    while (!State()["piles"][GameUtils::PosId(GamePos::StockA)].empty()) {
      Do("tap-stock");
      if (Happens(0.6, [] { return IsAnyShown(Object("PanelGame"), "ImgEureka"); })) return true;
    }
    return false;
  });
}

TEST_F(SettingsScreenTest, SkipWinAnimation) {
  ExpectSwitchWorks("SkipCollectAni", false, [this] {
    WinCurrentDeal();
    // The switch works by keeping the skip button away, hence the negation: by default the button
    // shows within two seconds, Happens gives true and the probe gives false.
    return !Happens(2, [] { return Object("PanelGame/BtnSkipAutoCollect").IsShown(); });
  });
}

TEST_F(SettingsScreenTest, DrawThreeAsksFirstAndThenDealsTheSameCardsAgain) {
  const Json codes = State()["codes"];
  Tap("PanelGame/BtnSetting");
  // Both buttons refuse here: BtnSure carries the text "Not Now", and it is BtnNo, further down,
  // that accepts the new mode.
  for (const std::string refusal : {"BtnSure", "BtnClose"}) {
    Tap("PanelPopSetting/SettingItemThreeCards");
    EXPECT_EQ(TextOf("BtnSure"), "Not Now");
    Tap("PanelPopConfirmation/" + refusal);
    EXPECT_FALSE(IsOn("ThreeCards"));
    // Null rather than false: a refusal must leave nothing stored at all.
    EXPECT_EQ(Pref("IsThreeCardMode"), Json());
  }
  Tap("PanelPopSetting/SettingItemThreeCards");
  Tap("PanelPopConfirmation/BtnNo");
  Do("settle");
  EXPECT_EQ(State()["codes"], codes);
  // As the whole pile is counted, three also means that the new deal began with that pile empty.
  EXPECT_EQ(CardsDrawnByOneTap(), 3);
  Restart();
  EXPECT_EQ(CardsDrawnByOneTap(), 3);
}

TEST_F(SettingsScreenTest, AScoreModeStartsWithTheNextGame) {
  // Needs the settings panel on top. The button decides the outcome: BtnClose drops the choice,
  // BtnDone keeps it.
  const auto choose = [this](const std::string& option, const std::string& button) {
    Tap("PanelPopSetting/SettingItemScoringStandard");
    Tap("PanelPopChangeScoreMode/" + option + "ScoreModeItem");
    Tap("PanelPopChangeScoreMode/" + button);
  };
  Tap("PanelGame/BtnSetting");
  choose("Vegas", "BtnClose");
  EXPECT_EQ(Pref("ScoreMode"), Json());
  // Confirming the mode that is already in force must not bring up the reminder about the next
  // game.
  choose("Standard", "BtnDone");
  EXPECT_FALSE(Panels().IsOpen("PanelPopChangeScoreModeRemind"));
  choose("Vegas", "BtnDone");
  Tap("PanelPopChangeScoreModeRemind/BtnOK");
  // The row names the new mode at once, while the running game keeps its old scoring until the
  // restart below.
  EXPECT_EQ(Object("SettingItemScoringStandard/Detail").GetText("text"), "Vegas");
  EXPECT_FALSE(GameManager::Instance().IsVegasMode());
  Restart();
  EXPECT_THAT(TextOf("ScoreValueTxt"), testing::HasSubstr("$"));
}

TEST_F(SettingsScreenTest, ALanguageReachesTheOpenScreensAtOnce) {
  Tap("PanelGame/BtnSetting");
  Tap("PanelPopSetting/SettingItemLanguage");
  // Two languages are tapped before the choice is confirmed, and only the last one, Korean, may
  // take effect.
  Tap("PanelPopLanguage/LanguageItemRussian");
  Tap("PanelPopLanguage/LanguageItemKorean");
  Tap("PanelPopLanguage/BtnSelect");
  EXPECT_EQ(Pref("IsUsingLanguage"), 7);
  EXPECT_EQ(TextOf("TextTitle"), "설정");
  EXPECT_THAT(Object("SettingItemLanguage").GetText("icon"), testing::EndsWith("img_korean"));
  Tap("PanelPopSetting/BtnClose");
  // This panel was open underneath all along, so its text has to change without being opened
  // again.
  EXPECT_EQ(TextOf("TxtSetting", "PanelGame"), "설정");
  Restart();
  EXPECT_EQ(TextOf("TxtSetting"), "설정");
}

TEST_F(SettingsScreenTest, TheLanguageListWritesTheCjkNamesInOneFaceThatInUseIfItIsOne) {
  // Leaves both panels open, so a caller can tap a language straight away but must return to the
  // table before calling this again.
  const auto fonts = [&] {
    Tap("PanelGame/BtnSetting");
    Tap("PanelPopSetting/SettingItemLanguage");
    std::map<std::string, std::string> shown;
    for (const char* name : {"English", "Russian", "Japanese", "Korean", "Chinese", "Traditional"})
      shown[name] = Object(std::string("PanelPopLanguage/LanguageItem") + name).GetText("fontFamily");
    return shown;
  };
  std::map<std::string, std::string> shown = fonts();
  EXPECT_EQ(shown["English"], "Inter");
  EXPECT_EQ(shown["Russian"], "Inter");
  for (const char* name : {"Japanese", "Korean", "Chinese", "Traditional"})
    EXPECT_EQ(shown[name], "Noto Sans CJK JP") << name;

  // Until now the JP face served all four CJK names. With Korean in use they must all move to the
  // KR face together, not just the Korean row.
  Tap("PanelPopLanguage/LanguageItemKorean");
  Tap("PanelPopLanguage/BtnSelect");
  Tap("PanelPopSetting/BtnClose");
  shown = fonts();
  EXPECT_EQ(shown["English"], "Inter");
  for (const char* name : {"Japanese", "Korean", "Chinese", "Traditional"})
    EXPECT_EQ(shown[name], "Noto Sans CJK KR") << name;
}

TEST_F(SettingsScreenTest, StoredValuesOutOfRangeStillLetTheScreensOpen) {
  // One value below zero and one above the valid range, stored before the restart so that the
  // launch itself has to cope with them.
  for (const std::string value : {"-1", "13"}) {
    Do("pref IsUsingLanguage " + value);
    Do("pref ScoreMode " + value);
    Restart();
    for (const std::string path :
         {"PanelGame/BtnSetting", "PanelPopSetting/SettingItemLanguage", "PanelPopLanguage/BtnSelect",
          "PanelPopSetting/SettingItemScoringStandard", "PanelPopChangeScoreMode/BtnDone"}) {
      Tap(path);
    }
    // Both confirming buttons must have closed their panels, and no reminder may be left on top.
    EXPECT_EQ(State()["panels"], Json({"PanelGame", "PanelPopSetting"}));
  }
}

TEST_F(SettingsScreenTest, ANewBadgeGoesForGoodOnceItsSwitchIsTouched) {
  // Two flips bring the switch back to where it was, so a missing badge can only come from the
  // touch, not from the value.
  Flip("Eureka");
  Flip("Eureka");
  Tap("PanelGame/BtnSetting");
  EXPECT_FALSE(Object("SettingItemEureka/NewBadge").IsShown());
  // A row that was not touched keeps its badge, so the mark is kept for each row by itself.
  EXPECT_TRUE(Object("SettingItemEnableIQMode/NewBadge").IsShown());
}

TEST_F(SettingsScreenTest, FollowsTheSoundSwitchOfThePausePanel) {
  Tap("PanelGame/BtnSetting");
  // The preference changes behind the open panel's back, and the event tells the panel of it.
  Contains::IsSoundOn.Set(false);
  Events().Send(GEvent::Sound_Setting_State_Change);
  EXPECT_FALSE(IsOn("Sound"));
  // Bringing the switch up to date must not write to the preference and turn it back on.
  EXPECT_FALSE(Contains::IsSoundOn.Get());
}

TEST_F(SettingsScreenTest, EachRowLeadsToItsScreen) {
  Tap("PanelGame/BtnSetting");
  for (const auto& [row, panel] : {std::pair{"Statistics", "PanelPopStatistics"},
                                   {"Themes", "PanelPopSkin"},
                                   {"HowToPlay", "PanelPopHowToPlay"},
                                   {"About", "PanelPopAbout"},
                                   {"ContactUs", "PanelPopFeedback"},
                                   {"Exit", "PanelPopQuit"}}) {
    Tap(std::string("PanelPopSetting/SettingItem") + row);
    // Stops the test on a wrong panel, since the closing tap below would then be aimed at one that
    // is not on top.
    ASSERT_EQ(State()["panels"].back(), panel);
    Tap(std::string(panel) + "/BtnClose");
  }
}

TEST_F(SettingsScreenTest, SharesTheStoreLinkAndSaysWhereItWent) {
  Owner owner;
  std::string shared;
  // Listens before the tap, so that the call to share is not missed.
  Java()
      .New("com.dunmorrow.ruvosdk.ObrinHelper")
      ->Called.Connect(owner, [&](std::string_view method, const JavaArguments& arguments) {
        if (method == "ShareText") shared = arguments.at(0).AsString();
      });
  Tap("PanelGame/BtnSetting");
  Tap("PanelPopSetting/SettingItemShare");
  EXPECT_THAT(shared, testing::EndsWith("！\"" + GameConfig::Instance().URL_STORE + "\""));
  EXPECT_THAT(ShownTexts(Stage().Canvas()).dump(), testing::HasSubstr("Link copied"));
  EXPECT_FALSE(GameManager::Instance().IsAppPauseByUser()) << "no share sheet opened, so the next pause is a real one";
}

}  // namespace
}  // namespace solitaire

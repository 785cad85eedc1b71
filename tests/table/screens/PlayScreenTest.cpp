/*
 * Drives the play screen of a running game by text commands, events and direct calls, then reads
 * the outcome from the reported state, the preferences and the scene. The fixture launches the
 * game and lets it settle; tests that need other settings quit, change them and launch again.
 * Because most effects are animated, the waits between steps are part of each scenario: some let a
 * panel finish opening or closing, others stop on purpose in the middle of a deal or a slide.
 */
#include <QQuickWindow>

#include "engine/native/JavaBridge.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "foundation/prefs/Contains.h"
#include "foundation/wallet/ItemTool.h"
#include "game/flow/GameManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/cards/CardDeck.h"
#include "table/cards/FeedType.h"
#include "table/piles/Table.h"
#include "table/screens/CommonComController.h"
#include "table/screens/PanelGame.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayScreenTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Do("settle");
  }

  // Looks the panel up anew on each call, so it also works after a relaunch or restart within a
  // test.
  static Node Part(std::string_view name) { return Panels().Get<PanelGame>()->node().Find(name); }

  // The state lists the open panels from the bottom up, so the last one is on top.
  std::string TopPanel() { return Do("state")["panels"].back(); }

  void TapBareBoard() {
    pilot().Click({0, -2});
    Do("wait 0.3");
  }

  // Deals, and closes the pop-ups that come before play; answers their names.
  std::vector<std::string> PopUpsOfNextDeal() {
    std::vector<std::string> seen;
    Do("start -1");
    // Each pass closes one pop-up and waits for the next to appear. The loop ends when none is
    // open, and play must have begun by then.
    while (Panels().IsPopOpen()) {
      EXPECT_EQ(Do("state")["state"], "Waiting");
      // The two are the play screen itself and the one pop-up over it.
      EXPECT_EQ(Panels().OpenPanels().size(), 2) << "one at a time";
      seen.push_back(TopPanel());
      Panels().Close(Panels().OpenPanels().back());
      Do("wait 1");
    }
    EXPECT_EQ(Do("state")["state"], "Playing");
    return seen;
  }
};

TEST_F(PlayScreenTest, TheToolbarWaitsForTheDealAndARedealReplacesIt) {
  const Json dealt = Do("state")["piles"];
  Contains::IsShowStartTutorial.Set(false);
  GameManager::Instance().StartGame(0);
  // Short enough to land inside the deal: the state below is still Waiting, so the taps on the
  // toolbar must open no panel and use up no magic.
  Do("wait 1.2");
  for (const char* button : {"BtnSetting", "BtnMoreGame", "BtnMenu", "BtnHint", "BtnUndo", "BtnMagic"}) {
    Do(std::string("tap PanelGame/") + button);
  }
  const Json state = Do("state");
  EXPECT_EQ(state["state"], "Waiting");
  EXPECT_EQ(state["panels"], Json({"PanelGame"}));
  EXPECT_EQ(state["magic"], 2);
  EXPECT_EQ(state["moves"], 0);

  // Dealing again over the unfinished deal must give the same piles as the one at launch, with
  // nothing left over from the interrupted one.
  Do("start 0");
  EXPECT_EQ(Do("state")["piles"], dealt);
}

TEST_F(PlayScreenTest, EachToolbarButtonOpensItsPanel) {
  const std::pair<std::string, std::string> BUTTONS[] = {{"BtnSetting", "PanelPopSetting"},
                                                         {"BtnMoreGame", "PanelPopDailyChallenge"},
                                                         {"BtnMenu", "PanelPopMenu"},
                                                         {"BtnHowToPlay", "PanelPopHowToPlay"}};
  for (const auto& [button, panel] : BUTTONS) {
    Do("tap PanelGame/" + button);
    EXPECT_EQ(TopPanel(), panel);
    Panels().Close(Panels().Get(panel));
    Do("wait 2");
  }
}

TEST_F(PlayScreenTest, TheDeveloperButtonNeedsADeveloperRunOrTheShopsSecret) {
  EXPECT_FALSE(Part("BtnFastWin").IsShown());
  Events().Send(GEvent::SHOW_CHEAT_BUTTON);
  EXPECT_TRUE(Part("BtnFastWin").IsShown());

  // The setting is changed between two runs, so that the new launch starts with it.
  Quit();
  options.settings.dev = true;
  LaunchToTable();
  Do("tap PanelGame/BtnFastWin");
  EXPECT_EQ(TopPanel(), "PanelPopCheat");
}

TEST_F(PlayScreenTest, PopUpsComeOneAfterAnotherBeforePlayAndEachOnlyOnce) {
  EXPECT_THAT(PopUpsOfNextDeal(), IsEmpty());
  Do("pref CompleteLevelCount 4");
  Do("clock 2026-03-11T09:00:00");
  EXPECT_THAT(PopUpsOfNextDeal(), ElementsAre("PanelPopRewardCenter"));

  Quit();
  // Written while the game is down, so that the next launch finds it.
  Files::WriteAtomically(data.Path() / "remote-config.json",
                         R"({"UPDATE_WINDOW": {"upgdate_to_version": "9.9.9", "forced_updating": "0"}})");
  Launch();
  Do("pref CompleteLevelCount 5");
  Do("clock 2026-03-12T09:00:00");
  EXPECT_THAT(PopUpsOfNextDeal(), ElementsAre("PanelPopUpdate", "PanelPopRewardCenter", "PanelPopRate"));
  // The same win count and clock bring nothing a second time.
  EXPECT_THAT(PopUpsOfNextDeal(), IsEmpty());
}

TEST_F(PlayScreenTest, NotificationsAreAskedForOnceFromTheSixthWinUnlessTheyArePermitted) {
  // Marks the rating pop-up as already shown, which keeps it out of the lists until the flag is
  // cleared below.
  Contains::IsShowRate.Set(true);
  Do("pref CompleteLevelCount 6");
  EXPECT_THAT(PopUpsOfNextDeal(), IsEmpty()) << "the desktop permits them";

  // Replaces the desktop's answer with a refusal, so that from here on the game has a reason to
  // ask.
  Java().New("com.dunmorrow.ruvosdk.ObrinHelper")->Define("HaveNotificatoinLimits", [](const JavaArguments&) {
    return false;
  });
  Do("pref CompleteLevelCount 5");
  EXPECT_THAT(PopUpsOfNextDeal(), IsEmpty());

  Contains::IsShowRate.Set(false);
  // Wins at both difficulties count together: 5 and 1 make the sixth, where 5 alone brought
  // nothing.
  Do("pref CompleteLevelCountHARD 1");
  EXPECT_THAT(PopUpsOfNextDeal(), ElementsAre("PanelPopRate", "PanelPopNotification"));
  EXPECT_EQ(Do("pref ShowedNotificationDialogFirst")["value"], 1);
  EXPECT_THAT(PopUpsOfNextDeal(), IsEmpty());
}

TEST_F(PlayScreenTest, TapsOnTheBoardHideTheToolbarsUnlessThatIsSwitchedOff) {
  TapBareBoard();
  TapBareBoard();
  EXPECT_FALSE(Part("BtnMenu").IsShown());
  Do("tap PanelGame/ImgPrueModeIcon");
  Do("wait 0.3");
  EXPECT_TRUE(Part("BtnMenu").IsShown());

  TapBareBoard();
  Contains::IsAutoHideToolbar.Set(false);
  // With the setting off, this tap must not bring back the toolbars either.
  TapBareBoard();
  EXPECT_FALSE(Part("BtnMenu").IsShown());
}

TEST_F(PlayScreenTest, VegasShowsDollarsAndOffersANewGameAtTheEndOfTheStock) {
  Do("pref ScoreMode 1");
  Do("start -1");
  EXPECT_EQ(TextOf("ScoreValueTxt"), "$-52");
  // The stock holds 24 cards after a deal, so 25 taps go one past its end, where the offer of a
  // new game appears.
  for (int tap = 0; tap < 25; ++tap) {
    Do("tap-stock");
    Do("settle");
  }
  Do("tap PanelPopVegasScoreRemind/BtnNewGame");
  Do("settle");
  EXPECT_EQ(Do("state")["piles"][11].size(), 24);
  EXPECT_EQ(TextOf("MovesValueTxt"), "0");
}

TEST_F(PlayScreenTest, CoinLabelsShowWhatTheWalletReallyDid) {
  const struct {
    int wallet, change, left;
    std::string label;
  } CASES[] = {{10, 2, 12, "font_02"},
               {10, -2, 8, "font_-2"},
               {1, -2, 0, "font_01_2"},
               {0, -2, 0, ""},
               {0, 4, 4, ""},
               // a debt stays what it is, and a stored value past any balance reads as the largest debt
               {-5, -2, -5, ""},
               {std::numeric_limits<int>::min(), -2, -Contains::MOST_BALANCE, ""}};
  // A change never takes the wallet below zero: 1 coin less 2 leaves 0, with a label of its own,
  // and 0 less 2 leaves 0 with no label.
  for (const auto& [wallet, change, left, label] : CASES) {
    Contains::CoinCount.Set(wallet);
    Notices().Send(ComChangeCoinEventArgv{.changeCnt = change});
    EXPECT_EQ(Contains::CoinCount.Get(), left);
    // Some cases expect no label at all, so its absence is read as an empty name rather than as a
    // failure.
    const Node shown = Part("CoinLayer").TryFind("ImgCoinCount");
    EXPECT_EQ(shown ? Image(shown).GetSprite().Name() : "", label);
    Do("wait 1");
    // The layer must be empty again, or the next case could find this label.
    EXPECT_EQ(Part("CoinLayer").ChildCount(), 0);
  }
}

TEST_F(PlayScreenTest, MagicWithoutAnItemCostsCoinsOrLeadsToTheShop) {
  // Uses up both magics the game starts with, so that the next one has to be paid for.
  ItemTool::UseItemCount(GEnum::ItemType::Magic, 2);
  EXPECT_TRUE(Part("ObjMagicAddPoint").IsShown());
  // One coin short of the price of 800: the tap must lead to the shop and leave all 799 in place.
  Do("pref CoinCount 799");
  Do("tap PanelGame/BtnMagic");
  Do("wait 1");
  Do("tap PanelPopStuck/BtnUseCoin");
  Do("wait 1");
  EXPECT_EQ(TopPanel(), "PanelPopShop");
  EXPECT_EQ(Contains::CoinCount.Get(), 799);

  Do("tap PanelPopShop/BtnClose");
  Do("wait 1");
  // Exactly the price is enough, and 800 less 800 leaves 0. The dialog is still there under the
  // closed shop, so its button can be tapped again.
  Do("pref CoinCount 800");
  Do("tap PanelPopStuck/BtnUseCoin");
  EXPECT_EQ(Contains::CoinCount.Get(), 0);
  EXPECT_EQ(TopPanel(), "PanelGame");
  Do("wait 1");
  EXPECT_TRUE(Part("ObjMagicPartical").IsShown());

  // A new deal must also end the wand's effect that is still playing.
  Do("start 0");
  EXPECT_FALSE(Part("ObjMagicPartical").IsShown());
}

// The wand's sparkles stay inside the window, also beside a column at its edge.
TEST_F(PlayScreenTest, TheWandsSparklesStayInsideTheWindow) {
  for (const QSize size : {QSize(750, 1334), QSize(546, 972), QSize(1100, 1900)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width(), size.height()));
    Stage().Window().resize(size);
    Do("wait 0.1");
    // Read after the resize, since the canvas may take another width with each window shape.
    const double half_width = Stage().Canvas().Size().x / 2;
    for (const GamePos column : {GamePos::TableA, GamePos::TableG}) {
      bool done = false;
      CommonComController::Instance().FlyMagicParticalAni(Table::Pile(column).Anchor().Position(), true,
                                                          [&] { done = true; });
      double farthest = 0;
      int seen = 0;
      // The limit of 180 frames ends the loop even if the callback never comes; the check of done
      // then reports it.
      for (int frame = 0; frame < 180 && !done; ++frame) {
        pilot().Frame();
        for (const Node& sparkle : Part("ObjMagicPartical/Sparkles").Children()) {
          if (!sparkle.IsShown() || sparkle.Alpha() == 0) continue;
          ++seen;
          // Positions are in world units and sizes in pixels, so the position is converted before
          // half the width is added to reach the sparkle's outer edge.
          farthest = std::max(farthest, std::abs(sparkle.Position().x) * PIXELS_PER_UNIT + sparkle.Size().x / 2);
        }
      }
      EXPECT_TRUE(done);
      // With no sparkle seen, farthest would stay 0 and the check of the edge would pass without
      // proving anything.
      EXPECT_GT(seen, 0);
      EXPECT_LE(farthest, half_width);
    }
  }
}

TEST_F(PlayScreenTest, OnlyAVideoWatchedToItsEndPaysForMagic) {
  Quit();
  options.settings.ads = AdMode::Rewarded;
  LaunchToTable();
  Do("pref MagicCount 0");
  Do("tap PanelGame/BtnMagic");
  Do("wait 1");
  Do("tap PanelPopStuck/BtnWatchAds");
  Do("wait 2");
  // Closed after about two seconds, before its end: the dialog must come back and no magic may
  // start.
  Do("tap HouseVideo/BtnClose");
  Do("wait 3");
  EXPECT_EQ(TopPanel(), "PanelPopStuck");
  EXPECT_FALSE(GameManager::Instance().IsUsingMagic());

  Do("tap PanelPopStuck/BtnWatchAds");
  pilot().WaitUntil([] { return GameManager::Instance().IsUsingMagic(); }, 10);
  EXPECT_EQ(TopPanel(), "PanelGame");
  // The video pays for this one use and leaves no spare magic behind.
  EXPECT_EQ(Do("state")["magic"], 0);
}

TEST_F(PlayScreenTest, TipsPageLeaveByThemselvesAndCanBeSwitchedOff) {
  const auto page = [] {
    const Text pages(Stage().Canvas().TryFind("feedbackuipanel/TextPages"));
    return pages.IsShown() ? pages.Content() : "hidden";
  };
  Events().Send(GEvent::Show_Feedback_Index, FeedType::NoKingEmptyColumn);
  Do("wait 4");
  EXPECT_EQ(page(), "4/4");
  Do("tap feedbackuipanel/ButtonNext");
  Do("wait 5.15");
  // Next on the last page goes round to the first: 4/4 becomes 1/4.
  EXPECT_EQ(page(), "1/4");

  // It is sliding out by now, and comes back.
  Events().Send(GEvent::Show_Feedback_Index, FeedType::NoAceFoundation);
  Do("wait 4");
  // Four seconds on, the banner shows the new tip's page and stands at its place again, so the new
  // tip has stopped the slide.
  EXPECT_EQ(page(), "3/4");
  EXPECT_NEAR(Stage().Canvas().Find("feedbackuipanel/bg").Position().x, 0, 0.01);
  Do("tap feedbackuipanel/CheckBoxButton");
  Do("wait 1.4");
  EXPECT_EQ(page(), "hidden");
  // Once switched off, a new tip must not bring the banner back.
  Events().Send(GEvent::Show_Feedback_Index, FeedType::SameColorMove);
  EXPECT_EQ(page(), "hidden");
}

// Where a thing lies on the screen, in world units.
struct Box {
  // Half the size in pixels becomes world units, then takes the node's own horizontal scale for
  // both axes. The absolute value keeps a mirrored node's extents positive.
  explicit Box(const Node& node)
      : centre(node.Position()), half(node.Size() / 2 / PIXELS_PER_UNIT * std::abs(node.Scale().x)) {}
  // Boxes overlap only if they do so on both axes. Touching edges do not count: centres 3 apart
  // with halves 1 and 2 give 3 < 3, which is false.
  bool Overlaps(const Box& other) const {
    return std::abs(centre.x - other.centre.x) < half.x + other.half.x &&
           std::abs(centre.y - other.centre.y) < half.y + other.half.y;
  }

  Vec2 centre;
  // Distance from the centre to the edges, not the full size.
  Vec2 half;
};

// The rules button shows all through the first launch only. Without it the magic button stands in the middle, and the
// offer to finish above it; the rule tips hide none of them, nor a card of the opening deal.
TEST_F(PlayScreenTest, TheControlsBelowTheTableStayBalancedAndInSightOnEveryLaunch) {
  // The order matters: the first pass uses the launch made by SetUp, and the second restarts it.
  for (const bool is_first_launch : {true, false}) {
    SCOPED_TRACE(is_first_launch ? "first launch" : "second launch");
    if (!is_first_launch) {
      Do("restart");
      Do("settle");
    }
    EXPECT_EQ(Part("BtnHowToPlay").IsShown(), is_first_launch);
    const Box magic(Part("ObjLeftHud"));
    if (is_first_launch) {
      EXPECT_LT(magic.centre.x, -1);
    } else {
      EXPECT_NEAR(magic.centre.x, 0, 0.01);
    }
    // Shown by a direct call, since the opening deal is far from a finish that would bring the
    // offer.
    CommonComController::Instance().ShowAutoCollectBtn();
    const Box offer(Part("BtnAutoCollect"));
    EXPECT_FALSE(offer.Overlaps(magic));
    EXPECT_FALSE(offer.Overlaps(Box(Part("BtnHowToPlay"))));

    // Brings the tip banner in over the opening deal, with the offer still up, so that one look
    // covers the controls and the cards.
    Events().Send(GEvent::Show_Feedback_Index, FeedType::SameColorMove);
    Do("wait 0.5");
    const Box banner(Stage().Canvas().Find("feedbackuipanel/bg"));
    for (const char* control : {"BtnMagic", "BtnHowToPlay", "ObjBottomHud", "BtnAutoCollect"}) {
      EXPECT_FALSE(banner.Overlaps(Box(Part(control)))) << control;
    }
    for (const CardBehaviour* card : CardDeck::Instance().GetAllCards()) {
      EXPECT_FALSE(banner.Overlaps(Box(card->node()))) << card->node().Name();
    }
  }
}

}  // namespace
}  // namespace solitaire

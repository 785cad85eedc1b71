#include <QQuickWindow>
#include <set>

#include "engine/native/JavaBridge.h"
#include "engine/native/SystemShell.h"
#include "engine/scene/Scene.h"
#include "foundation/config/GameConfig.h"
#include "table/screens/PanelPopUpdate.h"
#include "tests/table/screens/ScreenTest.h"

namespace solitaire {
namespace {

class DialogsTest : public ScreenTest {
 protected:
  void SetUp() override {
    LaunchToTable();
    System().LinkOpened.Connect(owner_, [this](const std::string& url) { links.push_back(url); });
  }

  // Presses Allow, and comes back from the system's question with this answer.
  void AnswerNotificationPrompt(bool is_granted) {
    Open("PanelPopNotification");
    Tap("PanelPopNotification/BtnGrant");
    Java().New("com.dunmorrow.ruvosdk.ObrinHelper")->Define("HaveNotificatoinLimits", [=](const JavaArguments&) {
      return is_granted;
    });
    Do("background 5");
    EXPECT_EQ(TextOf("BtnGrant"), "OK");
  }

  std::vector<std::string> links;

 private:
  Owner owner_;
};

// Escape leaves the topmost pop-up by its close or back button; with none open, it asks to quit.
TEST_F(DialogsTest, EscapeLeavesTheTopmostDialogAndOnlyThenAsksToQuit) {
  const struct {
    std::vector<const char*> taps;  // that open the dialogs
    Json left;                      // the panels open after Escape
  } cases[] = {
      {{"PanelGame/BtnSetting"}, {"PanelGame"}},
      {{"PanelGame/BtnMenu"}, {"PanelGame"}},
      {{"PanelGame/BtnMenu", "PanelPopMenu/BtnStatistics"}, {"PanelGame", "PanelPopMenu"}},
      {{"PanelGame/BtnSetting", "PanelPopSetting/SettingItemAbout"}, {"PanelGame", "PanelPopSetting"}},
      {{}, {"PanelGame", "PanelPopQuit"}},
  };
  for (const auto& [taps, left] : cases) {
    SCOPED_TRACE(taps.empty() ? "the bare table" : taps.back());
    for (const char* tap : taps) Tap(tap);
    Do("back");
    Do("wait 0.9");
    EXPECT_EQ(State()["panels"], left);
    for (int more = 0; more < 3 && Panels().IsPopOpen(); ++more) {
      Do("back");
      Do("wait 0.9");
    }
    ASSERT_FALSE(Panels().IsPopOpen());
  }
}

// Escape acts on the topmost dialog alone, each one opened over the settings: it leaves the dialog as its close or
// back button would, and does nothing where the dialog shows neither; it never reaches the dialog beneath.
TEST_F(DialogsTest, EscapeActsOnTheTopmostDialogAlone) {
  // Those that are left only by an answer, by a choice or by themselves.
  const std::set<std::string> no_way_out = {
      "PanelPopAddExp",   "PanelPopComboWin", "PanelPopComplete", "PanelPopCountDown", "PanelPopGDPR",
      "PanelPopLanguage", "PanelPopLevelUp",  "PanelPopPause",    "PanelPopPolicy",    "PanelPopReward",
  };
  const std::set<std::string> not_dialogs = {"PanelPreload", "PanelGame", "PanelPopSetting"};
  std::set<std::string> left_alone;
  for (const std::string& name : PanelNames()) {
    if (not_dialogs.contains(name)) continue;
    SCOPED_TRACE(name);
    Tap("PanelGame/BtnSetting");
    Open(name);
    const Json beneath = State()["panels"];
    ASSERT_TRUE(Panels().IsOpen(name));
    ASSERT_EQ(Panels().OpenPanels().back(), Panels().Get(name));
    Do("back");
    Do("wait 0.9");  // some slide away before they close
    const Json after = State()["panels"];
    for (const Json& panel : beneath) {
      if (panel != name) {
        EXPECT_THAT(after, testing::Contains(panel));
      }
    }
    if (Panels().IsOpen(name)) left_alone.insert(name);
    for (KitPanel* panel : Panels().OpenPanels()) {
      if (panel->IsPanelPop) Panels().Close(panel);
    }
    Do("wait 0.9");
  }
  EXPECT_EQ(left_alone, no_way_out);
}

// A sheet stops below the play screen's strip of readings, so that none of them shows half covered.
TEST_F(DialogsTest, ASheetStopsBelowTheStrip) {
  constexpr double STRIP_HEIGHT = 110;
  for (const QSize size : {QSize(750, 1334), QSize(1100, 1900), QSize(1280, 720), QSize(546, 972)}) {
    Stage().Window().resize(size);
    Do("wait 0.1");
    for (const std::string& name : PanelNames()) {
      if (name == "PanelPreload" || name == "PanelGame") continue;
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.width(), size.height()));
      Open(name);
      for (const KitPanel* panel : Panels().OpenPanels()) {
        for (const char* path : {"PanelBase/ImgBaseUI", "Content"}) {
          const Node sheet = panel->node().TryFind(path);
          if (!sheet || !sheet.IsShown() || !sheet.HasProperty("closable")) continue;
          const double top = Stage().Canvas().Size().y / 2 - sheet.Position().y * PIXELS_PER_UNIT - sheet.Size().y / 2;
          EXPECT_GE(top, STRIP_HEIGHT) << panel->node().Name();
        }
      }
      for (KitPanel* panel : Panels().OpenPanels()) {
        if (panel->IsPanelPop) Panels().Close(panel);
      }
      Do("wait 0.9");
    }
  }
}

TEST_F(DialogsTest, AboutOpensEachOfItsLinks) {
  Open("PanelPopAbout");
  EXPECT_THAT(TextOf("TextDes"), testing::MatchesRegex("Solitaire v[0-9]+"));
  for (const std::string link : {"TextTerms", "TextPrivacyPolicy", "TxtUpgrade"}) Tap("PanelPopAbout/" + link);
  const GameConfig& config = GameConfig::Instance();
  EXPECT_THAT(links, testing::ElementsAre(config.URL_Terms, config.URL_Privacy, config.URL_STORE));
}

TEST_F(DialogsTest, OnlyAnOptionalUpdateCanBeDismissed) {
  Panels().Open<PanelPopUpdate>({.ToVersionCode = "<b>2.0</b>", .Forced_updating = 1});
  Do("wait 1");
  EXPECT_EQ(TextOf("TextDes"), "Version <b>2.0</b> is available.");
  EXPECT_FALSE(Object("PanelPopUpdate/BtnClose").IsShown());
  Tap("PanelPopUpdate/BtnUpdate");
  EXPECT_THAT(links, testing::ElementsAre(GameConfig::Instance().URL_STORE));
  EXPECT_TRUE(Panels().IsOpen<PanelPopUpdate>());

  Panels().Open<PanelPopUpdate>({.Forced_updating = 0});
  Do("wait 1");
  Tap("PanelPopUpdate/BtnClose");
  EXPECT_FALSE(Panels().IsOpen<PanelPopUpdate>());
}

TEST_F(DialogsTest, NotificationsPayOnceWhenGrantedAndNothingWhenDenied) {
  const int coins = State()["coins"];
  AnswerNotificationPrompt(false);
  Tap("PanelPopNotification/BtnGrant");
  EXPECT_EQ(State()["panels"], Json({"PanelGame"}));
  EXPECT_EQ(State()["coins"], coins);

  AnswerNotificationPrompt(true);
  Tap("PanelPopNotification/BtnGrant");
  ASSERT_TRUE(Panels().IsOpen("PanelPopReward"));
  pilot().WaitUntil([] { return !Panels().IsPopOpen(); }, 10);
  EXPECT_EQ(State()["coins"], coins + 300);
}

// Faded out, a dialog on its way off the screen has nothing to draw, and it ends when it always did.
TEST_F(DialogsTest, AClosingDialogDrawsNothingOnceItHasFadedOut) {
  const auto frames_drawn = [this] {
    Stage().DrawIfChanged();
    int frames = 0;
    for (int frame = 0; frame < 24; ++frame) {
      pilot().Frame();
      frames += Stage().DrawIfChanged();
    }
    return frames;
  };
  EXPECT_EQ(frames_drawn(), 0);
  Open("PanelPopQuit");
  const Node dialog = Object("PanelPopQuit");
  Do("tap PanelPopQuit/BtnClose");
  Do("wait 0.25");
  EXPECT_FALSE(dialog.IsActive());
  EXPECT_EQ(dialog.Alpha(), 0);
  EXPECT_EQ(frames_drawn(), 0);
  EXPECT_TRUE(dialog);
  Do("wait 0.3");
  EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace solitaire
